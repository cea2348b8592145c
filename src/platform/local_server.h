#pragma once

#include "platform/file_descriptor.h"

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace varnox {

/// `varnox-server` as a child process on a free loopback port. The child ends with this object, and with the
/// thread that made it, however that thread ends.
class LocalServer {
public:
    /// Returns while the server is still starting. Throws when the program cannot be run.
    LocalServer(const std::filesystem::path& program, std::filesystem::path dataDir,
                const std::vector<std::string>& extraArguments = {});
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;
    ~LocalServer();

    /// The server's address, once it is ready. Throws when it ends instead, or stays silent.
    std::string WaitForUrl(std::chrono::milliseconds patience = std::chrono::seconds(20));

    /// Both exist once the server is ready.
    std::filesystem::path KeyFile() const;
    std::filesystem::path CertificateFile() const;

    pid_t ProcessID() const { return process; }

private:
    enum class Heard { Text, End, Nothing };

    Heard Listen(std::chrono::steady_clock::time_point deadline);

    std::filesystem::path dataDir;
    pid_t process = -1;
    FileDescriptor output;
    std::string printed;
};

} // namespace varnox
