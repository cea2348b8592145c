#pragma once

#include "backend/database.h"

#include <chrono>
#include <string>
#include <vector>

namespace varnox::backend {

/// The numbered boards. Each is dealt when it is first needed, and stays as it was dealt.
class Boards {
public:
    Boards(Database& database, int count) : database(database), count(count) {}

    /// Deals the board if this is its first use. False when there is no such board. One that was dealt stays,
    /// also when the number of boards is lowered, because players' lists hold it.
    bool Provide(int board);

    /// Of a board that has been provided.
    std::vector<std::string> TileCodesOf(int board);

    int OfTheDay(std::chrono::sys_days day) const;

    /// None of those played, which come in rising order, while there is another.
    int AtRandom(std::vector<int> played) const;

private:
    Database& database;
    int count;
};

} // namespace varnox::backend
