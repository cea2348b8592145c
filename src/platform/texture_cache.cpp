#include "platform/texture_cache.h"

#include <utility>

namespace varnox {

const TextureCache::Entry* TextureCache::Find(const Key& key) {
    const auto found = entries.find(key);
    if (found == entries.end())
        return nullptr;
    found->second.IsInUse = true;
    return &found->second;
}

const TextureCache::Entry& TextureCache::Add(Key key, const Surface& surface, int middle) {
    Entry& entry = entries[std::move(key)];
    if (surface)
        entry = {Texture(SDL_CreateTextureFromSurface(&renderer, surface.get())), surface->w, surface->h,
                 middle};
    return entry;
}

void TextureCache::EndFrame(int mostPixels) {
    std::int64_t pixels = 0;
    for (const auto& [key, entry] : entries)
        pixels += std::int64_t{entry.Width} * entry.Height;
    if (pixels > mostPixels)
        std::erase_if(entries, [](const auto& item) { return !item.second.IsInUse; });
    for (auto& [key, entry] : entries)
        entry.IsInUse = false;
}

} // namespace varnox
