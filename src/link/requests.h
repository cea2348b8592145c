#pragma once

#include <optional>
#include <string>
#include <string_view>

// The five request messages, each with its writer for the game beside its reader for the game server.

namespace varnox {

constexpr int RANDOM_BOARD = 0;
constexpr int BOARD_OF_THE_DAY = -1;

/// What stands between a request's path and its sealed message.
constexpr std::string_view MESSAGE_QUERY = "?Msg=";

/// The replies that are always the same text.
namespace reply {
constexpr std::string_view ERROR_MARKER = "~ERROR~";
constexpr std::string_view SCORE_RECORDED = "OK";
constexpr std::string_view UNKNOWN_DEVICE_ID = "UNKNOWN_DEVICE_ID";
constexpr std::string_view DUPLICATE_USER = "DUPLICATE_USER";
constexpr std::string_view UNKNOWN_USER = "UNKNOWN_USER";
} // namespace reply

struct GetUserRequest {
    static constexpr std::string_view PATH = "/GetUser";

    std::string DeviceID;
    std::string Uncommited;

    static std::optional<GetUserRequest> Read(std::string_view message);
    std::string Write() const;
};

struct CreateAccountRequest {
    static constexpr std::string_view PATH = "/CreateAccount";

    std::string Name;
    std::string Password;
    std::string DeviceID;

    static std::optional<CreateAccountRequest> Read(std::string_view message);
    std::string Write() const;
};

struct RecoverAccountRequest {
    static constexpr std::string_view PATH = "/RecoverAccount";

    std::string Name;
    std::string Password;

    static std::optional<RecoverAccountRequest> Read(std::string_view message);
    std::string Write() const;
};

struct GetLevelRequest {
    static constexpr std::string_view PATH = "/GetLevel";

    std::string DeviceID;
    int LevelID = RANDOM_BOARD;
    std::string Uncommited;

    static std::optional<GetLevelRequest> Read(std::string_view message);
    std::string Write() const;
};

struct UpdateScoreRequest {
    static constexpr std::string_view PATH = "/UpdateScore";

    std::string DeviceID;
    int LevelID = 0;
    int Score = 0;
    bool UsedSavedTimer = false;
    bool UsedSavedDart = false;
    bool UsedSavedScramble = false;
    /// The star score that the game thinks the server should hold; 0 while they have always agreed.
    int ServerStarScore = 0;
    int StarScore = 0;

    static std::optional<UpdateScoreRequest> Read(std::string_view message);
    std::string Write() const;
};

} // namespace varnox
