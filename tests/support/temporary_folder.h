/*
 * Gives its owner a folder with a fresh name in the system's temporary directory, and reads whole
 * files as bytes.
 */
#pragma once

#include "engine/random.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace varnox::test {

/// An empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    // Path already has its value here, though it is declared below: members are initialised before
    // the body runs.
    TemporaryFolder() { std::filesystem::create_directory(Path); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    // Errors go into `ignored`, because an exception leaving a destructor would end the program.
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }

    const std::filesystem::path Path =
        std::filesystem::temp_directory_path() / ("varnox-" + Random::SecretIdentifier());
};

// A file that cannot be opened gives an empty text, just like an empty file.
inline std::string ContentsOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

} // namespace varnox::test
