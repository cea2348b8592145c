#pragma once

#include "link/app_instance.h"

namespace varnox {

/// Takes one from a stock of the player's and notes, durably, that the game server has yet to hear of it.
inline void SpendSavedPowerUp(int& stock, int& uncommitted) {
    --stock;
    ++uncommitted;
    AppInstance::UpdateUncommitedBonuses();
}

} // namespace varnox
