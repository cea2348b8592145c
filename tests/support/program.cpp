/*
 * Runs other programs as child processes, with their output and errors sent to files in a
 * temporary folder. The constructor forks, Wait collects the status once and keeps it, and End
 * sends a signal before it waits. The destructor ends a child that has not been waited for.
 * OutputOf wraps this for commands that finish by themselves, and Await polls for conditions
 * outside the process.
 */
#include "support/program.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <thread>

namespace varnox::test {

Program::Program(std::vector<std::string> words) {
    // One element longer than the words, because execvp needs a null pointer at the end. The
    // pointers lead into `words`, which must not change before the exec.
    std::vector<char*> arguments(words.size() + 1, nullptr);
    std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });
    const std::string output = folder.Path / "output";
    const std::string errors = folder.Path / "errors";

    process = fork();
    if (process < 0)
        throw std::runtime_error("cannot start " + words.front());
    if (process == 0) {
        // Has the kernel send SIGTERM to the child if its parent dies without running the
        // destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(creat(output.c_str(), S_IRWXU), STDOUT_FILENO);
        dup2(creat(errors.c_str(), S_IRWXU), STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        // Reached only if execvp failed. Standard error is a file by now, so the message turns up
        // in Errors(). `_exit` skips the exit handlers and buffers copied from the parent.
        perror(arguments[0]);
        _exit(EXIT_FAILURE);
    }
}

Program::~Program() {
    End(SIGTERM);
}

int Program::Wait() {
    // A child can be collected only once, so later calls give the stored status.
    if (!status)
        waitpid(process, &status.emplace(), 0);
    return *status;
}

int Program::End(int signal) {
    // Once the child has been collected, its number may belong to another process, so no signal is
    // sent.
    if (!status)
        kill(process, signal);
    return Wait();
}

std::string OutputOf(const std::vector<std::string>& words) {
    Program program(words);
    if (program.Wait() != 0)
        throw std::runtime_error(words.front() + " failed: " + program.Errors());
    return program.Output();
}

void Await(const std::string& what, const std::function<bool()>& hasCome, std::chrono::seconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!hasCome()) {
        // Checked only after the condition has failed, so one that already holds returns at once.
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("waited in vain for " + what);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

} // namespace varnox::test
