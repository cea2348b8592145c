/*
 * Plays the built game through xdotool and keeps a headless twin in step with it. An action is
 * first made on the real window and then repeated on the twin, whose scene, drawn on a Sketchpad,
 * is the picture that AwaitShown expects in the screenshots. The twin hears no server, so its
 * replies are handed to it here, the board's being put together from the real server's database. A
 * step must wait until the window matches the twin before it acts, or its events could reach a
 * window that is not ready for them.
 */
#include "support/windowed_game.h"

#include "link/deployment.h"
#include "link/requests.h"
#include "link/text_fields.h"
#include "scene/canvas.h"
#include "support/sketchpad.h"

#include <SQLiteCpp/Database.h>

#include <thread>

namespace varnox::test {
namespace {

/// Within a button's face, so that no drifting cloud is compared.
constexpr Vec2 BUTTON_FACE{600, 100};
// The patience of the last wait in PlayRound, where the real window has to sit out its clock; the
// default of AwaitShown is 60 seconds.
constexpr std::chrono::minutes LONGEST_ROUND{6};
/// Well beyond the pause after a click, which nothing in the window shows.
constexpr std::chrono::seconds TIME_TO_AIM{1};

std::vector<std::string> CommandFor(const std::filesystem::path& dataDir,
                                    std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {VARNOX_GAME_PROGRAM, "--data-dir", dataDir});
    return arguments;
}

} // namespace

// The process starts from the parameter `dataDir`, since the member of that name is set only after
// Process and Twin. The display is kept by reference and must outlive this object.
WindowedGame::WindowedGame(const VirtualDisplay& display, const std::filesystem::path& dataDir,
                           const std::vector<std::string>& arguments)
    : Process(CommandFor(dataDir, arguments)), display(display), dataDir(dataDir) {
    Twin.Display.Pixels = {VirtualDisplay::WIDTH, VirtualDisplay::HEIGHT};
    Twin.Launch();
    // There is no window manager to give the window the keyboard.
    Await("the window", [] {
        // xdotool exits with 0 once it has found the window, so the search is repeated until then.
        return Program({"xdotool", "search", "--onlyvisible", "--name", "^Varnox$", "windowfocus"}).Wait() ==
               0;
    });
}

// The expected picture is drawn once and then compared with one screenshot after another, so the
// twin should be at rest by the time it is drawn.
void WindowedGame::AwaitShown(const SceneObject& object, Vec2 size, std::chrono::seconds patience) {
    Twin.Wait(0.5f);
    Sketchpad expected(VirtualDisplay::WIDTH, VirtualDisplay::HEIGHT);
    Twin.GetScene().Draw(expected.Painter);
    expected.Painter.Present();

    // The ratio of the widths turns canvas units into pixels for both sides of the area.
    const Rect area =
        Rect::Around(Twin.OnScreen(object.WorldPosition()), size * (VirtualDisplay::WIDTH / canvas::WIDTH));
    const glm::ivec2 from = area.Min;
    const glm::ivec2 to = area.Max;
    const auto isAlike = [&] {
        const std::vector<std::uint32_t> actual = display.Screenshot();
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                // The pixel (10, 2) is at 2 * 540 + 10 = 1090. An index past the end throws
                // std::out_of_range, which is no runtime_error and so passes by the handler below.
                if (actual.at(y * VirtualDisplay::WIDTH + x) != expected.At(x, y))
                    return false;
            }
        }
        return true;
    };
    try {
        Await("the window to show " + object.Name, isAlike, patience);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string(error.what()) + "; the game's log:\n" + Process.Errors());
    }
}

void WindowedGame::MovePointer(Vec2 world) {
    const glm::ivec2 pixel = Twin.OnScreen(world);
    OutputOf({"xdotool", "mousemove", std::to_string(pixel.x), std::to_string(pixel.y)});
}

// Leaves the button down: the caller has to send the mouseup, at once for a click or later for a
// drag.
void WindowedGame::Press(Vec2 world) {
    MovePointer(world);
    std::this_thread::sleep_for(TIME_TO_AIM);
    OutputOf({"xdotool", "mousedown", "1"});
}

void WindowedGame::Click(std::string_view button) {
    AwaitShown(Twin.Find(button), BUTTON_FACE);
    Press(Twin.Find(button).WorldPosition());
    OutputOf({"xdotool", "mouseup", "1"});
    // The twin follows last, because AwaitShown needs it in the state from before the click.
    Twin.Tap(button);
}

void WindowedGame::SubmitForm(std::string_view button, const std::string& name, const std::string& password) {
    // Comes before Click, which looks up the button in the twin.
    Twin.Reply(reply::UNKNOWN_DEVICE_ID);
    Click(button);
    AwaitShown(Twin.Find("Password"), BUTTON_FACE);
    for (const auto& [text, key] : {std::pair{name, "Tab"}, {password, "Return"}}) {
        OutputOf({"xdotool", "type", text});
        OutputOf({"xdotool", "key", key});
    }

    Twin.Type(name);
    Twin.Send(Key::Tab);
    Twin.Type(password);
    Twin.Send(Key::Enter);
}

void WindowedGame::CreateAccount() {
    SubmitForm("Create an account", "Robin", "hunter2");
    Twin.Reply("OK,Robin,10,10,10,0,0,device,[LEVELDATA]");
}

void WindowedGame::AwaitBoard() {
    AwaitShown(Twin.Find("Tray"), Vec2(BOARD_COLUMNS, BOARD_ROWS) * canvas::CELL);
}

void WindowedGame::PlayRound() {
    Click("Play a random board");
    // The log tells that the board has arrived; only then is the database asked for it.
    Await("a board", [this] { return Contains(Process.Errors(), "World Ranking"); });
    // Query gives the first row only, so this counts on a database with a single board.
    const std::string tiles = Query("SELECT tiles FROM boards");
    const auto codes = Split(tiles, ',');
    const LevelReply level{.LevelID = std::stoi(Query("SELECT id FROM boards")),
                           .TileCodes = {codes.begin(), codes.end()}};
    Twin.Reply(level.Write());
    Click("Play");
    AwaitBoard();

    // Throws std::bad_optional_access if no slide makes a word. The cells of the move serve
    // directly as world positions.
    const Move move = FindWordSlide(Twin.Letters()).value();
    Press(move.From);
    MovePointer(move.To);
    Twin.Drag(move.From, move.To);
    // Compares the slid row while both buttons are still held, before the release can change the
    // board.
    AwaitBoard();
    OutputOf({"xdotool", "mouseup", "1"});
    Twin.Release();

    Twin.WaitUntil([this] { return Twin.IsShown("End the round"); });
    AwaitShown(Twin.Find("End the round"), BUTTON_FACE, LONGEST_ROUND);
}

// Opens a connection of its own for each call and waits up to 5000 ms for a lock held by the
// server. A missing file or a result without rows throws.
std::string WindowedGame::Query(const char* sql) const {
    SQLite::Database database((dataDir / "server" / deployment::DATABASE_FILE).string(),
                              SQLite::OPEN_READWRITE, 5000);
    return database.execAndGet(sql).getString();
}

} // namespace varnox::test
