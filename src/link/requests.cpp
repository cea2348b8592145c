/*
 * Turns each request into a message and back. A MessageForm holds the keys of one kind of request
 * and does the splitting, checking and joining, while the request types convert between its texts
 * and their own members. Reading is strict: a missing, additional, renamed or reordered key gives
 * nothing. Values are neither escaped nor unescaped, so they must be free of "&" before they are
 * written.
 */
#include "link/requests.h"

#include "link/text_fields.h"

#include <fmt/format.h>

#include <array>

namespace varnox {
namespace {

/// The form of one request message: key=value pairs, always the same keys in the same order, joined by "&".
template <std::size_t COUNT>
struct MessageForm {
    using Texts = std::array<std::string_view, COUNT>;

    Texts Keys;

    // The returned texts point into the message, which must outlive them. The requests therefore
    // copy what they keep into strings.
    std::optional<Texts> Read(std::string_view message) const {
        const auto pairs = Split(message, '&');
        if (pairs.size() != COUNT)
            return std::nullopt;
        Texts values;
        for (std::size_t i = 0; i < COUNT; ++i) {
            // The first "=" ends the key; a later one would belong to the value.
            const std::size_t equals = pairs[i].find('=');
            if (equals == std::string_view::npos || pairs[i].substr(0, equals) != Keys[i])
                return std::nullopt;
            values[i] = pairs[i].substr(equals + 1);
        }
        return values;
    }

    // The values must come in the order of the keys. For RECOVER_ACCOUNT, "Ann" and "abc" give
    // "Name=Ann&Password=abc".
    std::string Write(const Texts& values) const {
        std::string message;
        for (std::size_t i = 0; i < COUNT; ++i)
            message += fmt::format("{}{}={}", i == 0 ? "" : "&", Keys[i], values[i]);
        return message;
    }
};

// Keys are compared letter by letter, so both ends of the link must share these spellings. Their
// order also fixes the order of the values in each Write and of the names bound in each Read
// below.
constexpr MessageForm<3> GET_USER{{"DeviceID", "Version", "Uncommited"}};
constexpr MessageForm<3> CREATE_ACCOUNT{{"Name", "Password", "DeviceID"}};
constexpr MessageForm<2> RECOVER_ACCOUNT{{"Name", "Password"}};
constexpr MessageForm<3> GET_LEVEL{{"DeviceID", "LevelID", "Uncommited"}};
constexpr MessageForm<5> UPDATE_SCORE{{"DeviceID", "LevelID", "Score", "Data", "StarScore"}};

// Three flags and the server's star score, joined by "|" within the single value of "Data".
constexpr std::size_t SCORE_DATA_FIELDS = 4;

// Anything but "0" and "1" fails, and then leaves the flag false.
bool ReadFlag(std::string_view text, bool& flag) {
    flag = text == "1";
    return flag || text == "0";
}

} // namespace

std::optional<GetUserRequest> GetUserRequest::Read(std::string_view message) {
    const auto values = GET_USER.Read(message);
    if (!values)
        return std::nullopt;
    // The version must be present for the form to match, but its value is not kept. Write fills in
    // VARNOX_VERSION by itself.
    const auto& [deviceId, version, uncommitted] = *values;
    return GetUserRequest{std::string(deviceId), std::string(uncommitted)};
}

std::string GetUserRequest::Write() const {
    return GET_USER.Write({DeviceID, VARNOX_VERSION, Uncommited});
}

std::optional<CreateAccountRequest> CreateAccountRequest::Read(std::string_view message) {
    const auto values = CREATE_ACCOUNT.Read(message);
    if (!values)
        return std::nullopt;
    const auto& [name, password, deviceId] = *values;
    return CreateAccountRequest{std::string(name), std::string(password), std::string(deviceId)};
}

std::string CreateAccountRequest::Write() const {
    return CREATE_ACCOUNT.Write({Name, Password, DeviceID});
}

std::optional<RecoverAccountRequest> RecoverAccountRequest::Read(std::string_view message) {
    const auto values = RECOVER_ACCOUNT.Read(message);
    if (!values)
        return std::nullopt;
    const auto& [name, password] = *values;
    return RecoverAccountRequest{std::string(name), std::string(password)};
}

std::string RecoverAccountRequest::Write() const {
    return RECOVER_ACCOUNT.Write({Name, Password});
}

std::optional<GetLevelRequest> GetLevelRequest::Read(std::string_view message) {
    const auto values = GET_LEVEL.Read(message);
    if (!values)
        return std::nullopt;
    const auto& [deviceId, levelId, uncommitted] = *values;
    // The form accepts any text as a value, so the number needs a check of its own.
    const auto level = ReadInt32(levelId);
    if (!level)
        return std::nullopt;
    return GetLevelRequest{std::string(deviceId), *level, std::string(uncommitted)};
}

std::string GetLevelRequest::Write() const {
    // The view of the temporary number text stays valid until Write returns, which has copied it
    // into the message by then.
    return GET_LEVEL.Write({DeviceID, std::to_string(LevelID), Uncommited});
}

std::optional<UpdateScoreRequest> UpdateScoreRequest::Read(std::string_view message) {
    const auto values = UPDATE_SCORE.Read(message);
    if (!values)
        return std::nullopt;
    const auto& [deviceId, levelId, score, dataText, starScore] = *values;
    const auto data = Split(dataText, '|');

    UpdateScoreRequest request{std::string(deviceId)};
    // The count is checked first, since the tests after it index the four items. The numbers are
    // matched with their members by position, and the server's star score comes from the data and
    // not from a key of its own.
    const bool isReadable =
        data.size() == SCORE_DATA_FIELDS && ReadFlag(data[0], request.UsedSavedTimer) &&
        ReadFlag(data[1], request.UsedSavedDart) && ReadFlag(data[2], request.UsedSavedScramble) &&
        ReadNumbers(std::array{levelId, score, data[3], starScore},
                    {&request.LevelID, &request.Score, &request.ServerStarScore, &request.StarScore});
    if (!isReadable)
        return std::nullopt;
    return request;
}

std::string UpdateScoreRequest::Write() const {
    // The "d" format writes a flag as 1 or 0, the only forms ReadFlag takes, and not as true or
    // false. A spent timer with a server star score of 250 gives "1|0|0|250".
    const std::string data =
        fmt::format("{:d}|{:d}|{:d}|{}", UsedSavedTimer, UsedSavedDart, UsedSavedScramble, ServerStarScore);
    return UPDATE_SCORE.Write(
        {DeviceID, std::to_string(LevelID), std::to_string(Score), data, std::to_string(StarScore)});
}

} // namespace varnox
