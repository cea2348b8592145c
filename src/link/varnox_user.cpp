/*
 * Converts between a player's account and the comma-separated record that carries it.
 * `UserRecord::Read` checks the prefix, lets `InitVarnoxUserWithString` fill the user by field
 * position, and then picks out the device. `UserRecord::Write` lays out the same fields in the
 * same order, so a change to one side needs the same change on the other.
 */
#include "link/varnox_user.h"

#include "link/text_fields.h"

#include <fmt/format.h>

namespace varnox {
namespace {

// Positions between the commas, counted from 0; the "OK" of the prefix takes up the first.
enum Field { STATUS, NAME, DARTS, SCRAMBLES, TIMERS, TOTAL_GAMES, TOTAL_POINTS, DEVICE_ID };

constexpr std::string_view MARKER = UserRecord::RESULTS_MARKER;

// Removes each marker and joins what stood around them, so
// "[LEVELDATA]1,2,3,4|[LEVELDATA]5,6,7,8|" is read as one list of two results.
std::string WithoutMarkers(std::string_view text) {
    std::string rest;
    for (std::size_t start = text.find(MARKER); start != std::string_view::npos; start = text.find(MARKER)) {
        rest += text.substr(0, start);
        text.remove_prefix(start + MARKER.size());
    }
    return rest += text;
}

// Every result written ends in a bar, so splitting leaves an empty last piece, which must not be
// taken for a faulty entry. Results ahead of a faulty one stay appended.
bool AppendResults(std::string_view entries, std::deque<VarnoxResult>& results) {
    for (const std::string_view entry : SplitDroppingEmpty(entries, '|')) {
        VarnoxResult result;
        if (!ReadNumbers(Split(entry, ','),
                         {&result.LevelID, &result.HighScore, &result.StarScore, &result.Score}))
            return false;
        results.push_back(result);
    }
    return true;
}

} // namespace

bool VarnoxUser::InitVarnoxUserWithString(std::string_view initString) {
    const auto fields = Split(initString, ',');
    // At least two fields are needed for the name, and they also keep `subspan(DARTS)` below
    // within bounds: with exactly two it is empty and the read fails cleanly.
    if (fields.size() <= NAME)
        return false;
    PlayerName = fields[NAME];

    if (!ReadNumbers(std::span(fields).subspan(DARTS), {&Darts, &Scrambles, &Timers, &TotalGames}))
        return false;
    const auto points = fields.size() > TOTAL_POINTS ? ReadInt64(fields[TOTAL_POINTS]) : std::nullopt;
    if (!points)
        return false;
    TotalPoints = *points;

    const std::size_t marker = initString.find(MARKER);
    return marker != std::string_view::npos &&
           AppendResults(WithoutMarkers(initString.substr(marker)), Results);
}

std::optional<UserRecord> UserRecord::Read(std::string_view text) {
    UserRecord record;
    if (!text.starts_with(PREFIX) || !record.User.InitVarnoxUserWithString(text))
        return std::nullopt;
    // Only a field that ends before the marker: the start of the results is no identifier.
    const auto fields = Split(text.substr(0, text.find(MARKER)), ',');
    // The text before the marker ends in a comma, which adds an empty last piece. A record with a
    // device thus has 9 pieces, and one without has 8, the last of them being no device.
    if (fields.size() > DEVICE_ID + 1)
        record.DeviceID = fields[DEVICE_ID];
    return record;
}

std::string UserRecord::Write() const {
    std::string text =
        fmt::format("{}{},{},{},{},{},{},{},{}", PREFIX, User.PlayerName.value_or(""), User.Darts,
                    User.Scrambles, User.Timers, User.TotalGames, User.TotalPoints, DeviceID, MARKER);
    for (const VarnoxResult& result : User.Results)
        text += fmt::format("{},{},{},{}|", result.LevelID, result.HighScore, result.StarScore, result.Score);
    return text;
}

} // namespace varnox
