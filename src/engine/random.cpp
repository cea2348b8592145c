/*
 * Draws numbers and identifiers from one generator per thread, seeded from the system's entropy
 * when the thread first uses it. SecretIdentifier goes round that generator and asks the system
 * each time.
 */
#include "engine/random.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <system_error>

namespace varnox::Random {
namespace {

Identifier SystemEntropy() {
    Identifier bits{};
    if (getentropy(bits.data(), sizeof bits) != 0)
        throw std::system_error(errno, std::generic_category(), "the system has no random bytes");
    return bits;
}

// The standard fixes this generator's output but not that of its distributions, so none is used.
std::mt19937_64& Generator() {
    thread_local std::mt19937_64 generator{SystemEntropy()[0]};
    return generator;
}

} // namespace

void Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

int Integer(int first, int limit) {
    // Drawn before the range is checked, so an empty range uses up a draw too.
    const std::uint64_t bits = Generator()();
    if (limit <= first)
        return first;
    // Widened first, because the difference can overflow an int, as from -2000000000 to
    // 2000000000.
    const auto count = static_cast<std::uint64_t>(std::int64_t{limit} - first);
    return static_cast<int>(first + static_cast<std::int64_t>(bits % count));
}

float Real(float least, float most) {
    constexpr int STEPS = 1 << 24;
    const float fraction = static_cast<float>(Integer(0, STEPS + 1)) / STEPS;
    // Rounding could carry the sum just past the upper end.
    return std::min(least + (most - least) * fraction, most);
}

Identifier UniqueIdentifier() {
    return {Generator()(), Generator()()};
}

std::string SecretIdentifier() {
    const Identifier bits = SystemEntropy();
    return fmt::format("{:016X}{:016X}", bits[0], bits[1]);
}

} // namespace varnox::Random
