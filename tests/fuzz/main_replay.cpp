/*
 * Runs a fuzz target over saved cases without libFuzzer.
 */
#include "fuzz/fuzz_target.h"
#include "support/temporary_folder.h"

#include <filesystem>
#include <iostream>

/// Feeds a fuzz target every file of one folder.
int main(int count, char** arguments) {
    using namespace varnox::test;
    // An empty folder is refused, since it would pass without testing anything.
    Check(count == 2 && !std::filesystem::is_empty(arguments[1]), "the one argument is a folder of cases");
    for (const auto& file : std::filesystem::directory_iterator(arguments[1])) {
        // The name goes out first, so after an abort the last one printed is the failing case.
        std::cerr << file.path().string() << '\n';
        Fuzz(ContentsOf(file));
    }
}
