#pragma once

#include <memory>
#include <string>

#include "engine/core/math/Color.h"

namespace engine {
class GameObject;
class Texture2D;
}  // namespace engine

namespace game {

// One small square picture of the puzzle, known by its four-character name. The goal check compares
// components by name only, so a component read back from the scene has no picture.
class ItemComponent {
public:
    // Component pictures are 120 x 120 pixels; the grid point sits 5 pixels in from the lower-left
    // corner, so a component shown at (x, y) covers x - 0.05 to x + 1.15 at 100 pixels per unit.
    static constexpr float TEXTURE_SIZE = 120.0f;
    static constexpr float PIVOT = 5.0f / 120.0f;

    ItemComponent(std::shared_ptr<engine::Texture2D> image, std::string name);

    std::shared_ptr<engine::Texture2D> ItemComponentImage;  // absent when no texture has the name
    std::string ItemComponentName;

    // A world object named after the component, tagged "IC", whose sprite renderer shows the picture
    // tinted with `color`. Position, parent and layer are the caller's.
    engine::GameObject* CreateSpriteObject(engine::Color color) const;
    // A UI object on the "UI" layer named after the component, with an untinted UI image.
    engine::GameObject* CreateImageObject() const;

    bool operator==(const ItemComponent& other) const { return ItemComponentName == other.ItemComponentName; }
};

}  // namespace game
