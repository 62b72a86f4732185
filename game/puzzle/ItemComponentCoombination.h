#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "game/puzzle/GridGeometry.h"
#include "game/puzzle/ItemComponentByPosition.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// An 11 x 11 grid of component cells: the goal of one goal world, or the look of an item at one
// size. Every cell exists from the start and starts empty. A grid can show itself as world sprites
// under an item, or as a flat UI picture that follows the finger while an item is dragged.
class ItemComponentCoombination {
public:
    // The cell [x, y]; an index outside 0..10 throws std::out_of_range (never wraps or clamps).
    ItemComponentByPosition& ICBPArray(int x, int y);
    const ItemComponentByPosition& ICBPArray(int x, int y) const;

    // For x, then y, each component in list order: a sprite child of parentTrans at (x, y) on the
    // parent's layer, tinted with `color`, remembered in loadedICList. Earlier entries stay:
    // callers destroy them first when they redraw.
    void ShowAllIC(engine::Transform* parentTrans, engine::Color color);
    // Sorting order and tint of every shown sprite: order 1 and white while the item is selected.
    void SetAllSelected(int order, engine::Color color);
    // Destroys the shown sprites at once.
    void DestroyAllIC();
    // A "Floating Item" under the scene object "Item Floating Canvas": the grid as UI images, with
    // its pivot near the middle of the occupied cells so that the finger holds it there.
    engine::GameObject* CreateFloatingItem() const;

    // The objects made by ShowAllIC, so they can be recoloured or destroyed together.
    std::vector<engine::Ref<engine::GameObject>> loadedICList;

private:
    std::array<ItemComponentByPosition, GRID_POINTS * GRID_POINTS> cells_;
};

}  // namespace game
