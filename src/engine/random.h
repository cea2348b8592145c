#pragma once

#include <array>
#include <cstdint>
#include <string>

/// The one source of chance in the game. Each thread has its own, seeded by the system unless told otherwise.
namespace varnox::Random {

using Identifier = std::array<std::uint64_t, 2>;

/// The same seed gives the same draws on every machine.
void Seed(std::uint64_t seed);

/// From `first` to `limit` - 1; `first` when there is nothing between them.
int Integer(int first, int limit);

/// From `least` to `most`, both included.
float Real(float least, float most);

/// 128 bits that follow the seed: good for shuffling, useless as a secret.
Identifier UniqueIdentifier();

/// 128 bits from the system's secure generator, whatever the seed, as 32 upper-case hexadecimal digits.
std::string SecretIdentifier();

} // namespace varnox::Random
