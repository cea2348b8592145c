/*
 * Encrypts a message, URL-encodes the result and sends it with the path as a GET through the
 * current HttpClient. AppInstance::Setup must have run before, since the path is appended directly
 * to ServerURL.
 */
#include "link/exchange.h"

#include "engine/log.h"
#include "link/app_instance.h"
#include "link/requests.h"
#include "link/security.h"

#include <fmt/format.h>

namespace varnox {

std::string RequestTarget(std::string_view path, std::string_view message) {
    return fmt::format("{}{}{}", path, MESSAGE_QUERY, UrlEncode(Security::EncryptString(message)));
}

void SendMessage(std::string_view path, std::string_view message, HttpCallback done) {
    HttpClient::Current().Get(AppInstance::ServerURL + RequestTarget(path, message), std::move(done));
}

void LogFailedRequest(const HttpRequest& request) {
    Log::Line(fmt::format("Request State: {}", NameOf(request.State)));
}

} // namespace varnox
