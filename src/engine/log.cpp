#include "engine/log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace varnox::Log {
namespace {
Sink redirection;
}

void Line(std::string_view line) {
    if (redirection) {
        redirection(line);
        return;
    }
    // One write, so that lines of two threads or processes never mix.
    const std::string text = std::string(line) + '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void RedirectTo(Sink sink) {
    redirection = std::move(sink);
}

} // namespace varnox::Log
