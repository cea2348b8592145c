/*
 * Maps each key to a texture and counts the frames since it was last looked up. Find resets the
 * count, and EndFrame first drops stale entries and then raises the count of the rest.
 */
#include "platform/texture_cache.h"

#include <utility>

namespace varnox {
namespace {
constexpr int FRAMES_KEPT = 600;
}

const TextureCache::Entry* TextureCache::Find(const Key& key) {
    const auto found = entries.find(key);
    if (found == entries.end())
        return nullptr;
    found->second.IdleFrames = 0;
    return &found->second;
}

const TextureCache::Entry& TextureCache::Add(Key key, const Surface& surface, int middle) {
    // With no surface the entry stays empty but present, so Find succeeds and the same blank text
    // is not rasterised again.
    Entry& entry = entries[std::move(key)];
    if (surface) {
        entry = {Texture(SDL_CreateTextureFromSurface(&renderer, surface.get())), surface->w, surface->h,
                 middle};
    }
    return entry;
}

void TextureCache::EndFrame(int mostPixels) {
    std::int64_t pixels = 0;
    for (const auto& [key, entry] : entries)
        pixels += std::int64_t{entry.Width} * entry.Height;
    // Entries used this frame stand at 0 and survive even the strict limit, so the cache can stay
    // over budget.
    const int mostIdleFrames = pixels > mostPixels ? 0 : FRAMES_KEPT;
    std::erase_if(entries, [=](const auto& item) { return item.second.IdleFrames > mostIdleFrames; });
    for (auto& [key, entry] : entries)
        ++entry.IdleFrames;
}

} // namespace varnox
