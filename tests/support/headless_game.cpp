/*
 * Runs the game on fakes and plays both the player and the server. Launch builds a fresh game, and
 * SignIn, Load and Play each carry it further, with taps on one side and encrypted replies on the
 * other. Requests wait in Http.Pending until Reply or Fail hands them to Complete, which runs
 * their callback. Tiles count their rows from the bottom, while Letters and LevelWith take rows
 * from the top.
 */
#include "support/headless_game.h"

#include "board/board_size.h"
#include "engine/random.h"
#include "link/app_instance.h"
#include "link/requests.h"
#include "link/security.h"

#include <cctype>

namespace varnox::test {
namespace {
constexpr std::string_view SERVER = "https://varnox.test";
}

void HeadlessGame::Launch(std::uint64_t seed) {
    // The old game goes first, so that whatever its end might still send or log is cleared too.
    game.reset();
    Http.Pending.clear();
    DebugLog.Lines.clear();
    Random::Seed(seed);
    // The key must be set before the game sends anything, since Request and Reply open and seal
    // messages with it.
    Security::SetKey(Random::SecretIdentifier());
    AppInstance::Setup(std::string(SERVER));
    game.emplace();
    Frame();
}

void HeadlessGame::SignIn(std::string_view record) {
    // Set before Launch, because the game starts from the settings it finds.
    Store.Values[setting::DEVICE_ID] = "abc";
    Launch();
    Reply(record);
}

void HeadlessGame::Load(const LevelReply& level) {
    Tap("Play a random board");
    // Answers the newest request, the one the tap has just made, even if older ones still wait.
    Reply(level.Write(), Http.Pending.size() - 1);
}

void HeadlessGame::Play(const LevelReply& level) {
    Load(level);
    Tap("Play");
    Settle();
    Wait(0.1f); // for the tiles to finish growing
}

// Cuts off the server's address, takes the path up to the query mark, and unescapes the rest
// before decrypting it. A message that fails either step throws.
std::string HeadlessGame::Request(std::size_t index) const {
    const std::string_view url = std::string_view(Http.Pending.at(index).Url).substr(SERVER.size());
    const std::size_t query = url.find(MESSAGE_QUERY);
    const std::string envelope = UrlDecode(url.substr(query + MESSAGE_QUERY.size())).value();
    return std::string(url.substr(0, query)) + " " + Security::DecryptString(envelope).value();
}

void HeadlessGame::Reply(std::string_view text, std::size_t index) {
    Complete(index, TransferState::Finished, HttpResponse{200, Security::EncryptString(text)});
}

void HeadlessGame::Fail(TransferState state, std::size_t index) {
    Complete(index, state, std::nullopt);
}

void HeadlessGame::Complete(std::size_t index, TransferState state,
                            const std::optional<HttpResponse>& response) {
    // Copied out and erased before the callback runs, since the callback may send a new request
    // and so change Pending.
    const FakeHttp::Sent sent = Http.Pending.at(index);
    Http.Pending.erase(Http.Pending.begin() + static_cast<std::ptrdiff_t>(index));
    sent.Done({sent.Url, state}, response);
}

Tile& HeadlessGame::TileAt(int x, int y) const {
    return *GetBoard().TilesInRow(y).at(x);
}

std::vector<std::string> HeadlessGame::Letters() const {
    // Filled with spaces, so a cell without a tile shows as a blank. A tile with Y 0 lands in the
    // last row.
    std::vector<std::string> rows(BOARD_ROWS, std::string(BOARD_COLUMNS, ' '));
    for (const auto& tile : GetBoard().AllTiles)
        rows.at(BOARD_ROWS - 1 - tile->Y).at(tile->X) = tile->Letter;
    return rows;
}

void HeadlessGame::Drag(glm::ivec2 from, glm::ivec2 to) {
    Press(from);
    // A hair short of the cell's middle, since a line does not follow a finger beyond the last cell's.
    MoveTo(glm::mix(Vec2(from), Vec2(to), 0.99f));
    Frame();
}

void HeadlessGame::Slide(glm::ivec2 from, glm::ivec2 to) {
    Drag(from, to);
    Release();
}

float HeadlessGame::Settle() {
    return WaitUntil([this] { return GetBoard().IsAtRest(); });
}

LevelReply LevelWith(const std::vector<std::string>& topRows) {
    LevelReply level{.LevelID = 42};
    // Tile codes go column by column, each from the bottom up. With {"AB"}, the first column is
    // all "V" until its last code, "A". The test `row-- > 0` lets the unsigned index reach 0
    // without wrapping.
    for (std::size_t x = 0; x < BOARD_COLUMNS; ++x) {
        for (std::size_t row = BOARD_ROWS; row-- > 0;) {
            // Short rows and missing rows are allowed: whatever they do not cover becomes "V".
            const bool isGiven = row < topRows.size() && x < topRows[row].size() && topRows[row][x] != '.';
            const char code = isGiven ? topRows[row][x] : 'V';
            const auto letter = static_cast<char>(std::toupper(code));
            // "a" gives the letter A with the first flag set, "W" sets only the second flag, and
            // "w" sets both.
            level.TileCodes.push_back(TileCode{letter, letter != code, letter == 'W'}.Write());
        }
    }
    return level;
}

} // namespace varnox::test
