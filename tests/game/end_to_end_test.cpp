/*
 * Runs the game as a process of its own in a window on a virtual display, and checks both what the
 * window shows and what the server's accounts table holds. A test starts a game on a data folder,
 * plays through the window and ends the process. Expected pictures come from the twin, which is
 * given the same account reply and lends its objects for comparison. The folder carries the
 * account from one start to the next.
 */
#include "engine/label.h"
#include "menus/main_menu.h"
#include "platform/local_server.h"
#include "support/windowed_game.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>

namespace varnox::test {
namespace {

struct EndToEnd : testing::Test {
    VirtualDisplay Display;
    TemporaryFolder Home;
    // Declared last and so destroyed first, while the display and the folder that the game uses
    // still exist.
    std::optional<WindowedGame> Playing;

    void Start(const std::filesystem::path& dataDir, const std::vector<std::string>& arguments = {}) {
        // A second start destroys the former game object, so its exit code has to be checked by
        // Close before that.
        Playing.emplace(Display, dataDir, arguments);
    }

    /// SDL makes the same event of this signal as of the window's close button.
    void Close() { EXPECT_EQ(Playing->Process.End(SIGTERM), 0) << Playing->Process.Errors(); }

    /// The name, the totals and the power-ups, as the window shows them.
    void ExpectRobinWithOneGameOf(int points) {
        Playing->Twin.Reply(fmt::format("OK,Robin,10,10,10,1,{},device,[LEVELDATA]", points));
        const MainMenu& menu = *Playing->Twin.Panels().MainPanel->Get<MainMenu>();
        Playing->AwaitShown(menu.PlayerValues->Object(), {200, 160});
        Playing->AwaitShown(menu.PlayerName->Object(), {800, 100});
        Playing->AwaitShown(menu.txtDarts->Object(), {800, 100});
    }

    int PointsOnTheServer() const { return std::stoi(Playing->Query("SELECT points FROM accounts")); }

    pid_t LocalServerProcess() const {
        // Linux lists the children's process numbers with blanks between them, and stoi stops at
        // the first blank, so this is the first child. It must be asked while the game still runs.
        return std::stoi(
            ContentsOf(fmt::format("/proc/{0}/task/{0}/children", Playing->Process.ProcessID())));
    }
};

TEST_F(EndToEnd, ANewPlayerPlaysARoundAndFindsItAgainHereAndOnAnotherDevice) {
    Start(Home.Path);
    Playing->CreateAccount();
    Playing->PlayRound();
    Playing->Click("End the round");
    Playing->Click("OK");
    Playing->AwaitShown(Playing->Twin.Find("Board of the day"), {600, 100});
    Close();
    const int points = PointsOnTheServer();
    EXPECT_GE(points, 8) << "the least that a word brings";

    // Only the first 32 characters of the key file are searched for, because a line break after
    // the key would keep a leaked key from matching.
    for (const std::string& secret :
         {std::string("hunter2"), Playing->Query("SELECT device_id FROM accounts"),
          ContentsOf(Home.Path / "server/message.key").substr(0, 32), std::string("Msg=")})
        EXPECT_THAT(Playing->Process.Errors(), testing::Not(testing::HasSubstr(secret)));

    Start(Home.Path);
    ExpectRobinWithOneGameOf(points);
    Close();

    // The game's own server worked on this folder until Close, and a separate server now takes it
    // over with the same accounts.
    LocalServer server(VARNOX_SERVER_PROGRAM, Home.Path / "server");
    const TemporaryFolder otherDevice;
    Start(otherDevice.Path, {"--server", server.WaitForUrl(), "--key-file", server.KeyFile(), "--ca-file",
                             server.CertificateFile()});
    Playing->SubmitForm("Recover an account", "Robin", "hunter2");
    ExpectRobinWithOneGameOf(points);
    Close();
}

TEST_F(EndToEnd, ClosingStraightAfterARoundKeepsItsScoreAndEndsTheServer) {
    Start(Home.Path);
    Playing->CreateAccount();
    Playing->PlayRound();
    const pid_t server = LocalServerProcess();
    Close();
    // Signal 0 sends nothing and only asks whether the process exists, so a result other than 0
    // means the server is gone.
    EXPECT_NE(kill(server, 0), 0);
    EXPECT_GE(PointsOnTheServer(), 8);
}

TEST_F(EndToEnd, KillingTheGameEndsItsServer) {
    // The orphan then comes to this process, which can see it end.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    Start(Home.Path);
    Playing->CreateAccount();
    Playing->Click("Boards played");
    const pid_t server = LocalServerProcess();
    Playing->Process.End(SIGKILL);
    // With WNOHANG, waitpid gives 0 while the server still runs and its number once it has ended.
    Await("the server's end", [server] { return waitpid(server, nullptr, WNOHANG) == server; });
}

} // namespace
} // namespace varnox::test
