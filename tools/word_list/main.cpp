/*
 * Builds the word list file from the command line. The words are ranked once, for all letters
 * together; each plan then takes its list from that one ranking, and the joined text is written at
 * the end.
 */
#include "make_list.h"
#include "rank_words.h"
#include "word_files.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>

namespace varnox {
namespace {

// One slot to a line and a blank line for an empty slot, so a line's place in the text gives its
// slot. The lists follow one another in plan order, with nothing between them.
std::string MakeAllLists(const std::filesystem::path& scowlFolder, const std::filesystem::path& dataFolder) {
    const auto rankedWords = RankWords(ReadScowl(scowlFolder), ReadLeftOutWords(dataFolder));
    std::string lines;
    for (const ListPlan& plan : LIST_PLANS) {
        for (const std::string& slot : MakeList(plan, rankedWords))
            lines += slot + '\n';
    }
    return lines;
}

void WriteFile(const std::filesystem::path& file, std::string_view text) {
    // Binary mode keeps each line end a single byte on Windows too. The flush brings out a write
    // fault while the stream's state can still be tested.
    std::ofstream stream(file, std::ios::binary);
    if (!(stream << text << std::flush))
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

} // namespace
} // namespace varnox

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: make-word-list SCOWL_FOLDER LEFT_OUT_FOLDER OUTPUT_FILE\n");
        return 2;
    }
    try {
        // All lists are made before the file is opened, so a fault in making them leaves an
        // earlier output as it was.
        varnox::WriteFile(argv[3], varnox::MakeAllLists(argv[1], argv[2]));
    } catch (const std::exception& error) {
        fmt::print(stderr, "make-word-list: {}\n", error.what());
        return 1;
    }
}
