#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace varnox {

/// A game server, and what it takes to talk to it.
struct ServerAccess {
    std::string Url;
    std::filesystem::path KeyFile;
    /// Without it, the system's authorities are trusted.
    std::optional<std::filesystem::path> CaFile;
};

/// The command line of `varnox`.
struct Options {
    std::filesystem::path DataDir;
    std::optional<glm::ivec2> WindowSize;
    /// Without one, the game starts its own.
    std::optional<ServerAccess> Server;

    /// Nothing when the help or the version was asked for, and has been printed. Throws for a bad option.
    static std::optional<Options> Read(int count, const char* const* arguments);
};

} // namespace varnox
