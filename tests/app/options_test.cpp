/*
 * Runs the game program with various arguments and checks what it prints and how it ends. The
 * fixture names the program, while its base supplies a temporary folder and the helpers that run
 * it.
 */
#include "support/command_line.h"
#include "support/test_key.h"

namespace varnox::test {
namespace {

struct GameProgram : CommandLine {
    GameProgram() : CommandLine(VARNOX_GAME_PROGRAM) {}
};

TEST_F(GameProgram, TellsItsVersionAndItsOptions) {
    EXPECT_EQ(RunWith("--version").Output, "varnox 0.70\n");
    const Outcome help = RunWith("--help");
    EXPECT_EQ(help.Status, 0);
    EXPECT_THAT(help.Output, testing::HasSubstr("--key-file FILE"));
}

TEST_F(GameProgram, WhatStopsItAtTheStartIsToldInOneLine) {
    // One file holds a usable key and the other does not, so the cases below can tell a missing, a
    // malformed and a good key file apart.
    std::ofstream(Folder.Path / "key") << TEST_KEY;
    std::ofstream(Folder.Path / "junk") << "junk";
    const std::pair<const char*, const char*> cases[] = {
        {"--colour", "--colour"},
        {"--window 540", "WxH"},
        {"--window 5x9", "WxH"},
        {"--data-dir junk/data", "junk/data"},
        {"--key-file key", "--server"},
        {"--server https://localhost", "--key-file"},
        {"--server http://localhost --key-file key", "https://"},
        {"--server https://localhost --key-file missing", "missing"},
        {"--server https://localhost --key-file junk", "32 upper-case"},
        {"--server https://localhost --key-file key --ca-file junk", "junk"},
        {"", "display"},
    };
    for (const auto& [arguments, reason] : cases)
        ExpectRefusal(arguments, reason);
    // None of the cases gives a usable data folder, so this one was made by default.
    EXPECT_TRUE(is_directory(Folder.Path / "varnox")) << "the usual data folder";
}

} // namespace
} // namespace varnox::test
