/*
 * Runs the game server as a child process and hears it through a pipe on its standard output. The
 * constructor starts it, WaitForUrl gathers output up to the first full line and takes the address
 * from that, and the destructor asks it to end and collects it. Both waits go through Listen,
 * which tells text, the end of the output and a passed deadline apart.
 */
#include "platform/local_server.h"

#include "link/deployment.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <system_error>

namespace varnox {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds TIME_TO_END{3};
constexpr std::size_t BYTES_A_READ = 256;

[[noreturn]] void ThrowCannotRun(const std::filesystem::path& program) {
    // Saved first, because building the message may change errno.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), "cannot run the game server " + program.string());
}

/// The child starts with every signal blocked, so that none is lost to a handler that it has from the game.
pid_t ForkWithSignalsBlocked() {
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    const pid_t child = fork();
    // The parent gets its mask back even when the fork fails. The child stays blocked until
    // BecomeServer has reset SIGTERM.
    if (child != 0)
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return child;
}

/// Runs between fork and exec, where nothing may allocate or lock.
[[noreturn]] void BecomeServer(char* const* arguments, int output, pid_t parent) {
    // Out of the terminal's reach, so that Ctrl-C leaves it time to take the game's last score.
    setsid();

    std::signal(SIGTERM, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    // The signal mask outlasts exec, so the server would otherwise start deaf to SIGTERM.
    sigprocmask(SIG_SETMASK, &none, nullptr);

    // A parent that died before the request was made sends no signal.
    if (prctl(PR_SET_PDEATHSIG, SIGTERM) == 0 && getppid() == parent && dup2(output, STDOUT_FILENO) >= 0) {
        closefrom(STDERR_FILENO + 1);
        execv(arguments[0], arguments);
    }
    // Plain exit would run the game's own exit handlers and flush its copied buffers in the child.
    _exit(EXIT_FAILURE);
}

} // namespace

LocalServer::LocalServer(const std::filesystem::path& program, std::filesystem::path dataDir,
                         const std::vector<std::string>& extraArguments)
    : dataDir(std::move(dataDir)) {
    // Port 0 lets the system pick a free port, which is why the address must be read back from the
    // output.
    std::vector<std::string> words{program, "--data-dir", this->dataDir, "--listen", "127.0.0.1:0"};
    words.insert(words.end(), extraArguments.begin(), extraArguments.end());
    // The extra slot stays null, as execv needs. The pointers lead into `words`, so they are taken
    // once it is complete, and before the fork, after which nothing may allocate.
    std::vector<char*> arguments(words.size() + 1, nullptr);
    std::transform(words.begin(), words.end(), arguments.begin(),
                   [](std::string& word) { return word.data(); });

    std::array<int, 2> ends{};
    // A program that cannot be run is reported here with its cause; a failed exec would show only
    // as an early end of the output.
    if (access(program.c_str(), X_OK) != 0 || pipe2(ends.data(), O_CLOEXEC) != 0)
        ThrowCannotRun(program);
    output = FileDescriptor(ends[0]);
    // The parent's copy closes when the constructor returns. If it stayed open, Listen would never
    // see the end of the output.
    const FileDescriptor childsEnd(ends[1]);

    const pid_t parent = getpid();
    process = ForkWithSignalsBlocked();
    if (process < 0)
        ThrowCannotRun(program);
    if (process == 0)
        BecomeServer(arguments.data(), childsEnd.Number(), parent);
}

LocalServer::~LocalServer() {
    kill(process, SIGTERM);
    const auto deadline = Clock::now() + TIME_TO_END;
    Heard heard = Heard::Text;
    // Output is still read during the wait, so a server that prints a lot does not block on a full
    // pipe.
    while (heard == Heard::Text)
        heard = Listen(deadline);
    if (heard == Heard::Nothing)
        kill(process, SIGKILL);
    // Collecting the child keeps it from staying behind as a zombie; a signal only repeats the
    // wait.
    while (waitpid(process, nullptr, 0) < 0 && errno == EINTR) {
    }
}

std::string LocalServer::WaitForUrl(std::chrono::milliseconds patience) {
    const auto deadline = Clock::now() + patience;
    // A line may arrive in pieces, so the text gathers in `printed`. It stays there, and a later
    // call finds the line without waiting.
    while (printed.find('\n') == std::string::npos) {
        const Heard heard = Listen(deadline);
        if (heard == Heard::End)
            throw std::runtime_error("the local game server could not start");
        if (heard == Heard::Nothing)
            throw std::runtime_error("the local game server did not get ready in time");
    }
    if (!printed.starts_with(deployment::READY_LINE))
        throw std::runtime_error("the local game server did not tell its address");
    return printed.substr(0, printed.find('\n')).substr(deployment::READY_LINE.size());
}

std::filesystem::path LocalServer::KeyFile() const {
    return dataDir / deployment::KEY_FILE;
}

std::filesystem::path LocalServer::CertificateFile() const {
    return dataDir / deployment::CERTIFICATE_FILE;
}

LocalServer::Heard LocalServer::Listen(Clock::time_point deadline) {
    pollfd wanted{.fd = output.Number(), .events = POLLIN};
    // A signal only cuts one wait short.
    for (int ready = 0; ready <= 0;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return Heard::Nothing;
        ready = poll(&wanted, 1, static_cast<int>(left.count()));
    }

    std::array<char, BYTES_A_READ> buffer{};
    const ssize_t count = read(output.Number(), buffer.data(), buffer.size());
    // Zero means that no writer holds the pipe any more. A read error is treated the same.
    if (count <= 0)
        return Heard::End;
    printed.append(buffer.data(), count);
    return Heard::Text;
}

} // namespace varnox
