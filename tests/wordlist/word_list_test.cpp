/*
 * Tests the lookup of words before and after the lists are filled, and the filling itself. The
 * lists belong to the whole process, so the lookup before the fill runs in a process of its own.
 * FillLists is tried on small local lists, which leaves the shared ones alone.
 */
#include "wordlist/word_list.h"

#include "wordlist/fill_lists.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>

namespace varnox {
namespace {

using namespace std::string_view_literals;

TEST(WordLookup, FindsNothingBeforeTheFill) {
    // This style starts a fresh process, in which no other test has filled the lists.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto findsAnything = [] { return WordList::IsWordValid("APPLE") || WordList::IsWordValid(""); };
    // The answer becomes the exit code: 0 means that nothing was found.
    EXPECT_EXIT(std::_Exit(findsAnything()), testing::ExitedWithCode(0), "");
}

TEST(WordLookup, FindsEveryStoredWordAndNoNearMiss) {
    WordList::InitWordList();
    std::set<std::string> words;
    for (char initial = 'A'; initial <= 'Z'; ++initial) {
        for (const WordSlot& slot : WordList::ListOf(initial)) {
            if (!slot.IsEmpty())
                words.emplace(slot.Text());
        }
    }
    // A set drops duplicates, so this count also shows that no word is stored twice.
    ASSERT_EQ(words.size(), 27'761U);

    for (const std::string& word : words) {
        // The set decides what is expected, as a changed word may be a word too: APPLE with an S
        // is APPLES, which is in the list.
        for (const std::string& text : {word, word + 'S', word.substr(0, word.size() - 1)})
            ASSERT_EQ(WordList::IsWordValid(text), words.contains(text)) << text;
    }
}

TEST(WordLookup, TakesTheTextExactlyAsItIs) {
    WordList::InitWordList();
    ASSERT_TRUE(WordList::IsWordValid("APPLE"));
    ASSERT_TRUE(WordList::IsWordValid("LETTER"));
    // The suffix sv keeps the zero bytes: "APPLE\0"sv has six characters, where a plain literal
    // would end at five. '@' and '[' are the neighbours of 'A' and 'Z' in ASCII.
    for (const std::string_view text :
         {""sv, "A"sv, "apple"sv, "Apple"sv, " APPLE"sv, "APPLE "sv, "1APPLE"sv, "@PPLE"sv, "[PPLE"sv,
          "ÉCLAIR"sv, "LETTERS"sv, "LETTERED"sv, "LETTERHEADED"sv, "\0"sv, "A\0"sv, "APPLE\0"sv,
          "APPLE\0\0\0"sv, "APPLE\0\0\0S"sv})
        EXPECT_FALSE(WordList::IsWordValid(text)) << testing::PrintToString(text);
}

TEST(WordFill, StopsAtAWordWithNoListOrNoRoomAndKeepsTheWordsBeforeIt) {
    std::array<WordSlot, 2> listA{};
    // There is a list for A only, so BAKE has nowhere to go.
    const std::span<WordSlot> lists[] = {listA};

    const WordSlot noList[] = {{"ABLE"}, {"BAKE"}};
    EXPECT_THROW(FillLists(lists, noList), std::invalid_argument);
    EXPECT_EQ(listA[0].Text(), "ABLE");

    // The empty entry uses up slot 0 without clearing the ABLE left there by the first call. ACHE
    // takes slot 1, and ACID is one too many.
    const WordSlot noRoom[] = {{""}, {"ACHE"}, {"ACID"}};
    EXPECT_THROW(FillLists(lists, noRoom), std::out_of_range);
    EXPECT_EQ(listA[0].Text(), "ABLE");
    EXPECT_EQ(listA[1].Text(), "ACHE");
}

} // namespace
} // namespace varnox
