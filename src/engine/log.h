#pragma once

#include <functional>
#include <string_view>

/// The debug log: plain lines, on standard error unless they are redirected.
namespace varnox::Log {

using Sink = std::function<void(std::string_view line)>;

void Line(std::string_view line);

/// An empty sink gives the lines back to standard error.
void RedirectTo(Sink sink);

} // namespace varnox::Log
