#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace varnox {

/// One board that the player has played.
struct VarnoxResult {
    int LevelID = 0;
    /// The best score of anybody.
    int HighScore = 0;
    int StarScore = 0;
    /// The player's own best.
    int Score = 0;

    bool operator==(const VarnoxResult&) const = default;
};

/// The player's account as the game server last sent it, changed in place as the player plays.
struct VarnoxUser {
    std::optional<std::string> PlayerName;
    int Darts = 0;
    int Scrambles = 0;
    int Timers = 0;
    int TotalGames = 0;
    std::int64_t TotalPoints = 0;
    /// A deque, so that appending moves no entry that a row of the list of boards refers to.
    std::deque<VarnoxResult> Results;

    /// Takes the name and the numbers from a user record and appends its results. False when the text is no
    /// user record; what was read before the fault stays.
    bool InitVarnoxUserWithString(std::string_view initString);
};

/// The reply that signs a player in: "OK,name,darts,scrambles,timers,games,points,device,[LEVELDATA]results".
struct UserRecord {
    static constexpr std::string_view PREFIX = "OK,";
    static constexpr std::string_view RESULTS_MARKER = "[LEVELDATA]";

    VarnoxUser User;
    /// Empty when the record carries none.
    std::string DeviceID;

    static std::optional<UserRecord> Read(std::string_view text);
    std::string Write() const;
};

} // namespace varnox
