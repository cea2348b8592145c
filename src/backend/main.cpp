#include "backend/https_server.h"
#include "backend/options.h"
#include "engine/log.h"
#include "link/deployment.h"
#include "link/key_file.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace varnox::backend {
namespace {

/// Bounds the connections, and with them the memory that strangers can take.
constexpr rlim_t MOST_DESCRIPTORS = 8192;

void PrepareProcess() {
    // Every file is for its owner only, those that SQLite makes included.
    umask(S_IRWXG | S_IRWXO);
    // A write to a closed connection, or beyond a limit on file size, is to fail like any other.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    if (rlimit descriptors{}; getrlimit(RLIMIT_NOFILE, &descriptors) == 0) {
        descriptors.rlim_cur = std::min(descriptors.rlim_max, MOST_DESCRIPTORS);
        setrlimit(RLIMIT_NOFILE, &descriptors);
    }
}

void Announce(const HostAndPort& address) {
    fmt::print("{}{}{}\n", deployment::READY_LINE, HTTPS_SCHEME, address.Write());
    std::fflush(stdout);
}

void Run(const Options& options) {
    PrepareProcess();
    const DataFolder folder(options.DataDir);
    LoadKeyFile(options.KeyFile ? *options.KeyFile : folder.ProvideKeyFile());
    const TlsFiles tlsFiles = options.Tls ? *options.Tls : folder.ProvideTlsFiles();

    Database database(folder.DatabaseFile());
    Exchanges exchanges(database, options.GameRules);
    Serve(exchanges, options.Listen, tlsFiles, Announce);
}

} // namespace
} // namespace varnox::backend

int main(int count, char** arguments) {
    try {
        if (const auto options = varnox::backend::Options::Read(count, arguments))
            varnox::backend::Run(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        varnox::Log::Line(fmt::format("varnox-server: {}", error.what()));
        return EXIT_FAILURE;
    }
}
