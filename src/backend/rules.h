#pragma once

#include "backend/password.h"

namespace varnox::backend {

/// What may differ from one game server to the next.
struct Rules {
    int BoardCount = 1000;
    /// Of each kind, for a new account.
    int StartingPowerUps = 10;
    HashCost PasswordCost;
};

} // namespace varnox::backend
