/*
 * Pins down the comma-separated text of a player's record: what Read accepts, that Write gives the
 * same text back, and what a user object keeps when a later text turns out broken. Read yields a
 * whole record or nothing, whereas InitVarnoxUserWithString changes its object as it goes, so a
 * false from it does not mean that nothing happened.
 */
#include "link/varnox_user.h"

#include <gmock/gmock.h>

namespace varnox {
namespace {

using testing::ElementsAre;

TEST(UserRecord, IsReadAndWrittenInOneForm) {
    const std::string text = "OK, Zoë,1,2,3,4,5000000000,abc,[LEVELDATA]12,300,180,150|7,250,200,260|";
    const UserRecord record = UserRecord::Read(text).value();
    const VarnoxUser& user = record.User;
    EXPECT_EQ(user.PlayerName, " Zoë");
    EXPECT_EQ(std::tie(user.Darts, user.Scrambles, user.Timers, user.TotalGames), std::tuple(1, 2, 3, 4));
    // Needs more than 32 bits; the same number is refused further down where a count of games
    // belongs.
    EXPECT_EQ(user.TotalPoints, 5'000'000'000);
    EXPECT_EQ(record.DeviceID, "abc");
    EXPECT_THAT(user.Results,
                ElementsAre(VarnoxResult{.LevelID = 12, .HighScore = 300, .StarScore = 180, .Score = 150},
                            VarnoxResult{7, 250, 200, 260}));
    EXPECT_EQ(record.Write(), text);
}

TEST(UserRecord, SkipsEmptyEntriesFurtherNumbersAndFurtherMarkers) {
    // The entry with a fifth field keeps its first four numbers, and the missing identifier reads
    // as empty text.
    const auto record =
        UserRecord::Read("OK,Ada,0,0,0,0,0,[LEVELDATA]|1,2,3,4,x||[LEVELDATA]5,6,7,8\n").value();
    EXPECT_THAT(record.User.Results, ElementsAre(VarnoxResult{1, 2, 3, 4}, VarnoxResult{5, 6, 7, 8}));
    EXPECT_EQ(record.DeviceID, "");
}

TEST(UserRecord, IsRefusedWhenItBreaksTheForm) {
    for (const char* text :
         {"", "OK,", "OK,Ada,1,2,3,4", "OK,Ada,1,2,3,4,5,abc,", "ok,Ada,1,2,3,4,5,abc,[LEVELDATA]",
          "OK,Ada,1,2,3,4,5[LEVELDATA]", "OK,Ada,1,,3,4,5,abc,[LEVELDATA]",
          "OK,Ada,1,2,3,5000000000,5,abc,[LEVELDATA]", "OK,Ada,1,2,3,4,5,abc,[LEVELDATA]1,2,3"})
        EXPECT_FALSE(UserRecord::Read(text)) << text;
}

TEST(VarnoxUser, AppendsResultsWithoutMovingThemAndKeepsWhatCameBeforeAFault) {
    VarnoxUser user;
    ASSERT_TRUE(user.InitVarnoxUserWithString("OK,Ada,1,2,3,4,5,abc,[LEVELDATA]12,300,180,150"));
    const VarnoxResult* first = &user.Results.front();

    // One result is there already and a hundred are added, enough to make a vector move its
    // elements. The entry 1,2,3 then stops the reading, so 4,5,6,7 is not taken and 101 remain.
    std::string second = "OK,Bo,9,2,3,4,5,abc,[LEVELDATA]";
    for (int entry = 0; entry < 100; ++entry)
        second += "12,1,1,1|";
    EXPECT_FALSE(user.InitVarnoxUserWithString(second + "1,2,3|4,5,6,7"));
    EXPECT_EQ(user.PlayerName, "Bo");
    EXPECT_EQ(user.Darts, 9);
    EXPECT_EQ(user.Results.size(), 101U);
    EXPECT_EQ(&user.Results.front(), first);
}

} // namespace
} // namespace varnox
