/*
 * Feeds arbitrary bytes to the encodings and to the sealing of messages, and checks that what goes
 * in comes back and that what opens is UTF-8.
 */
#include "fuzz/fuzz_target.h"
#include "link/base64.h"
#include "link/security.h"
#include "support/test_key.h"

#include <utf8.h>

namespace varnox::test {
namespace {

bool IsUtf8(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end());
}

} // namespace

// The input serves as an envelope's text, as its bytes, and as the plain bytes inside one.
void Fuzz(std::string_view input) {
    Security::SetKey(TEST_KEY);
    Check(DecodeBase64(EncodeBase64(input)) == input, "Base64 gives back its bytes");
    Check(UrlDecode(UrlEncode(input)) == input, "URL encoding gives back its bytes");

    // An envelope that is refused counts as empty text and passes; refusing is a proper answer.
    for (const std::string& envelope :
         {UrlDecode(input).value_or(""), std::string(input), EncodeBase64(input)})
        Check(IsUtf8(Security::DecryptString(envelope).value_or("")), "what opens is UTF-8");

    const auto opened = Security::DecryptString(Security::EncryptString(input));
    // Empty input need not open again. Input that is not UTF-8 must open as UTF-8, but not
    // unchanged.
    Check(input.empty() || (opened && IsUtf8(*opened)), "what was sealed opens, as UTF-8");
    if (opened && IsUtf8(input) && !input.starts_with("\uFEFF"))
        Check(*opened == input, "a text comes back as it was sealed");
}

} // namespace varnox::test
