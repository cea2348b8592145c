/*
 * Seals texts into Base64 envelopes and opens them again, under one key shared by the whole
 * process. `EncryptString` and `DecryptString` both run through `RunAes`, and opened bytes are
 * then brought to valid UTF-8. `OpenReply` builds on `DecryptString` to decide whether a request
 * was answered. `SetKey` has to come first: until it has stored a key of the right length,
 * `RunAes` refuses to work.
 */
#include "link/security.h"

#include "engine/owned.h"
#include "link/base64.h"
#include "link/bytes.h"
#include "link/requests.h"
#include "link/text_encoding.h"
#include "link/text_fields.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace varnox {
namespace {

constexpr std::size_t KEY_BYTES = 32;
constexpr std::size_t BLOCK_BYTES = 16;
constexpr std::string_view KEY_DIGITS = "0123456789ABCDEF";

enum class Direction { Decipher = 0, Encipher = 1 };

std::optional<std::string> RunAes(Direction direction, std::string_view key, std::string_view vector,
                                  std::string_view input) {
    const Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> cipher(EVP_CIPHER_CTX_new());
    // Padding adds 1 to 16 bytes, so one block more than the input is always room enough. 20 bytes
    // of text become 32 of cipher text, within the 36 reserved.
    std::string output(input.size() + BLOCK_BYTES, '\0');
    int body = 0;
    int tail = 0;
    // The chain stops at the first failure, so a missing context is never used. The order matters
    // too: `EVP_CipherUpdate` sets `body`, the offset at which `EVP_CipherFinal_ex` writes the
    // last block.
    const bool succeeded = cipher && key.size() == KEY_BYTES &&
                           EVP_CipherInit(cipher.get(), EVP_aes_256_cbc(), Bytes(key), Bytes(vector),
                                          static_cast<int>(direction)) == 1 &&
                           EVP_CipherUpdate(cipher.get(), WritableBytes(output), &body, Bytes(input),
                                            static_cast<int>(input.size())) == 1 &&
                           EVP_CipherFinal_ex(cipher.get(), WritableBytes(output) + body, &tail) == 1;
    if (!succeeded) {
        // Left in this thread's queue, the error would be taken for one of the next TLS connection.
        ERR_clear_error();
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

} // namespace

void Security::SetKey(std::string_view keyText) {
    if (keyText.size() != KEY_BYTES || keyText.find_first_not_of(KEY_DIGITS) != std::string_view::npos)
        throw std::runtime_error("a key is 32 upper-case hexadecimal digits");
    keyString = keyText;
}

std::string Security::EncryptString(std::string_view text) {
    std::string vector(BLOCK_BYTES, '\0');
    if (text.empty() || RAND_bytes(WritableBytes(vector), BLOCK_BYTES) != 1)
        return {};
    // The vector travels in front because opening needs the same one. A text of 20 bytes makes 16
    // + 32 = 48 bytes, or 64 Base64 characters.
    const auto cipherText = RunAes(Direction::Encipher, keyString, vector, text);
    return cipherText ? EncodeBase64(vector + *cipherText) : "";
}

std::optional<std::string> Security::DecryptString(std::string_view cipherText) {
    const auto decoded = DecodeBase64(cipherText);
    // An envelope must hold at least one byte beyond the vector, or there is no cipher text to
    // split off below.
    if (!decoded || decoded->size() <= BLOCK_BYTES)
        return std::nullopt;
    const std::string_view envelope = *decoded;
    const auto plain =
        RunAes(Direction::Decipher, keyString, envelope.substr(0, BLOCK_BYTES), envelope.substr(BLOCK_BYTES));
    if (!plain)
        return std::nullopt;
    return DecodeText(*plain);
}

std::optional<std::string> Security::OpenReply(const HttpRequest& request,
                                               const std::optional<HttpResponse>& response) {
    if (request.State != TransferState::Finished || !response || !response->IsSuccess())
        return std::nullopt;
    auto text = DecryptString(response->Body);
    // The marker counts wherever it stands in the text, so a reply that opens properly can still
    // be a failure.
    if (text && Contains(*text, reply::ERROR_MARKER))
        return std::nullopt;
    return text;
}

} // namespace varnox
