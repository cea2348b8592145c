// make-sound OUTPUT RECIPE...: reads the recipe files as one, and writes their sound as raw samples.

#include "sounds/recipe_reader.h"
#include "sounds/synthesiser.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <span>
#include <stdexcept>

namespace varnox {
namespace {

// One reader takes the files in the order given, so an instrument must come in an earlier file
// than the tracks that use it, or above them in the same one.
Recipe ReadRecipe(std::span<const std::string> paths) {
    RecipeReader reader;
    for (const std::string& path : paths) {
        std::ifstream file(path);
        if (!file)
            throw std::runtime_error("cannot read " + path);
        reader.Read(file, path);
    }
    return reader.Result();
}

void WriteSound(const std::string& path, std::span<const Sample> samples) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(samples.data()),
               static_cast<std::streamsize>(samples.size_bytes()));
    // Flushing brings out a failed write while it can still be reported; the destructor would keep
    // silent about it.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
}

} // namespace
} // namespace varnox

int main(int argc, char** argv) {
    try {
        if (argc < 3)
            throw std::runtime_error("usage: make-sound OUTPUT RECIPE...");
        const std::vector<std::string> recipes(argv + 2, argv + argc);
        // The output is opened only after the sound is made, so a bad recipe leaves an existing
        // file as it was.
        varnox::WriteSound(argv[1], varnox::Synthesise(varnox::ReadRecipe(recipes)));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
