/*
 * Reads the start of a key file, trims it and passes it to Security. A std::runtime_error on the
 * way is thrown again with the file's path added.
 */
#include "link/key_file.h"

#include "link/security.h"
#include "link/text_fields.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace varnox {
namespace {

// Bounds what is read, however large the file is.
constexpr std::size_t MOST_BYTES_READ = 256;

std::string BeginningOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::array<char, MOST_BYTES_READ> buffer{};
    // A file shorter than the buffer sets the fail and end bits but not the bad bit, so it counts
    // as read.
    if (!stream.is_open() || stream.read(buffer.data(), buffer.size()).bad())
        throw std::runtime_error(std::strerror(errno));
    return {buffer.data(), static_cast<std::size_t>(stream.gcount())};
}

} // namespace

void LoadKeyFile(const std::filesystem::path& file) {
    try {
        Security::SetKey(Trim(BeginningOf(file)));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("cannot use the key file {}: {}", file.string(), error.what()));
    }
}

} // namespace varnox
