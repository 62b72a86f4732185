#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/Texture2D.h"

namespace engine::gl {

// GL copies of the engine's textures, made on first use. An entry whose Texture2D has gone is
// dropped at the next Sweep, so a new texture at the same address never shows the old picture.
class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    unsigned Get(const std::shared_ptr<const Texture2D>& texture);
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<const Texture2D> owner;
        unsigned id = 0;
    };
    std::unordered_map<const Texture2D*, Entry> entries_;
};

// Uploads RGBA8 pixels, bottom row first, into a new texture with the given filtering.
unsigned UploadTexture(int width, int height, const void* rgba, FilterMode filter);

}  // namespace engine::gl
