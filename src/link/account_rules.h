#pragma once

#include <string_view>

namespace varnox {

/// In characters, not bytes.
constexpr int LONGEST_NAME = 20;

/// Whether a name or password can stand in a request message: not empty, and without "&" and "=".
bool FitsInMessage(std::string_view value);

/// Whether an account may bear this name: it fits in a message and can corrupt no reply.
bool IsAllowedName(std::string_view name);

/// The same for the device identifier that an account is bound to.
bool IsAllowedDeviceID(std::string_view deviceId);

} // namespace varnox
