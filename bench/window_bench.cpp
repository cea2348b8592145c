// The game in a window of 540 x 960, drawn without a GPU: its frames, its start and its memory.

#include "backend/dealer.h"
#include "link/app_instance.h"
#include "measure.h"
#include "platform/window.h"
#include "support/windowed_game.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>

namespace varnox {
namespace {

using namespace test;

/// The two sides of a ratio take turns, so that a busy moment of the machine falls on both.
constexpr int TURNS = 9;
constexpr int WARM_UP_ROUNDS = 10;
constexpr int ROUNDS = 100;

/// A field of /proc/PID/status.
double Megabytes(pid_t process, const std::string& field) {
    const std::string status = ContentsOf(fmt::format("/proc/{}/status", process));
    return std::stod(status.substr(status.find(field + ":") + field.size() + 1)) / 1024;
}

/// The real scene in a real window, with the server and the clock in this process's hands.
class ShownGame : public HeadlessGame {
public:
    ShownGame() { SignIn("OK,Robin,0,0,0,0,0,abc,[LEVELDATA]"); }

    /// Of the frames that were drawn while words were popping.
    std::vector<double> CascadeFrames;
    int DrawEvery = 1;

    void Frame(float seconds) override {
        const bool isDrawn = ++frames % DrawEvery == 0;
        const double taken = SecondsOf([&] {
            if (isDrawn)
                window.PollEvents(strayEvents);
            HeadlessGame::Frame(seconds);
            if (isDrawn)
                window.Show(GetScene());
        });
        if (DrawEvery == 1 && GetBoard().IsRunning() && !GetBoard().IsAtRest())
            CascadeFrames.push_back(taken);
    }

    void PlayRound(int mostWords) {
        Play({.LevelID = 1, .TileCodes = backend::DealBoard(), .HighScore = 200, .StarScore = 100});
        Tap(Vec2(0, 0));
        for (int word = 0; word < mostWords && GetBoard().IsRunning(); ++word) {
            const auto move = FindWordSlide(Letters());
            if (!move)
                break;
            Slide(move->From, move->To);
            WaitUntil([this] { return GetBoard().IsAtRest() || !GetBoard().IsRunning(); });
        }
        GetBoard().SecondsLeft = 0;
        WaitUntil([this] { return IsShown("OK"); });
        Reply("OK");
        Tap("OK");
        Speakers.Started.clear();
        Speakers.Unstopped.clear();
        DebugLog.Lines.clear();
    }

    /// The cache fills and empties by turns, which would drown any other change in the heap.
    void EmptyTextureCache() {
        SDL_Event reset{.type = SDL_RENDER_DEVICE_RESET};
        SDL_PushEvent(&reset);
        window.PollEvents(strayEvents);
    }

private:
    Window window{glm::ivec2(VirtualDisplay::WIDTH, VirtualDisplay::HEIGHT)};
    Input strayEvents;
    int frames = 0;
};

void MeasureFrames() {
    ShownGame game;
    std::vector<double> bare;
    for (int turn = 0; turn < TURNS; ++turn) {
        bare.push_back(std::stod(OutputOf({BARE_LOOP})));
        game.PlayRound(4);
    }
    Report("bare_frame", Median(bare) * 1e3, "ms");
    Report("frame", Median(game.CascadeFrames) * 1e3, "ms");
    Report("worst_frame", std::ranges::max(game.CascadeFrames) * 1e3, "ms");
    Report("frame_vs_bare", Median(game.CascadeFrames) / Median(bare), "ratio");
}

void MeasureLongList() {
    ShownGame game;
    AppInstance::User.Results.resize(1000);
    for (int board = 0; VarnoxResult & result : AppInstance::User.Results)
        result = {++board, board + 200, board + 100, board};
    Report("list_of_1000_opening", SecondsOf([&] { game.Tap("Boards played"); }) * 1e3, "ms");

    game.MoveTo(game.Find("GameBoardRow").WorldPosition());
    std::vector<double> frames(1000);
    std::ranges::generate(frames, [&] { return SecondsOf([&] { game.Send(WheelTurn{-0.4f}); }); });
    Report("list_of_1000_frame", Median(frames) * 1e3, "ms");
}

double SecondsToFirstFrame(const std::vector<std::string>& command) {
    setenv("LD_PRELOAD", FIRST_FRAME_PROBE, 1);
    const std::chrono::duration<double> launched = std::chrono::steady_clock::now().time_since_epoch();
    const double shown = std::stod(OutputOf(command));
    unsetenv("LD_PRELOAD");
    return shown - launched.count();
}

/// Always a first start, in which the game's server makes its keys and its database.
void MeasureFirstFrame() {
    std::vector<double> bare;
    std::vector<double> game;
    for (int turn = 0; turn < TURNS; ++turn) {
        const TemporaryFolder dataDir;
        bare.push_back(SecondsToFirstFrame({BARE_LOOP}));
        game.push_back(SecondsToFirstFrame({VARNOX_GAME_PROGRAM, "--data-dir", dataDir.Path}));
    }
    Report("bare_first_frame", Median(bare) * 1e3, "ms");
    Report("first_frame", Median(game) * 1e3, "ms");
    Report("first_frame_vs_bare", Median(game) / Median(bare), "ratio");
}

void MeasurePeakMemory(const VirtualDisplay& display) {
    const TemporaryFolder dataDir;
    WindowedGame game(display, dataDir.Path);
    game.CreateAccount();
    game.PlayRound();
    Report("peak_memory_mb", Megabytes(game.Process.ProcessID(), "VmHWM"), "MB");
}

/// Hours of play, so in this process and faster than life, with only some of the frames drawn.
void MeasureMemoryGrowth() {
    ShownGame game;
    game.DrawEvery = 40;
    const auto memoryAfter = [&](int rounds) {
        for (int round = 0; round < rounds; ++round)
            game.PlayRound(std::numeric_limits<int>::max());
        game.EmptyTextureCache();
        return std::pair(Megabytes(getpid(), "VmRSS"), static_cast<double>(mallinfo2().uordblks) / (1 << 20));
    };
    const auto [residentBefore, heapBefore] = memoryAfter(WARM_UP_ROUNDS);
    const auto [residentAfter, heapAfter] = memoryAfter(ROUNDS);
    // The first follows the allocator's high-water mark; the second is what a leak would show in.
    Report("resident_growth_100_rounds_mb", residentAfter - residentBefore, "MB");
    Report("heap_growth_100_rounds_mb", heapAfter - heapBefore, "MB");
}

} // namespace
} // namespace varnox

/// Takes the name of one measurement, for a profiler's sake; without one it takes all.
int main(int count, char** arguments) {
    using namespace varnox;
    const VirtualDisplay display;
    const auto isWanted = [&](std::string_view name) { return count < 2 || arguments[1] == name; };
    if (isWanted("start"))
        MeasureFirstFrame();
    if (isWanted("growth"))
        MeasureMemoryGrowth();
    if (isWanted("frames"))
        MeasureFrames();
    if (isWanted("list"))
        MeasureLongList();
    if (isWanted("memory"))
        MeasurePeakMemory(display);
}
