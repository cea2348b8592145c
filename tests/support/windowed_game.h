#pragma once

#include "support/headless_game.h"
#include "support/virtual_display.h"
#include "support/word_finder.h"

namespace varnox::test {

/// The built game in a real window, played through real pointer and key events.
///
/// It has no door for tests, so a headless twin is played alongside it. The twin tells where things are and
/// what the window should look like, and the test tells the twin what the server is expected to say.
class WindowedGame {
public:
    WindowedGame(const VirtualDisplay& display, const std::filesystem::path& dataDir,
                 const std::vector<std::string>& arguments = {});

    Program Process;
    HeadlessGame Twin;

    /// Waits until the window, so many canvas units around that object, is pixel for pixel like the twin.
    void AwaitShown(const SceneObject& object, Vec2 size,
                    std::chrono::seconds patience = std::chrono::seconds(60));
    /// Waits for the button to show, then clicks it.
    void Click(std::string_view button);
    /// Opens an account form from the welcome panel, fills it in and submits it.
    void SubmitForm(std::string_view button, const std::string& name, const std::string& password);

    /// From the first start of the game, with its own server, to the game-select panel of the player "Robin".
    void CreateAccount();
    /// From there to the out-of-time offer: starts a board, makes one word and sits out the clock.
    void PlayRound();

    /// A value from the database of the game's own server.
    std::string Query(const char* sql) const;

private:
    void MovePointer(Vec2 world);
    void Press(Vec2 world);
    void AwaitBoard();

    const VirtualDisplay& display;
    std::filesystem::path dataDir;
};

} // namespace varnox::test
