/*
 * Pins down which player names are allowed, by length and by content.
 */
#include "link/account_rules.h"

#include <gtest/gtest.h>

namespace varnox {
namespace {

TEST(Names, AreUpToTwentyCharactersOfAnyScript) {
    // The é takes two bytes, so that row passes only if characters are counted. The error marker
    // is harmless in lower case.
    for (const char* name :
         {"A", "  ", "~error~", "12345678901234567890", "éééééééééééééééééééé", "名前\U0001F388"})
        EXPECT_TRUE(IsAllowedName(name)) << name;
}

TEST(Names, HoldNothingThatCouldCorruptAMessageOrAReply) {
    for (const char* name : {"", "a&b", "a=b", "a,b", "a|b", "x~ERROR~x", "x[LEVELDATA]", "a\nb", "a\x7F",
                             "a\u0085", "a\xFF", "a\uFFFD", "123456789012345678901"})
        EXPECT_FALSE(IsAllowedName(name)) << name;
}

} // namespace
} // namespace varnox
