#pragma once

#include <string_view>

/// What whoever starts `varnox-server` can rely on.
namespace varnox::deployment {

/// Files in the server's data folder.
constexpr std::string_view KEY_FILE = "message.key";
constexpr std::string_view CERTIFICATE_FILE = "cert.pem";
constexpr std::string_view CERTIFICATE_KEY_FILE = "cert.key";
constexpr std::string_view DATABASE_FILE = "varnox.db";

/// The server prints this, then its address and a line feed, once it is ready.
constexpr std::string_view READY_LINE = "listening on ";

} // namespace varnox::deployment
