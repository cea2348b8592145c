/*
 * Sets up the state shared during a run and keeps the uncommitted power-ups in step with their
 * stored setting. Setup only clears them in memory; InitUncommittedBonuses then loads what an
 * earlier run stored. Code that changes a count must call UpdateUncommitedBonuses afterwards, or
 * the text and the setting keep the old numbers.
 */
#include "link/app_instance.h"

#include "engine/settings.h"
#include "link/host_and_port.h"
#include "link/power_up_counts.h"

#include <stdexcept>
#include <utility>

namespace varnox {
namespace {

bool IsBaseAddress(std::string_view url) {
    return url.starts_with(HTTPS_SCHEME) && HostAndPort::Read(url.substr(HTTPS_SCHEME.size()));
}

void SetUncommittedCounts(const PowerUpCounts& counts) {
    AppInstance::UncommittedTimers = counts.Timers;
    AppInstance::UncommittedDarts = counts.Darts;
    AppInstance::UncommittedScrambles = counts.Scrambles;
}

} // namespace

void AppInstance::Setup(std::string serverUrl) {
    // Only one slash is dropped; a second one fails the check below.
    if (serverUrl.ends_with('/'))
        serverUrl.pop_back();
    if (!IsBaseAddress(serverUrl))
        throw std::runtime_error("the server's address must be https://HOST or https://HOST:PORT");

    // Nothing is assigned before the address has passed, so a throw leaves the members as they
    // were.
    ServerURL = std::move(serverUrl);
    DeviceID.reset();
    User = {};
    UncommittedBonusString.clear();
    SetUncommittedCounts({});
}

void AppInstance::InitUncommittedBonuses() {
    UncommittedBonusString = Settings::Current().GetText(setting::UNCOMMITTED_BONUSES);
    if (const auto counts = PowerUpCounts::Read(UncommittedBonusString)) {
        SetUncommittedCounts(*counts);
    } else {
        // Unreadable text is replaced in the setting too, by "0|0|0".
        ResetUncommittedBonuses();
    }
}

void AppInstance::ResetUncommittedBonuses() {
    SetUncommittedCounts({});
    UpdateUncommitedBonuses();
}

void AppInstance::UpdateUncommitedBonuses() {
    UncommittedBonusString = PowerUpCounts{UncommittedTimers, UncommittedDarts, UncommittedScrambles}.Write();
    Settings::Current().SetText(setting::UNCOMMITTED_BONUSES, UncommittedBonusString);
}

} // namespace varnox
