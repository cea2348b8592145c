#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace varnox {

/// A file that is built into the program, such as "pictures/star.svg", "sounds/fail.pcm" or "font.ttf".
/// Its bytes last as long as the program. Throws std::out_of_range for an unknown name.
std::span<const std::byte> Asset(std::string_view name);

} // namespace varnox
