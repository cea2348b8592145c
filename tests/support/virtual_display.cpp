/*
 * Starts an Xvfb server, points X and SDL at it through the environment, and takes screenshots
 * from the file in which the server keeps its screen.
 */
#include "support/virtual_display.h"

#include <fmt/format.h>

#include <cstdlib>

namespace varnox::test {

VirtualDisplay::VirtualDisplay()
    : server({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", WIDTH, HEIGHT), "-fbdir",
              folder.Path, "-nocursor", "-noreset", "-nolisten", "tcp"}) {
    // The server picks a free display and prints its number. Waiting for the newline keeps stoi
    // from reading half of it, such as 1 for 12.
    Await("Xvfb", [this] { return server.Output().ends_with('\n'); });
    setenv("DISPLAY", fmt::format(":{}", std::stoi(server.Output())).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

std::vector<std::uint32_t> VirtualDisplay::Screenshot() const {
    std::vector<std::uint32_t> pixels(std::size_t{WIDTH} * HEIGHT);
    const auto bytes = static_cast<std::streamsize>(pixels.size() * sizeof pixels[0]);
    // The pixels end the file, behind a header and a colour table.
    std::ifstream file(folder.Path / "Xvfb_screen0", std::ios::binary);
    file.seekg(-bytes, std::ios::end).read(reinterpret_cast<char*>(pixels.data()), bytes);
    // At a depth of 24 the top byte is not colour, so it is cleared to make pixels comparable.
    for (std::uint32_t& pixel : pixels)
        pixel &= 0xffffffU;
    return pixels;
}

} // namespace varnox::test
