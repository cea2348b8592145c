#include "backend/boards.h"

#include "backend/dealer.h"
#include "engine/random.h"
#include "link/text_fields.h"

#include <fmt/format.h>

#include <cstdint>

namespace varnox::backend {
namespace {

/// A prime above any number of boards, so that every board has its day before one comes again.
constexpr std::uint64_t DAILY_STRIDE = 2'654'435'761;

} // namespace

bool Boards::Provide(int board) {
    if (database.Value<int>("SELECT id FROM boards WHERE id = ?", board))
        return true;
    if (board < 1 || board > count)
        return false;
    database.Run("INSERT INTO boards (id, tiles) VALUES (?, ?)", board,
                 fmt::to_string(fmt::join(DealBoard(), ",")));
    return true;
}

std::vector<std::string> Boards::TileCodesOf(int board) {
    const std::string tiles =
        database.Value<std::string>("SELECT tiles FROM boards WHERE id = ?", board).value();
    const auto codes = Split(tiles, ',');
    return {codes.begin(), codes.end()};
}

int Boards::OfTheDay(std::chrono::sys_days day) const {
    return 1 + static_cast<int>(day.time_since_epoch().count() * DAILY_STRIDE % count);
}

int Boards::AtRandom(std::vector<int> played) const {
    std::erase_if(played, [this](int board) { return board > count; });
    if (std::ssize(played) == count)
        played.clear();

    // Draws a place among the boards not played, then steps over the played ones that come before it.
    int board = 1 + Random::Integer(0, count - static_cast<int>(played.size()));
    for (const int skipped : played) {
        if (skipped <= board)
            ++board;
    }
    return board;
}

} // namespace varnox::backend
