#include "engine/render/RegisterRenderTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/BloomEffect.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/GlitchEffect.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshReader.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NoiseEffect.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/VignetteEffect.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
const std::vector<std::string> kImageExtensions{".png", ".jpg"};

std::shared_ptr<Resource> LoadTexture(const ResourceFile& file) {
    return Texture2D::Decode(file.bytes, file.file.string());
}

// A picture asked for as a sprite: the whole texture, pivot at its centre, 100 pixels per unit,
// named after its file as mainstream engines name imported sprites. Sprites are drawn at any size:
// with mipmaps, thin lines shrunk below a pixel fade instead of breaking into dashes.
std::shared_ptr<Resource> LoadSprite(const ResourceFile& file) {
    auto texture = Texture2D::Decode(file.bytes, file.file.string());
    texture->filterMode = FilterMode::TRILINEAR;
    texture->path = file.path;
    Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    auto sprite = Sprite::Create(std::move(texture), whole, {0.5f, 0.5f});
    sprite->name = file.file.stem().string();
    return sprite;
}
}  // namespace

void RegisterRenderTypes() {
    TypeRegistry::Register<Camera>("Camera");
    TypeRegistry::Register<SpriteRenderer>("SpriteRenderer");
    TypeRegistry::Register<LineRenderer>("LineRenderer");
    TypeRegistry::Register<MeshRenderer>("MeshRenderer");
    TypeRegistry::Register<ParticleSystem>("ParticleSystem");
    TypeRegistry::Register<GlitchEffect>("GlitchEffect");
    TypeRegistry::Register<BloomEffect>("BloomEffect");
    TypeRegistry::Register<BlurEffect>("BlurEffect");
    TypeRegistry::Register<NoiseEffect>("NoiseEffect");
    TypeRegistry::Register<PostProcessLayer>("PostProcessLayer");
    TypeRegistry::Register<VignetteEffect>("VignetteEffect");
    Resources::RegisterLoader({typeid(Texture2D), "texture", kImageExtensions, "", LoadTexture});
    Resources::RegisterLoader({typeid(Sprite), "sprite", kImageExtensions, "", LoadSprite});
    Resources::RegisterLoader({typeid(Mesh), "mesh", {".json"}, "mesh", [](const ResourceFile& f) {
                                   return ReadMesh(f.bytes, f.path);
                               }});
}

}  // namespace engine
