#pragma once

#include "engine/http.h"

#include <string_view>
#include <utility>

namespace varnox {

/// Seals a request message and sends it to the game server. Nothing is retried.
void SendMessage(std::string_view path, std::string_view message, HttpCallback done);

template <class Request>
void SendRequest(const Request& request, HttpCallback done) {
    SendMessage(Request::PATH, request.Write(), std::move(done));
}

void LogFailedRequest(const HttpRequest& request);

} // namespace varnox
