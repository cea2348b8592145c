#pragma once

#include "backend/data_folder.h"
#include "backend/exchanges.h"
#include "link/host_and_port.h"

#include <functional>

namespace varnox::backend {

/// Serves the exchanges over HTTPS until SIGTERM or SIGINT. `ready` is told the address, with the port that
/// was taken, once players can connect. Throws when the files or the address cannot be used.
void Serve(Exchanges& exchanges, const HostAndPort& address, const TlsFiles& files,
           const std::function<void(const HostAndPort&)>& ready);

} // namespace varnox::backend
