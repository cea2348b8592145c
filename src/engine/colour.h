/*
 * Plain colour values whose fades multiply, so fading by 0.5 twice leaves a quarter of the alpha.
 */
#pragma once

#include <cstdint>

namespace varnox {

/// Red, green, blue and alpha, each from 0 to 1.
struct Colour {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static constexpr Colour Hex(std::uint32_t rgb) {
        // 0xff8000 gives red 255 / 255 = 1, green 128 / 255, about 0.5, and blue 0.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xffU) / 255; };
        return {channel(16), channel(8), channel(0), 1};
    }

    constexpr Colour Faded(float opacity) const { return {R, G, B, A * opacity}; }
    bool operator==(const Colour&) const = default;
};

constexpr Colour WHITE{1, 1, 1, 1};
constexpr Colour BLACK{0, 0, 0, 1};

} // namespace varnox
