#pragma once

#include <filesystem>

namespace varnox {

/// Gives `Security` the key text that a file holds. Throws when it cannot be read or holds anything else.
void LoadKeyFile(const std::filesystem::path& file);

} // namespace varnox
