/*
 * Turns a named component into a scene object, either a tinted world sprite or an untinted UI
 * image. Both kinds take their sprite from MakeSprite and carry the component's name as the object
 * name, which is what identifies a component later.
 */
#include "game/puzzle/ItemComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"

namespace game {

namespace {
// Without a texture the result is null, and the callers still build their object, so a component
// lacking a picture keeps its name and place in the scene. The pivot of 5/120 puts the object's
// position on the grid point, not on the picture's corner.
std::shared_ptr<engine::Sprite> MakeSprite(const std::shared_ptr<engine::Texture2D>& image,
                                           const std::string& name) {
    if (!image)
        return nullptr;
    const float side = ItemComponent::TEXTURE_SIZE;
    auto sprite =
        engine::Sprite::Create(image, {0.0f, 0.0f, side, side}, {ItemComponent::PIVOT, ItemComponent::PIVOT});
    sprite->name = name;
    return sprite;
}
}  // namespace

ItemComponent::ItemComponent(std::shared_ptr<engine::Texture2D> image, std::string name)
    : ItemComponentImage(std::move(image)), ItemComponentName(std::move(name)) {}

engine::GameObject* ItemComponent::CreateSpriteObject(engine::Color color) const {
    auto* go = engine::GameObject::Create(ItemComponentName);
    go->tag = "IC";
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(MakeSprite(ItemComponentImage, ItemComponentName));
    renderer->SetColor(color);
    return go;
}

engine::GameObject* ItemComponent::CreateImageObject() const {
    auto* go = engine::GameObject::Create(ItemComponentName, engine::GameObject::TransformKind::RECT);
    go->SetLayer(engine::Layers::NameToLayer("UI"));
    go->AddComponent<engine::Image>()->SetSprite(MakeSprite(ItemComponentImage, ItemComponentName));
    return go;
}

}  // namespace game
