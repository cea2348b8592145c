/*
 * Checks the filled word lists against the committed word file and against figures for each
 * initial, and checks that the word list tool makes that same file again. The lists are static and
 * shared by the tests, and the fixture fills them anew before each of its tests. Empty slots
 * matter as much as words here: they keep the words after them at fixed positions.
 */
#include "wordlist/word_list.h"

#include "support/temporary_folder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <vector>

namespace varnox {
namespace {

// What one list must hold. Positions count from 0 and are in rising order; a row that leaves them
// out expects no empty slot.
struct Figures {
    char Initial;
    std::array<int, 3> WordsOfFourToSixLetters;
    std::vector<std::size_t> EmptyPositions;
};

// The words and empty slots of a row add up to the length of its list: A has 192 + 496 + 828 =
// 1516 words and one empty slot, so its last word is at 1516. A change to the word file has to be
// matched here.
const Figures FIGURES[] = {
    {'A', {192, 496, 828}, {1000}},
    {'B', {251, 589, 1068}},
    {'C', {230, 665, 1294}},
    {'D', {233, 457, 806}},
    {'E', {102, 192, 453}},
    {'F', {190, 429, 701}, {1177, 1178, 1179, 1180, 1181}},
    {'G', {190, 415, 679}},
    {'H', {189, 334, 557}},
    {'I', {58, 118, 285}},
    {'J', {86, 134, 211}},
    {'K', {121, 206, 275}},
    {'L', {208, 401, 638}},
    {'M', {209, 444, 789}},
    {'N', {104, 200, 290}, {285}},
    {'O', {107, 181, 325}},
    {'P', {256, 565, 1038}},
    {'Q', {14, 53, 81}},
    {'R', {182, 419, 931}},
    {'S', {352, 1055, 1800}, {1041, 1042, 1043}},
    {'T', {248, 548, 902}},
    {'U', {37, 117, 348}},
    {'V', {74, 161, 277}},
    {'W', {166, 296, 453}},
    {'X', {1, 13, 15}},
    {'Y', {70, 94, 99}},
    {'Z', {31, 51, 84}},
};

class WordData : public testing::Test {
protected:
    WordData() { WordList::InitWordList(); }

    // An empty slot becomes an empty line, so the text compares slot by slot with the word file.
    static std::string AllSlotsAsLines() {
        std::string lines;
        for (char initial = 'A'; initial <= 'Z'; ++initial) {
            for (const WordSlot& slot : WordList::ListOf(initial))
                lines.append(slot.Text()).push_back('\n');
        }
        return lines;
    }
};

TEST_F(WordData, EachListHoldsItsShareOfRisingWordsAroundItsEmptySlots) {
    for (const Figures& expected : FIGURES) {
        SCOPED_TRACE(expected.Initial);
        const auto list = WordList::ListOf(expected.Initial);
        std::array<int, 3> wordsOfLength{};
        std::vector<std::size_t> emptyPositions;
        // Starts empty, which sorts before any word.
        std::string_view previous;
        for (std::size_t position = 0; position < list.size(); ++position) {
            if (list[position].IsEmpty()) {
                emptyPositions.push_back(position);
                // Leaves `previous` alone, so the order is also checked across a gap.
                continue;
            }
            const std::string_view word = list[position].Text();
            ASSERT_EQ(word.front(), expected.Initial) << word;
            ASSERT_EQ(word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), word.npos) << word;
            // Strictly rising, so a word that stands twice fails as well.
            ASSERT_LT(previous, word);
            // Index 0 is for four letters and 2 for six. A shorter word wraps round to a huge
            // index, so `at` throws for it as it does for a longer one.
            ++wordsOfLength.at(word.size() - 4);
            previous = word;
        }
        EXPECT_EQ(wordsOfLength, expected.WordsOfFourToSixLetters);
        EXPECT_EQ(emptyPositions, expected.EmptyPositions);
    }
}

// Checks words at the ends of lists and beside gaps: APPLES and APPOSE enclose the empty slot
// 1000, and SHIV follows the empty slots 1041 to 1043. One slot too many or too few shifts what
// comes after it.
TEST_F(WordData, TheFixedWordsStandInTheirSlots) {
    EXPECT_EQ(WordList::WordsA[0].Text(), "AAHED");
    EXPECT_EQ(WordList::WordsA[999].Text(), "APPLES");
    EXPECT_EQ(WordList::WordsA[1001].Text(), "APPOSE");
    EXPECT_EQ(WordList::WordsA[1516].Text(), "AZYGOS");
    EXPECT_EQ(WordList::WordsS[1044].Text(), "SHIV");
    EXPECT_EQ(WordList::WordsS[3209].Text(), "SYZYGY");
    EXPECT_EQ(WordList::WordsX[0].Text(), "XEBEC");
    EXPECT_EQ(WordList::WordsX[28].Text(), "XYSTUS");
    EXPECT_EQ(WordList::WordsZ[165].Text(), "ZYMES");
}

TEST_F(WordData, RareAndInnocentWordsAreInButAbbreviationsAndObscenitiesAreNot) {
    for (const char* word : {"AAHING", "AAHS", "AALII", "BYZANT", "PAWN", "KNOB", "SPICE", "TITLE", "COCKY"})
        EXPECT_TRUE(WordList::IsWordValid(word)) << word;
    for (const char* word : {"KCAL", "CSCH", "PSIA", "TURD", "TURDS"})
        EXPECT_FALSE(WordList::IsWordValid(word)) << word;
}

// EXPECT_EQ is avoided for whole files: on a failure it would print all 27,771 lines of each.
TEST_F(WordData, TheListsHoldTheWordFileHoweverOftenTheyAreFilled) {
    const std::string committed = test::ContentsOf(WORDS_FILE);
    EXPECT_TRUE(AllSlotsAsLines() == committed);
    // The fixture has already filled the lists, so this is a second fill at least. It has to give
    // the same slots again and not add to them.
    WordList::InitWordList();
    EXPECT_TRUE(AllSlotsAsLines() == committed);
}

// Needs no filled lists, since it only compares files.
TEST(WordListTool, ReproducesTheCommittedFile) {
    const test::TemporaryFolder folder;
    const auto made = folder.Path / "words.txt";
    // The quotes keep a path with spaces in one piece when the shell splits the command.
    const auto command =
        fmt::format("'{}' '{}' '{}' '{}'", TOOL, SCOWL_FOLDER, LEFT_OUT_FOLDER, made.string());
    // Stops here if the tool fails, before its output is read.
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(test::ContentsOf(made) == test::ContentsOf(WORDS_FILE))
        << "words.txt is out of date: build the target update-word-list";
}

} // namespace
} // namespace varnox
