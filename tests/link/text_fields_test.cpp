/*
 * Checks which texts are read as whole numbers of 32 and 64 bits, and that others give no value,
 * not a partial one.
 */
#include "link/text_fields.h"

#include <gtest/gtest.h>

namespace varnox {
namespace {

TEST(Numbers, MayHaveASignLeadingZerosAndBlanksAround) {
    // The lowest number is written as a subtraction because 2147483648 alone does not fit an int.
    const std::pair<const char*, int> cases[] = {{"007", 7},
                                                 {"+1", 1},
                                                 {" \t\v\f-3\r\n", -3},
                                                 {"2147483647", 2147483647},
                                                 {"-2147483648", -2147483647 - 1}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(ReadInt32(text), number) << text;
    EXPECT_EQ(ReadInt64("5000000000"), 5'000'000'000);
}

TEST(Numbers, HoldNothingElseAndFitTheirWidth) {
    for (const char* text :
         {"", " ", "+", "+-1", "++1", "- 1", "1 2", "1-", "1.5", "1,000", "1e3", "0x10", "2147483648"})
        EXPECT_EQ(ReadInt32(text), std::nullopt) << text;
    // One more than the largest 64-bit number is refused and does not wrap round.
    EXPECT_EQ(ReadInt64("9223372036854775808"), std::nullopt);
}

} // namespace
} // namespace varnox
