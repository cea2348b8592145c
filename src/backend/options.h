#pragma once

#include "backend/data_folder.h"
#include "backend/rules.h"
#include "link/host_and_port.h"

#include <filesystem>
#include <optional>

namespace varnox::backend {

/// The command line of `varnox-server`.
struct Options {
    std::filesystem::path DataDir;
    /// Always with a port.
    HostAndPort Listen;
    /// Those not given come from the data folder.
    std::optional<std::filesystem::path> KeyFile;
    std::optional<TlsFiles> Tls;
    Rules GameRules;

    /// Nothing after it has printed the help or the version. Throws for a bad option.
    static std::optional<Options> Read(int count, const char* const* arguments);
};

} // namespace varnox::backend
