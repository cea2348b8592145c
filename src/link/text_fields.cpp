/*
 * Cuts texts into pieces and reads whole numbers from them. `Trim` and the two splitters return
 * views, not copies, so the caller's text must outlive the pieces. `ReadInt32` and `ReadInt64`
 * share the strict `ReadNumber`, and `ReadNumbers` applies `ReadInt32` to a run of pieces.
 */
#include "link/text_fields.h"

#include <charconv>

namespace varnox {
namespace {

constexpr std::string_view BLANKS = " \t\n\v\f\r";

template <class Number>
std::optional<Number> ReadNumber(std::string_view text) {
    // Blanks go first, since the sign is looked for at the very front. "+7" reads as 7, but "+-7"
    // keeps its plus, which `from_chars` then refuses.
    text = Trim(text);
    // from_chars knows only the minus sign.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // `from_chars` is content with a leading number, so only the check of `stop` refuses "12x". An
    // empty text comes back as an error.
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return number;
}

} // namespace

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(BLANKS) + 1 - first);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece too, even when empty: "a," gives "a" and "", and
    // an empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator) {
    auto pieces = Split(text, separator);
    std::erase(pieces, std::string_view{});
    return pieces;
}

std::optional<int> ReadInt32(std::string_view text) {
    return ReadNumber<int>(text);
}

std::optional<std::int64_t> ReadInt64(std::string_view text) {
    return ReadNumber<std::int64_t>(text);
}

bool ReadNumbers(std::span<const std::string_view> pieces, std::initializer_list<int*> numbers) {
    for (int* number : numbers) {
        // The test for emptiness must come first, as an empty span has no front. Surplus pieces
        // are simply left unread.
        const auto value = pieces.empty() ? std::nullopt : ReadInt32(pieces.front());
        if (!value)
            return false;
        *number = *value;
        pieces = pieces.subspan(1);
    }
    return true;
}

} // namespace varnox
