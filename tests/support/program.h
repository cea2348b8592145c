#pragma once

#include "support/temporary_folder.h"

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace varnox::test {

/// A running program, with all that it prints kept. It never outlives this object or this process.
class Program {
public:
    explicit Program(std::vector<std::string> words);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    pid_t ProcessID() const { return process; }
    std::string Output() const { return ContentsOf(folder.Path / "output"); }
    std::string Errors() const { return ContentsOf(folder.Path / "errors"); }

    /// Gives the status as `waitpid` does: 0 for success.
    int Wait();
    int End(int signal);

private:
    TemporaryFolder folder;
    pid_t process = -1;
    std::optional<int> status;
};

/// Runs a program to its end and gives its output. Throws when it fails.
std::string OutputOf(const std::vector<std::string>& words);

/// Waits, by the wall clock, for something outside this process. Throws when it does not come.
void Await(const std::string& what, const std::function<bool()>& hasCome,
           std::chrono::seconds patience = std::chrono::seconds(60));

} // namespace varnox::test
