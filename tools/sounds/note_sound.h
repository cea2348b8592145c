#pragma once

#include "sounds/recipe.h"
#include "sounds/signal.h"

namespace varnox {

/// One note on one instrument, from the silence before its attack to the silence after its release.
Signal SoundOf(const Note& note, const Instrument& instrument);

} // namespace varnox
