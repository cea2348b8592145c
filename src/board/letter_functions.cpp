#include "board/letter_functions.h"

#include "engine/random.h"

#include <array>
#include <numeric>

namespace varnox {
namespace {

// clang-format off
constexpr std::array<int, 26> WEIGHTS{
//  A   B  C  D  E   F  G  H  I   J  K  L  M  N  O  P  Q  R  S  T  U  V  W  X  Y  Z
    10, 3, 3, 5, 13, 3, 4, 3, 10, 2, 2, 5, 3, 7, 9, 3, 2, 7, 5, 7, 5, 3, 3, 2, 3, 2};
// clang-format on
constexpr int TotalFreq = std::accumulate(WEIGHTS.begin(), WEIGHTS.end(), 0);

} // namespace

char LetterFunctions::GetRandomWeightedLetter() {
    int remaining = Random::Integer(1, TotalFreq + 1);
    char letter = 'A';
    for (const int weight : WEIGHTS) {
        remaining -= weight;
        if (remaining <= 0)
            break;
        ++letter;
    }
    return letter;
}

} // namespace varnox
