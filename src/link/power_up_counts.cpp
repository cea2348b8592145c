/*
 * Converts the three counts to and from one text; both directions must keep the same order, and
 * Read gives nothing if a number is unreadable.
 */
#include "link/power_up_counts.h"

#include "link/text_fields.h"

#include <fmt/format.h>

namespace varnox {

std::optional<PowerUpCounts> PowerUpCounts::Read(std::string_view text) {
    PowerUpCounts counts;
    if (!ReadNumbers(Split(text, '|'), {&counts.Timers, &counts.Darts, &counts.Scrambles}))
        return std::nullopt;
    return counts;
}

std::string PowerUpCounts::Write() const {
    return fmt::format("{}|{}|{}", Timers, Darts, Scrambles);
}

} // namespace varnox
