#pragma once

#include "link/varnox_user.h"

#include <optional>
#include <string>

namespace varnox {

/// What the board, the menus and the server link share for the whole run.
class AppInstance {
public:
    AppInstance() = delete;

    /// The game server's https address, without a trailing slash.
    static inline std::string ServerURL;
    static inline std::optional<std::string> DeviceID;
    static inline VarnoxUser User;

    /// Saved power-ups that were spent but that the game server has not yet confirmed. From the load on, the
    /// text, the three counts and the stored setting agree.
    static inline std::string UncommittedBonusString;
    static inline int UncommittedDarts = 0;
    static inline int UncommittedTimers = 0;
    static inline int UncommittedScrambles = 0;

    /// Gives every member its value at the start of a run. Throws for an address that is not https.
    static void Setup(std::string serverUrl);

    static void InitUncommittedBonuses();
    static void ResetUncommittedBonuses();
    static void UpdateUncommitedBonuses();
};

/// The keys of the stored settings.
namespace setting {
constexpr const char* DEVICE_ID = "DeviceID";
constexpr const char* PLAYER_NAME = "PlayerName";
constexpr const char* UNCOMMITTED_BONUSES = "UncommittedBonuses";
} // namespace setting

} // namespace varnox
