/*
 * Resizes an L-shaped item made of two box colliders. Awake binds the bars, and each size change
 * then looks up the item's name to learn how far the two box centres move while the bars lengthen.
 */
#include "game/puzzle/RectangularCornerItem.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace game {

namespace {
// Offset moves of each bar per unit of size change; both bars grow along their length.
struct CornerRow {
    std::string_view itemName;
    engine::Vector2 verticalMove;
    engine::Vector2 horizontalMove;
};

// A bar that grows by d moves its centre by d / 2 along its length, which keeps one end in place.
// For LT and d = 2 the vertical bar gains height 2 and moves up 1, so its bottom stays; the
// horizontal bar gains width 2 and moves by (1, 2), staying level with the risen top.
constexpr CornerRow kRows[] = {
    {"Rectangular Corner LT Overall", {0, 0.5f}, {0.5f, 1}},
    {"Rectangular Corner LB Overall", {0, 0.5f}, {0.5f, 0}},
    {"Rectangular Corner RB Overall", {1, 0.5f}, {0.5f, 0}},
    {"Rectangular Corner RT Overall", {1, 0.5f}, {0.5f, 1}},
};
}  // namespace

void RectangularCornerItem::Reflect(engine::FieldVisitor& v) {
    Item::Reflect(v);
    v("boxColVertical", boxColVertical);
    v("boxColHorizontal", boxColHorizontal);
}

void RectangularCornerItem::Awake() {
    // A scene reference names an object, not which of its two bars: take them in order.
    auto bars = gameObject()->GetComponents<engine::BoxCollider2D>();
    // A bar already set is kept. With fewer than two box colliders, a bar may stay unset, and
    // resizing then skips it.
    if (!boxColVertical && !bars.empty())
        boxColVertical = bars[0];
    if (!boxColHorizontal && bars.size() > 1)
        boxColHorizontal = bars[1];
    Item::Awake();
}

namespace {
const CornerRow* RowOf(const std::string& itemName) {
    auto row = std::find_if(std::begin(kRows), std::end(kRows),
                            [&](const CornerRow& r) { return r.itemName == itemName; });
    return row == std::end(kRows) ? nullptr : row;
}
}  // namespace

bool RectangularCornerItem::KnowsItemName() const {
    return RowOf(itemName) != nullptr;
}

void RectangularCornerItem::ChangeColliderSize(int sizeDelta) {
    const CornerRow* row = RowOf(itemName);
    // Thrown before either bar changes, so the two cannot get out of step here.
    if (!row)
        throw std::runtime_error(DebugName() + ": \"" + itemName +
                                 "\" is no rectangular corner this shape knows");
    const float d = static_cast<float>(sizeDelta);
    if (auto* bar = boxColVertical.get()) {
        bar->offset += row->verticalMove * d;
        bar->size += engine::Vector2{0, d};
    }
    if (auto* bar = boxColHorizontal.get()) {
        bar->offset += row->horizontalMove * d;
        bar->size += engine::Vector2{d, 0};
    }
}

}  // namespace game
