/*
 * Wraps OpenSSL's block functions for Base64, sizing the output before each call because they
 * write straight into the string. Decoding removes white space, checks length and padding itself,
 * and afterwards cuts off the bytes that stand for padding.
 */
#include "link/base64.h"

#include "link/bytes.h"

#include <openssl/evp.h>

#include <algorithm>

namespace varnox {
namespace {

bool IsSkipped(char character) {
    return character == ' ' || character == '\t' || character == '\r' || character == '\n';
}

bool IsDigit(char character) {
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z') ||
           (character >= '0' && character <= '9') || character == '+' || character == '/';
}

} // namespace

std::string EncodeBase64(std::string_view bytes) {
    // Every started group of 3 bytes takes 4 characters, so 4 bytes give 8. OpenSSL also writes a
    // closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, IsSkipped);

    // OpenSSL takes "=" anywhere, and decodes the padding as if it were data.
    const std::string_view padding(std::find_if_not(packed.begin(), packed.end(), IsDigit), packed.end());
    if (packed.size() % 4 != 0 || !std::string_view("==").starts_with(padding))
        return std::nullopt;

    std::string bytes(packed.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(WritableBytes(bytes), Bytes(packed), static_cast<int>(packed.size())) < 0)
        return std::nullopt;
    // OpenSSL counts 3 bytes for every 4 characters. "QQ==" yields 3, of which the 2 for the
    // padding go and "A" remains.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

} // namespace varnox
