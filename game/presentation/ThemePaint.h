#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Selectable.h"

namespace game::paint {

// Small painters over scene objects that may lack what they paint: each does nothing for a null
// object or a missing component.

// The child at `path` ("A/B") under `parent`, inactive ones included; null when absent.
engine::GameObject* Child(engine::GameObject* parent, std::string_view path);

void Image(engine::GameObject* go, engine::Color c);
void Text(engine::GameObject* go, engine::Color c);
// The UI image and the UI text of the object, whichever it has.
void Graphic(engine::GameObject* go, engine::Color c);
// The text of the object's first child.
void FirstChildText(engine::GameObject* go, engine::Color c);
// The colour of the object's sprite: its sprite renderer's, or, on a canvas, its UI image's.
void SpriteColor(engine::GameObject* go, engine::Color c);
void ButtonColors(engine::GameObject* go, const engine::ColorBlock& colors);

}  // namespace game::paint
