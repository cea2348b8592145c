#pragma once

#include "engine/service.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace varnox {

enum class TransferState {
    NotStarted,
    Queued,
    Processing,
    Finished,
    Failed,
    Aborted,
    ConnectionTimedOut,
    TimedOut
};

std::string_view NameOf(TransferState state);

struct HttpRequest {
    std::string Url;
    TransferState State = TransferState::NotStarted;
};

struct HttpResponse {
    int Status = 0;
    std::string Body;

    bool IsSuccess() const { return (Status >= 200 && Status <= 299) || Status == 304; }
};

/// Only a finished transfer has a response.
using HttpCallback = std::function<void(const HttpRequest&, const std::optional<HttpResponse>&)>;

/// Sends GET requests without ever making a frame wait.
class HttpClient : public Service<HttpClient> {
public:
    /// `done` is called exactly once, from a later `Poll`.
    virtual void Get(std::string url, HttpCallback done) = 0;
    /// Moves the transfers along and calls back those that have ended. Called once a frame.
    virtual void Poll() = 0;
};

/// The form-style encoding of a query value, with lower-case escapes.
std::string UrlEncode(std::string_view value);
/// Nothing when an escape is malformed.
std::optional<std::string> UrlDecode(std::string_view encoded);

} // namespace varnox
