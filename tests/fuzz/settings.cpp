/*
 * Reads arbitrary text as a settings file and checks that it survives being written, and that the
 * bonus counts loaded from it are right.
 */
#include "fuzz/fuzz_target.h"
#include "link/app_instance.h"
#include "link/power_up_counts.h"
#include "platform/file_settings.h"
#include "support/fake_services.h"

namespace varnox::test {

void Fuzz(std::string_view input) {
    const auto values = FileSettings::Read(input);
    if (!values)
        return;
    Check(FileSettings::Read(FileSettings::Write(*values)) == values,
          "what was read can be written and read again");

    FakeSettings settings;
    settings.Values = *values;
    // The counts are static and still hold the last input's values until this call loads them
    // anew.
    AppInstance::InitUncommittedBonuses();
    const PowerUpCounts counts{AppInstance::UncommittedTimers, AppInstance::UncommittedDarts,
                               AppInstance::UncommittedScrambles};
    // Two readers take the same stored text here, and they must agree even when it is malformed.
    Check(PowerUpCounts::Read(settings.GetText(setting::UNCOMMITTED_BONUSES)) == counts,
          "the uncommitted counts agree with what is stored");
}

} // namespace varnox::test
