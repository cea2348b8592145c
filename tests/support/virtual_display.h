#pragma once

#include "support/program.h"

#include <cstdint>
#include <vector>

namespace varnox::test {

/// An X server whose screen is just the size of the game's window. It becomes the display of this process and
/// of the programs that it starts, which draw on it without a GPU and play their sound to nobody.
class VirtualDisplay {
public:
    static constexpr int WIDTH = 540;
    static constexpr int HEIGHT = 960;

    VirtualDisplay();

    /// Row after row, each pixel as 0xRRGGBB.
    std::vector<std::uint32_t> Screenshot() const;

private:
    TemporaryFolder folder;
    Program server;
};

} // namespace varnox::test
