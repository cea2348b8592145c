#include "app/frame_clock.h"
#include "app/options.h"
#include "engine/log.h"
#include "link/app_instance.h"
#include "link/key_file.h"
#include "link/requests.h"
#include "platform/curl_http_client.h"
#include "platform/file_settings.h"
#include "platform/local_server.h"
#include "platform/mixer_audio.h"
#include "platform/window.h"
#include "scene/game.h"

#include <fmt/format.h>

#include <csignal>
#include <cstdlib>
#include <thread>

namespace varnox {
namespace {

constexpr std::chrono::seconds LAST_SCORE_PATIENCE{4};

std::filesystem::path ProgramBesideThisOne(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

void MakeDataDir(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::system_error(error, "cannot make the data folder " + folder.string());
}

HttpOptions Connect(const ServerAccess& server) {
    AppInstance::Setup(server.Url);
    LoadKeyFile(server.KeyFile);
    return {.CaFile = server.CaFile};
}

void PlayUntilQuit(Game& game, Window& window, HttpClient& http) {
    using Clock = std::chrono::steady_clock;
    FrameClock clock(Clock::now());
    while (window.PollEvents(game.Input)) {
        game.Step(clock.BeginFrame(Clock::now()));
        window.Show(game);
        http.Poll();
        std::this_thread::sleep_until(clock.NextFrameDue(Clock::now(), window.RefreshRate()));
    }
}

void Run(const Options& options) {
    std::signal(SIGPIPE, SIG_IGN);
    MakeDataDir(options.DataDir);
    FileSettings settings(options.DataDir / "settings.json");

    // A mistake in the options is told before a window opens; the game's own server starts while it does.
    std::optional<CurlHttpClient> http;
    std::optional<LocalServer> localServer;
    if (options.Server) {
        http.emplace(Connect(*options.Server));
    } else {
        localServer.emplace(ProgramBesideThisOne("varnox-server"), options.DataDir / "server");
    }
    Window window(options.WindowSize);
    if (localServer) {
        http.emplace(
            Connect({localServer->WaitForUrl(), localServer->KeyFile(), localServer->CertificateFile()}));
    }

    MixerAudio audio;
    Game game;
    PlayUntilQuit(game, window, *http);

    game.Quit();
    window.Close();
    http->Finish(UpdateScoreRequest::PATH, LAST_SCORE_PATIENCE);
}

} // namespace
} // namespace varnox

int main(int count, char** arguments) {
    try {
        if (const auto options = varnox::Options::Read(count, arguments))
            varnox::Run(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        varnox::Log::Line(fmt::format("varnox: {}", error.what()));
        return EXIT_FAILURE;
    }
}
