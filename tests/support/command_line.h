#pragma once

#include "support/temporary_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

namespace varnox::test {

/// A fixture for trying a program's options.
class CommandLine : public testing::Test {
public:
    struct Outcome {
        int Status = 0;
        std::string Output;
        std::string Errors;
    };

    explicit CommandLine(std::filesystem::path program) : program(std::move(program)) {}

    /// Runs it to its end, in the test's folder and without a display.
    Outcome RunWith(const std::string& arguments) const {
        const std::string command = fmt::format(
            "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME=\"$PWD\" XDG_RUNTIME_DIR=\"$PWD\" "
            "timeout 60 '{}' {} >out 2>err",
            Folder.Path.string(), program.string(), arguments);
        const int status = std::system(command.c_str());
        return {WEXITSTATUS(status), ContentsOf(Folder.Path / "out"), ContentsOf(Folder.Path / "err")};
    }

    /// One line on standard error, and nothing else.
    void ExpectRefusal(const std::string& arguments, const std::string& reason) const {
        const Outcome outcome = RunWith(arguments);
        EXPECT_EQ(outcome.Status, 1) << arguments;
        EXPECT_EQ(outcome.Output, "") << arguments;
        EXPECT_THAT(outcome.Errors, testing::MatchesRegex(program.filename().string() + ": [^\n]+\n"));
        EXPECT_THAT(outcome.Errors, testing::HasSubstr(reason));
    }

    TemporaryFolder Folder;

private:
    std::filesystem::path program;
};

} // namespace varnox::test
