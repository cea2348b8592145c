/*
 * Decides which texts an account may use, by two tests. One keeps a value from breaking the
 * key=value form of a request, the other keeps it from breaking the replies that carry it. Names
 * and device identifiers must pass both and differ only in their greatest length.
 */
#include "link/account_rules.h"

#include "link/requests.h"
#include "link/text_encoding.h"
#include "link/text_fields.h"
#include "link/varnox_user.h"

#include <utf8.h>

#include <algorithm>
#include <array>
#include <iterator>

namespace varnox {
namespace {

constexpr std::size_t LONGEST_DEVICE_ID = 128;
// A name with a comma, for instance, would count as two items in a top list and shift all the
// places after it.
constexpr std::array<std::string_view, 4> REPLY_SYNTAX{",", "|", reply::ERROR_MARKER,
                                                       UserRecord::RESULTS_MARKER};

bool IsPrintable(char32_t character) {
    const bool isControl = character < 0x20 || (character >= 0x7F && character <= 0x9F);
    // Malformed UTF-8 has become the replacement character by the time a message is opened.
    return !isControl && character != REPLACEMENT_CHARACTER;
}

bool FitsInReply(std::string_view value, std::size_t mostCharacters) {
    // Must come before the conversion, which throws for malformed UTF-8.
    if (!utf8::is_valid(value.begin(), value.end()))
        return false;
    std::u32string characters;
    utf8::utf8to32(value.begin(), value.end(), std::back_inserter(characters));
    // The limit counts code points, so "é" as a single code point counts once though it takes two
    // bytes.
    return characters.size() <= mostCharacters &&
           std::all_of(characters.begin(), characters.end(), IsPrintable) &&
           std::none_of(REPLY_SYNTAX.begin(), REPLY_SYNTAX.end(),
                        [value](std::string_view syntax) { return Contains(value, syntax); });
}

} // namespace

bool FitsInMessage(std::string_view value) {
    return !value.empty() && value.find_first_of("&=") == std::string_view::npos;
}

bool IsAllowedName(std::string_view name) {
    return FitsInMessage(name) && FitsInReply(name, LONGEST_NAME);
}

bool IsAllowedDeviceID(std::string_view deviceId) {
    return FitsInMessage(deviceId) && FitsInReply(deviceId, LONGEST_DEVICE_ID);
}

} // namespace varnox
