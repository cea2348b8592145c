#pragma once

#include "platform/sdl.h"

#include <compare>
#include <cstdint>
#include <map>
#include <string>

namespace varnox {

/// Keeps what has been rasterised for as long as it is drawn, and some seconds beyond if there is room.
class TextureCache {
public:
    enum class Kind { Picture, Disc, Text };

    struct Key {
        Kind What = Kind::Picture;
        int Width = 0;
        int Height = 0;
        std::uint32_t Colour = 0;
        std::uint32_t Outline = 0;
        std::string Name;

        std::strong_ordering operator<=>(const Key&) const = default;
    };

    struct Entry {
        /// Null for what leaves no mark.
        Texture Pixels;
        int Width = 0;
        int Height = 0;
        /// For text: from the top to half-way up the capital letters.
        int Middle = 0;
        int IdleFrames = 0;
    };

    explicit TextureCache(SDL_Renderer& renderer) : renderer(renderer) {}

    /// Null when it has yet to be added.
    const Entry* Find(const Key& key);
    const Entry& Add(Key key, const Surface& surface, int middle = 0);

    /// If more than so many pixels are kept, drops all that the frame did not use.
    void EndFrame(int mostPixels);
    void Clear() { entries.clear(); }

private:
    SDL_Renderer& renderer;
    std::map<Key, Entry> entries;
};

} // namespace varnox
