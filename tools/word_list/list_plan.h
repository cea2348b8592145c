#pragma once

#include <array>
#include <string>
#include <vector>

namespace varnox {

constexpr std::size_t SHORTEST_WORD = 4;
constexpr std::size_t LONGEST_WORD = 6;

/// A run of slots that stay empty.
struct Gap {
    int Position = 0;
    int Length = 0;
};

/// A word that has to stand in one certain slot.
struct FixedWord {
    std::string Text;
    int Position = 0;
};

/// The shape that one initial's list must have.
struct ListPlan {
    char Initial;
    /// How many words of each length, the shortest first.
    std::array<int, LONGEST_WORD - SHORTEST_WORD + 1> WordsOfLength;
    Gap EmptySlots;
    /// In rising order.
    std::vector<FixedWord> FixedWords;
};

inline const std::vector<ListPlan> LIST_PLANS = {
    {'A', {192, 496, 828}, {1000, 1}, {{"AAHED", 0}, {"APPLES", 999}, {"APPOSE", 1001}, {"AZYGOS", 1516}}},
    {'B', {251, 589, 1068}},
    {'C', {230, 665, 1294}},
    {'D', {233, 457, 806}},
    {'E', {102, 192, 453}},
    {'F', {190, 429, 701}, {1177, 5}},
    {'G', {190, 415, 679}},
    {'H', {189, 334, 557}},
    {'I', {58, 118, 285}},
    {'J', {86, 134, 211}},
    {'K', {121, 206, 275}},
    {'L', {208, 401, 638}},
    {'M', {209, 444, 789}},
    {'N', {104, 200, 290}, {285, 1}},
    {'O', {107, 181, 325}},
    {'P', {256, 565, 1038}},
    {'Q', {14, 53, 81}},
    {'R', {182, 419, 931}},
    {'S', {352, 1055, 1800}, {1041, 3}, {{"SHIV", 1044}, {"SYZYGY", 3209}}},
    {'T', {248, 548, 902}},
    {'U', {37, 117, 348}},
    {'V', {74, 161, 277}},
    {'W', {166, 296, 453}},
    {'X', {1, 13, 15}, {}, {{"XEBEC", 0}, {"XYSTUS", 28}}},
    {'Y', {70, 94, 99}},
    {'Z', {31, 51, 84}, {}, {{"ZYMES", 165}}},
};

} // namespace varnox
