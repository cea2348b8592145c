#pragma once

#include <filesystem>
#include <string_view>

namespace varnox {

/// Replaces a file, for its owner alone to read. It changes whole or not at all, and is on disk when this
/// returns. Throws std::system_error.
void WriteDurably(const std::filesystem::path& file, std::string_view contents);

} // namespace varnox
