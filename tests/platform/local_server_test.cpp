/*
 * Starts a server as a child process and checks that it tells its address, that it ends with its
 * owner however the owner ends, and that failures to start are explained. The real program serves
 * for the good cases; small shell scripts play the servers that misbehave. Whether a process has
 * ended is asked of the system, by its identifier.
 */
#include "platform/local_server.h"

#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>

namespace varnox {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

bool Exists(pid_t process) {
    // Signal 0 sends nothing and only asks. An ended child that nobody has waited for still
    // counts, so false also means that it was reaped.
    return kill(process, 0) == 0;
}

struct ChildServer : testing::Test {
    std::filesystem::path Script(const std::string& commands) const {
        std::filesystem::path file = Folder.Path / "script";
        std::ofstream(file) << "#!/bin/sh\n" << commands << '\n';
        permissions(file, std::filesystem::perms::owner_all);
        return file;
    }

    test::TemporaryFolder Folder;
};

TEST_F(ChildServer, RunsInAGroupOfItsOwnAndEndsWithItsOwner) {
    std::optional<LocalServer> server(std::in_place, VARNOX_SERVER_PROGRAM, Folder.Path / "new" / "server");
    EXPECT_THAT(server->WaitForUrl(), testing::MatchesRegex("https://127.0.0.1:[1-9][0-9]*"));
    EXPECT_TRUE(exists(server->KeyFile()) && exists(server->CertificateFile()));

    const pid_t process = server->ProcessID();
    EXPECT_EQ(getpgid(process), process);
    server.reset();
    EXPECT_FALSE(Exists(process));
}

TEST_F(ChildServer, EndsWhenItsParentIsKilled) {
    // The orphan then comes to this process, which can see how it ends.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    const auto pidFile = Folder.Path / "pid";
    const auto game = [&] {
        LocalServer server(VARNOX_SERVER_PROGRAM, Folder.Path);
        server.WaitForUrl();
        // The block runs in a process of its own, whose variables are lost to the test; a file
        // carries the identifier across.
        std::ofstream(pidFile) << server.ProcessID();
        // Leaves no destructor a chance to run, so the server has to notice by itself that its
        // parent is gone.
        raise(SIGKILL);
    };
    ASSERT_EXIT(game(), testing::KilledBySignal(SIGKILL), "");

    const pid_t orphan = std::stoi(test::ContentsOf(pidFile));
    int status = -1;
    EXPECT_EQ(waitpid(orphan, &status, 0), orphan);
    EXPECT_EQ(status, 0);
}

TEST_F(ChildServer, IsKilledIfItWillNotEnd) {
    std::optional<LocalServer> server(
        std::in_place, Script("trap '' TERM; echo listening on here; exec sleep 1000"), Folder.Path);
    EXPECT_EQ(server->WaitForUrl(), "here");
    const pid_t process = server->ProcessID();
    server.reset();
    EXPECT_FALSE(Exists(process));
}

TEST_F(ChildServer, SaysWhyItGivesNoAddress) {
    const auto start = [&](const std::filesystem::path& program, std::chrono::milliseconds patience = 60s) {
        // Copies the path and the patience, because the lambda runs after this call has returned.
        return [=, this] { LocalServer(program, Folder.Path).WaitForUrl(patience); };
    };
    EXPECT_THAT(start(Folder.Path / "missing"), ThrowsMessage<std::runtime_error>(HasSubstr("No such file")));
    // A program that ends without a word, one that says something else, and one that stays silent
    // longer than the 50 ms it is given.
    EXPECT_THAT(start(Script("exit 1")), ThrowsMessage<std::runtime_error>(HasSubstr("could not start")));
    EXPECT_THAT(start(Script("echo hello")), ThrowsMessage<std::runtime_error>(HasSubstr("did not tell")));
    EXPECT_THAT(start(Script("exec sleep 1000"), 50ms),
                ThrowsMessage<std::runtime_error>(HasSubstr("in time")));
}

} // namespace
} // namespace varnox
