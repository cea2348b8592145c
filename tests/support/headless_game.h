#pragma once

#include "board/board.h"
#include "board/tile.h"
#include "link/level_reply.h"
#include "menus/panel_lookups.h"
#include "scene/game.h"
#include "support/fake_services.h"
#include "support/hands.h"

#include <optional>

namespace varnox::test {

/// The real game with no window, no sound, no network and no wall clock. Whoever holds it plays the server
/// too.
class HeadlessGame : public Hands {
public:
    static constexpr std::string_view ROBIN = "OK,Robin,3,2,1,24,4310,abc,[LEVELDATA]";

    FakeSettings Store;
    FakeHttp Http;
    FakeAudio Speakers;
    FakeScreen Display;
    CapturedLog DebugLog;

    /// Starts the game afresh with the settings as they are. Its first request is then under way.
    void Launch(std::uint64_t seed = 1);
    /// Launches the game on the device "abc" and gets it to the game-select panel.
    void SignIn(std::string_view record = ROBIN);
    /// From the game-select panel to the pre-game screen of this board.
    void Load(const LevelReply& level);
    /// From the game-select panel to this board, settled and waiting for the first touch.
    void Play(const LevelReply& level);

    Scene& GetScene() override { return *game; }
    Game& GetGame() { return *game; }
    PanelLookups& Panels() const { return game->Panels(); }
    Board& GetBoard() const { return *Panels().BoardRef; }

    /// A request under way as "/Path message". The server's methods count from the oldest.
    std::string Request(std::size_t index = 0) const;
    void Reply(std::string_view text, std::size_t index = 0);
    void Fail(TransferState state = TransferState::Failed, std::size_t index = 0);

    Tile& TileAt(int x, int y) const;
    /// The rows from the top.
    std::vector<std::string> Letters() const;
    /// Presses one cell and drags it to another, without letting go.
    void Drag(glm::ivec2 from, glm::ivec2 to);
    void Slide(glm::ivec2 from, glm::ivec2 to);
    /// Gives the seconds until the board takes touches again.
    float Settle();

private:
    void Complete(std::size_t index, TransferState state, const std::optional<HttpResponse>& response);

    std::optional<Game> game;
};

/// Board 42, which nobody has played, with these rows at its top and "V", which makes no word, everywhere
/// else and for each ".". A small letter is a timer tile, and "W" a dart tile.
LevelReply LevelWith(const std::vector<std::string>& topRows = {});

} // namespace varnox::test
