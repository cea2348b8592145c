/*
 * Checks the two things that AppInstance holds for the link: the server address, and the power-ups
 * spent but not yet committed. The latter live in three counters, one text and one stored setting,
 * and the fixture compares all of them after each step.
 */
#include "link/app_instance.h"

#include "link/power_up_counts.h"
#include "support/fake_services.h"

#include <gtest/gtest.h>

namespace varnox {
namespace {

TEST(Setup, TakesOnlyAnHttpsAddressWithNothingAfterTheHost) {
    for (const std::string url :
         {"https://games.example", "https://127.0.0.1:8443", "https://[::1]:1", "https://[::1]"}) {
        // The closing slash is accepted but dropped, so that a path can be appended to the stored
        // address.
        AppInstance::Setup(url + "/");
        EXPECT_EQ(AppInstance::ServerURL, url);
    }
    // 65536 is one more than the highest port, and an IPv6 host needs its brackets.
    for (const char* url :
         {"", "games.example", "http://games.example", "https://", "https://:1", "https://a b", "https://a/b",
          "https://a?b", "https://me@a", "https://a:", "https://a:65536", "https://::1"})
        EXPECT_THROW(AppInstance::Setup(url), std::runtime_error) << url;
}

struct Uncommitted : testing::Test {
    Uncommitted() { AppInstance::Setup("https://games.example"); }

    void Load(const std::string& stored) {
        Settings.Values["UncommittedBonuses"] = stored;
        AppInstance::InitUncommittedBonuses();
    }

    void ExpectEverywhere(const std::string& text, const PowerUpCounts& counts) {
        EXPECT_EQ(AppInstance::UncommittedBonusString, text);
        EXPECT_EQ(Settings.GetText("UncommittedBonuses"), text);
        EXPECT_EQ(AppInstance::UncommittedTimers, counts.Timers);
        EXPECT_EQ(AppInstance::UncommittedDarts, counts.Darts);
        EXPECT_EQ(AppInstance::UncommittedScrambles, counts.Scrambles);
    }

    test::FakeSettings Settings;
};

TEST_F(Uncommitted, AreStoredAsTheyAreSpentAndClearedByAReset) {
    AppInstance::InitUncommittedBonuses();
    ExpectEverywhere("0|0|0", {});

    // Setting the counters is only half of the step; the update call carries them into the text
    // and the setting.
    AppInstance::UncommittedTimers = 1;
    AppInstance::UncommittedDarts = 2;
    AppInstance::UpdateUncommitedBonuses();
    ExpectEverywhere("1|2|0", {.Timers = 1, .Darts = 2});

    AppInstance::ResetUncommittedBonuses();
    ExpectEverywhere("0|0|0", {});
}

TEST_F(Uncommitted, KeepAReadableStoredTextAsItIs) {
    // The first three fields are read as 3, -1 and 7 and the fourth is ignored, yet the text is
    // not rewritten as "3|-1|7".
    Load(" 3|-1|007|x");
    ExpectEverywhere(" 3|-1|007|x", {.Timers = 3, .Darts = -1, .Scrambles = 7});
}

TEST_F(Uncommitted, ReplaceAnUnreadableStoredText) {
    for (const char* stored : {"", "1|2", "1||3", "1|2|2147483648"}) {
        SCOPED_TRACE(stored);
        // Loads good counts first, so that values left over from before would show up in place of
        // zeros.
        Load("4|5|6");
        Load(stored);
        ExpectEverywhere("0|0|0", {});
    }
}

} // namespace
} // namespace varnox
