/*
 * Holds the SQL that creates the tables of the game server's database. The results are the source
 * for the high score, the star score and the score counts, so whatever changes a result has to
 * bring those up to date as well.
 */
#pragma once

namespace varnox::backend {

// Running this on a filled database keeps its data, since each statement skips what exists. For
// the same reason, a column added here does not reach a table that is already there. `WITHOUT
// ROWID` stores the score counts in the order of their key, so one board's scores lie together,
// already sorted.
constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS accounts (
    id             INTEGER PRIMARY KEY,
    name           TEXT NOT NULL UNIQUE,
    password_hash  TEXT NOT NULL,
    device_id      TEXT NOT NULL UNIQUE,
    games          INTEGER NOT NULL DEFAULT 0,
    points         INTEGER NOT NULL DEFAULT 0,
    timers         INTEGER NOT NULL,
    darts          INTEGER NOT NULL,
    scrambles      INTEGER NOT NULL,
    -- What score updates have charged since the last start-up or board request.
    paid_timers    INTEGER NOT NULL DEFAULT 0,
    paid_darts     INTEGER NOT NULL DEFAULT 0,
    paid_scrambles INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS boards (
    id         INTEGER PRIMARY KEY,
    tiles      TEXT NOT NULL,
    -- Both follow from the results. They are kept so that a user record costs one row a board.
    high_score INTEGER NOT NULL DEFAULT 0,
    star_score INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS results (
    -- A better score replaces the row, so among equal scores the lower id got there first.
    id      INTEGER PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts,
    board   INTEGER NOT NULL REFERENCES boards,
    score   INTEGER NOT NULL,
    UNIQUE (account, board)
);
CREATE INDEX IF NOT EXISTS ranking ON results (board, score DESC);

-- Each board's score table, kept so that a board request costs the same however many have played.
CREATE TABLE IF NOT EXISTS score_counts (
    board   INTEGER NOT NULL REFERENCES boards,
    score   INTEGER NOT NULL,
    players INTEGER NOT NULL,
    PRIMARY KEY (board, score)
) WITHOUT ROWID;
)";

} // namespace varnox::backend
