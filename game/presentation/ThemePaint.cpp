/*
 * Finds scene objects by path and sets colours on their components. Child returns null for a
 * missing parent or path, and the painters accept null, so lookups can be passed straight in
 * without checks.
 */
#include "game/presentation/ThemePaint.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::paint {

engine::GameObject* Child(engine::GameObject* parent, std::string_view path) {
    if (!parent)
        return nullptr;
    engine::Transform* t = parent->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void Image(engine::GameObject* go, engine::Color c) {
    if (auto* image = go ? go->GetComponent<engine::Image>() : nullptr)
        image->SetColor(c);
}

void Text(engine::GameObject* go, engine::Color c) {
    if (auto* text = go ? go->GetComponent<engine::Text>() : nullptr)
        text->SetColor(c);
}

// Both painters run, so an object with either component is coloured by the one that fits.
void Graphic(engine::GameObject* go, engine::Color c) {
    Image(go, c);
    Text(go, c);
}

void FirstChildText(engine::GameObject* go, engine::Color c) {
    // The count is checked first because GetChild(0) needs a child to exist.
    if (go && go->transform()->childCount() > 0)
        Text(go->transform()->GetChild(0)->gameObject(), c);
}

// The UI image is tried only when there is no sprite renderer; a null object falls through to
// Image, which ignores it.
void SpriteColor(engine::GameObject* go, engine::Color c) {
    if (auto* sprite = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr)
        sprite->SetColor(c);
    else
        Image(go, c);
}

void ButtonColors(engine::GameObject* go, const engine::ColorBlock& colors) {
    if (auto* control = go ? go->GetComponent<engine::Selectable>() : nullptr)
        control->SetColors(colors);
}

}  // namespace game::paint
