#pragma once

#include "platform/sound_format.h"
#include "sounds/recipe.h"

#include <vector>

namespace varnox {

/// The finished sound, the same every time. Throws std::runtime_error when the recipe is silent.
std::vector<Sample> Synthesise(const Recipe& recipe);

} // namespace varnox
