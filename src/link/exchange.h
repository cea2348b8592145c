#pragma once

#include "engine/http.h"

#include <string>
#include <string_view>
#include <utility>

namespace varnox {

/// What follows the server's address in a request: the path, and the sealed message as its query.
std::string RequestTarget(std::string_view path, std::string_view message);

/// Seals a request message and sends it to the game server. Nothing is retried.
void SendMessage(std::string_view path, std::string_view message, HttpCallback done);

template <class Request>
void SendRequest(const Request& request, HttpCallback done) {
    SendMessage(Request::PATH, request.Write(), std::move(done));
}

void LogFailedRequest(const HttpRequest& request);

} // namespace varnox
