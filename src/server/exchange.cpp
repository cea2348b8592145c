/*
 * Encrypts a message, URL-encodes the result and puts it in the query of a GET request, whose
 * outcome goes to the callback that came with it.
 */
#include "server/exchange.h"

#include "engine/log.h"
#include "server/app_instance.h"
#include "server/requests.h"
#include "server/security.h"

#include <fmt/format.h>

namespace varnox {

void SendMessage(std::string_view path, std::string_view message, HttpCallback done) {
    // The encoding comes last, because raw cipher output may hold characters that a URL cannot.
    const std::string envelope = UrlEncode(Security::EncryptString(message));
    HttpClient::Current().Get(fmt::format("{}{}{}{}", AppInstance::ServerURL, path, MESSAGE_QUERY, envelope),
                              std::move(done));
}

void LogFailedRequest(const HttpRequest& request) {
    Log::Line(fmt::format("Request State: {}", NameOf(request.State)));
}

} // namespace varnox
