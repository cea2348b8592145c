#pragma once

#include "platform/file_descriptor.h"

#include <filesystem>

namespace varnox::backend {

struct TlsFiles {
    std::filesystem::path Certificate;
    std::filesystem::path PrivateKey;
};

/// The folder that holds all that a game server keeps. One server at a time has it.
class DataFolder {
public:
    /// Makes the folder if it is missing. Throws when another server keeps it for more than a moment.
    explicit DataFolder(std::filesystem::path folder);

    std::filesystem::path DatabaseFile() const;

    /// Each makes its files if they are missing.
    std::filesystem::path ProvideKeyFile() const;
    TlsFiles ProvideTlsFiles() const;

private:
    void Lock() const;

    std::filesystem::path path;
    FileDescriptor descriptor;
};

} // namespace varnox::backend
