#pragma once

#include <optional>

#include "engine/core/Transform.h"
#include "engine/core/math/Vector2.h"

namespace game {

class Item;

// Screen pixels of what an injected pointer aims at in a puzzle stage, so that the autoplay and the
// tests press where a player's finger would.

// A point of goal world `worldNum`'s plane, in units from the world's origin, through its camera.
engine::Vector2 ScreenPointInWorld(int worldNum, engine::Vector2 local);
// The position of a UI object (a handle, a slot's pivot) through "UI Camera".
engine::Vector2 ScreenPointOfUI(const engine::Transform& ui);
// The centre of a UI rectangle (a shelf slot) through "UI Camera".
engine::Vector2 ScreenPointOfRectCentre(const engine::Transform& ui);
// A point of the placed item's own hit areas, nearest its rectangle's centre; none when no hit area
// of the item covers any point of its rectangle.
std::optional<engine::Vector2> ScreenPointOnItem(const Item& item);

}  // namespace game
