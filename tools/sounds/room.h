#pragma once

#include "sounds/signal.h"

namespace varnox {

/// Adds the reverberation of a small, soft room, and lengthens the sound until that has died away.
void AddRoom(Signal& sound, double level);

} // namespace varnox
