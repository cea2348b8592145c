#include "app/options.h"

#include "link/text_fields.h"
#include "platform/window.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>

namespace varnox {
namespace {

constexpr int LARGEST_WINDOW = 8192;

std::filesystem::path DefaultDataDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/')
        return std::filesystem::path(data) / "varnox";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".local/share/varnox";
    throw std::runtime_error("there is no home folder to keep the game's data in; give --data-dir");
}

glm::ivec2 ReadWindowSize(std::string_view text) {
    const auto pieces = Split(text, 'x');
    glm::ivec2 size{0};
    if (pieces.size() != 2 || !ReadNumbers(pieces, {&size.x, &size.y}) ||
        size != glm::clamp(size, Window::SMALLEST, glm::ivec2(LARGEST_WINDOW))) {
        throw std::runtime_error(fmt::format("--window takes WxH, from {0}x{1} to {2}x{2}",
                                             Window::SMALLEST.x, Window::SMALLEST.y, LARGEST_WINDOW));
    }
    return size;
}

} // namespace

std::optional<Options> Options::Read(int count, const char* const* arguments) {
    std::string dataDir;
    std::string window;
    std::string url;
    std::string keyFile;
    std::string caFile;

    CLI::App app("Varnox: slide the letters, pop the words, beat the clock.", "varnox");
    app.set_version_flag("--version", "varnox " VARNOX_VERSION);
    app.add_option("--data-dir", dataDir, "Where the game keeps its data [$XDG_DATA_HOME/varnox]")
        ->type_name("DIR");
    auto* windowOption =
        app.add_option("--window", window, "The size of the window [540x960]")->type_name("WxH");
    auto* serverOption =
        app.add_option("--server", url, "The game server's https address [a server of the game's own]")
            ->type_name("URL");
    auto* keyOption = app.add_option("--key-file", keyFile, "That server's message key")->type_name("FILE");
    auto* caOption =
        app.add_option("--ca-file", caFile, "The certificate to trust [the system's authorities]")
            ->type_name("FILE");
    serverOption->needs(keyOption);
    keyOption->needs(serverOption);
    caOption->needs(serverOption);

    try {
        app.parse(count, arguments);
    } catch (const CLI::Success& request) {
        app.exit(request);
        return std::nullopt;
    }

    Options options{.DataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir)};
    if (*windowOption)
        options.WindowSize = ReadWindowSize(window);
    if (*serverOption)
        options.Server = {url, keyFile, *caOption ? std::optional(caFile) : std::nullopt};
    return options;
}

} // namespace varnox
