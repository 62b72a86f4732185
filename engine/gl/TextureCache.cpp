/*
 * Turns engine textures into GL ones and remembers them by address, with a weak reference to tell
 * a live texture from a new one at a reused address. Get uploads on a miss and Sweep frees what
 * has expired. Uploading, sweeping and destruction all call GL, so the context must be current for
 * each.
 */
#include "engine/gl/TextureCache.h"

#include "engine/gl/GlFunctions.h"
#include "engine/render/MipLevel.h"

namespace engine::gl {

unsigned UploadTexture(int width, int height, const void* rgba, FilterMode filter) {
    unsigned id = 0;
    GenTextures(1, &id);
    BindTexture(GL_TEXTURE_2D, id);
    PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The chain is made here rather than by glGenerateMipmap: a software rasteriser compiles its
    // blit shaders for every new texture shape, the largest part of a first frame with sprites.
    if (filter == FilterMode::TRILINEAR && rgba) {
        MipLevel level{width, height, {}};
        // Runs until both sides are 1, because a mipmap filter needs the full chain for the
        // texture to be complete.
        for (GLint i = 1; level.width > 1 || level.height > 1; ++i) {
            // Level 1 is halved from the caller's pixels and later ones from the level before,
            // which is replaced once the call has returned.
            level = HalveForMipmap(i == 1 ? static_cast<const uint8_t*>(rgba) : level.rgba.data(),
                                   level.width, level.height);
            TexImage2D(GL_TEXTURE_2D, i, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                       level.rgba.data());
        }
    }
    // Magnification never uses mipmaps, so trilinear falls back to linear here.
    GLint mag = filter == FilterMode::POINT ? GL_NEAREST : GL_LINEAR;
    GLint min = filter == FilterMode::POINT       ? GL_NEAREST
                : filter == FilterMode::TRILINEAR ? GL_LINEAR_MIPMAP_LINEAR
                                                  : GL_LINEAR;
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

TextureCache::~TextureCache() {
    for (auto& [tex, entry] : entries_) DeleteTextures(1, &entry.id);
}

// The texture must not be null. A hit returns the id without binding it, and later changes to
// pixels or filterMode are not uploaded.
unsigned TextureCache::Get(const std::shared_ptr<const Texture2D>& texture) {
    auto it = entries_.find(texture.get());
    if (it != entries_.end() && it->second.owner.lock() == texture)
        return it->second.id;
    // The address was reused by another texture, so the old GL copy is freed before its entry is
    // overwritten.
    if (it != entries_.end())
        DeleteTextures(1, &it->second.id);
    unsigned id =
        UploadTexture(texture->width(), texture->height(), texture->pixels().data(), texture->filterMode);
    entries_[texture.get()] = {texture, id};
    return id;
}

void TextureCache::Sweep() {
    std::erase_if(entries_, [](auto& kv) {
        if (!kv.second.owner.expired())
            return false;
        DeleteTextures(1, &kv.second.id);
        return true;
    });
}

}  // namespace engine::gl
