/*
 * Turns bytes of unknown encoding into valid UTF-8. `DecodeText` picks the reader by the
 * byte-order mark. For the wide encodings `CodeUnits` assembles numbers from bytes and
 * `DecodeWide` joins surrogates and writes the characters, while `DecodeUtf8` only repairs what is
 * malformed. Bad input is no failure here: it turns into replacement characters.
 */
#include "link/text_encoding.h"

#include <utf8.h>

#include <array>
#include <iterator>

namespace varnox {
namespace {

using namespace std::string_view_literals;

// Some marks contain zero bytes, so the table writes them as `sv` literals, whose length does not
// end at the first zero.
struct WideEncoding {
    /// As long as one code unit.
    std::string_view Mark;
    bool IsBigEndian = false;
};

constexpr std::string_view UTF8_MARK = "\xEF\xBB\xBF";
// UTF-32 comes first because its little-endian mark begins with that of UTF-16.
constexpr std::array<WideEncoding, 4> WIDE_ENCODINGS{
    {{"\xFF\xFE\0\0"sv, false}, {"\0\0\xFE\xFF"sv, true}, {"\xFF\xFE"sv, false}, {"\xFE\xFF"sv, true}}};

constexpr char32_t FIRST_LEAD_SURROGATE = 0xD800;
constexpr char32_t FIRST_TRAIL_SURROGATE = 0xDC00;
constexpr char32_t SURROGATES_OF_A_KIND = 0x400;
constexpr char32_t FIRST_PAIRED_CHARACTER = 0x10000;
constexpr char32_t LAST_CHARACTER = 0x10FFFF;

bool IsLead(char32_t unit) {
    return unit >= FIRST_LEAD_SURROGATE && unit < FIRST_LEAD_SURROGATE + SURROGATES_OF_A_KIND;
}

bool IsTrail(char32_t unit) {
    return unit >= FIRST_TRAIL_SURROGATE && unit < FIRST_TRAIL_SURROGATE + SURROGATES_OF_A_KIND;
}

std::u32string CodeUnits(std::string_view bytes, const WideEncoding& encoding) {
    const std::size_t width = encoding.Mark.size();
    std::u32string units;
    for (; bytes.size() >= width; bytes.remove_prefix(width)) {
        char32_t unit = 0;
        // The most significant byte goes in first. For the little-endian bytes 41 00, `i` = 0
        // takes the second byte and `i` = 1 the first, which gives 0x0041.
        for (std::size_t i = 0; i < width; ++i)
            unit = unit << 8 | static_cast<unsigned char>(bytes[encoding.IsBigEndian ? i : width - 1 - i]);
        units += unit;
    }
    // Bytes too few for a whole unit become one replacement: three bytes of UTF-16 give one unit
    // and one replacement.
    if (!bytes.empty())
        units += REPLACEMENT_CHARACTER;
    return units;
}

std::string DecodeWide(std::string_view bytes, const WideEncoding& encoding) {
    // Surrogate pairs exist only in UTF-16; in UTF-32 a surrogate is malformed even beside its
    // partner.
    const bool hasPairs = encoding.Mark.size() == sizeof(char16_t);
    const std::u32string units = CodeUnits(bytes, encoding);
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        if (hasPairs && IsLead(character) && i + 1 < units.size() && IsTrail(units[i + 1])) {
            // The units D83D DE00 give 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600. The increment of
            // `i` also consumes the trail, so the loop does not meet it again.
            character = FIRST_PAIRED_CHARACTER + (character - FIRST_LEAD_SURROGATE) * SURROGATES_OF_A_KIND +
                        (units[++i] - FIRST_TRAIL_SURROGATE);
        }
        // A surrogate that is left here found no partner. It has to be replaced before
        // `utf8::append`, which throws for a code point that is not valid.
        if (IsLead(character) || IsTrail(character) || character > LAST_CHARACTER)
            character = REPLACEMENT_CHARACTER;
        utf8::append(character, std::back_inserter(text));
    }
    return text;
}

std::string DecodeUtf8(std::string_view bytes) {
    std::string text;
    utf8::replace_invalid(bytes.begin(), bytes.end(), std::back_inserter(text), REPLACEMENT_CHARACTER);
    return text;
}

} // namespace

std::string DecodeText(std::string_view bytes) {
    for (const WideEncoding& encoding : WIDE_ENCODINGS) {
        if (bytes.starts_with(encoding.Mark))
            return DecodeWide(bytes.substr(encoding.Mark.size()), encoding);
    }
    return DecodeUtf8(bytes.substr(bytes.starts_with(UTF8_MARK) ? UTF8_MARK.size() : 0));
}

} // namespace varnox
