#pragma once

#include "engine/http.h"

#include <optional>
#include <string>
#include <string_view>

namespace varnox {

/// The cipher that seals every request and reply: Base64 of a random vector and the AES-256-CBC cipher text.
class Security {
public:
    Security() = delete;

    /// Takes the deployment's key text, 32 upper-case hexadecimal digits. Throws for any other text.
    static void SetKey(std::string_view keyText);

    /// The empty text when there is nothing to seal or sealing fails.
    static std::string EncryptString(std::string_view text);
    /// Nothing when the envelope cannot be opened.
    static std::optional<std::string> DecryptString(std::string_view cipherText);

    /// The acceptance test: the reply text, or nothing for a failed request.
    static std::optional<std::string> OpenReply(const HttpRequest& request,
                                                const std::optional<HttpResponse>& response);

private:
    static inline std::string keyString;
};

} // namespace varnox
