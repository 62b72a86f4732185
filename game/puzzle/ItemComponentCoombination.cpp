/*
 * Keeps the component cells in one flat array and turns them into two kinds of picture: sprites
 * under a given parent, and UI images under a floating root. Both walk the grid through the same
 * checked cell access. The sprites are remembered in loadedICList, which recolouring and
 * destruction work through. The floating picture never enters that list, so DestroyAllIC leaves it
 * alone and whoever asked for it has to remove it.
 */
#include "game/puzzle/ItemComponentCoombination.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/SceneNames.h"

namespace game {

namespace {
// Each axis is checked by itself, because a bad pair can still give an index inside the array: [0,
// 11] would come out as 11, which is the cell [1, 0].
size_t CellIndex(int x, int y) {
    if (x < 0 || x >= GRID_POINTS || y < 0 || y >= GRID_POINTS) {
        throw std::out_of_range("Index out of range: grid cell [" + std::to_string(x) + ", " +
                                std::to_string(y) + "] is outside 0.." + std::to_string(GRID_SIZE));
    }
    // Cells with the same x lie next to each other: with 11 points per axis, [2, 3] is 2 * 11 + 3
    // = 25.
    return static_cast<size_t>(x * GRID_POINTS + y);
}
}  // namespace

ItemComponentByPosition& ItemComponentCoombination::ICBPArray(int x, int y) {
    return cells_[CellIndex(x, y)];
}

const ItemComponentByPosition& ItemComponentCoombination::ICBPArray(int x, int y) const {
    return cells_[CellIndex(x, y)];
}

void ItemComponentCoombination::ShowAllIC(engine::Transform* parentTrans, engine::Color color) {
    for (int x = 0; x < GRID_POINTS; ++x) {
        for (int y = 0; y < GRID_POINTS; ++y) {
            for (const ItemComponent& ic : ICBPArray(x, y).ICList) {
                engine::GameObject* go = ic.CreateSpriteObject(color);
                go->transform()->SetParent(parentTrans, false);
                go->transform()->SetLocalScale({1.0f, 1.0f, 0.0f});
                go->transform()->SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 0.0f});
                go->SetLayer(parentTrans->gameObject()->layer());
                loadedICList.emplace_back(go);
            }
        }
    }
}

void ItemComponentCoombination::SetAllSelected(int order, engine::Color color) {
    for (const auto& ref : loadedICList) {
        engine::GameObject* go = ref.get();
        // An object can be gone while its reference is still listed, so a null is passed over.
        if (!go)
            continue;
        if (auto* renderer = go->GetComponent<engine::SpriteRenderer>()) {
            renderer->SetSortingOrder(order);
            renderer->SetColor(color);
        }
    }
}

void ItemComponentCoombination::DestroyAllIC() {
    // At once, not at the end of the frame: a goal check later in the same frame (the end of a
    // resize drag) must not count the sprites of the old size.
    for (const auto& ref : loadedICList) {
        if (engine::GameObject* go = ref.get())
            engine::DestroyImmediate(go);
    }
    // Also drops references whose object was already gone, so the next ShowAllIC starts from an
    // empty list.
    loadedICList.clear();
}

engine::GameObject* ItemComponentCoombination::CreateFloatingItem() const {
    engine::GameObject* canvas = engine::GameObject::Find(ITEM_FLOATING_CANVAS);
    // Checked before anything is created, so a failure leaves no half-built object behind.
    if (!canvas) {
        throw std::runtime_error(
            "CreateFloatingItem: the scene has no active object \"Item Floating Canvas\"; add it to the "
            "stage scene");
    }
    auto* floating = engine::GameObject::Create("Floating Item", engine::GameObject::TransformKind::RECT);
    floating->SetLayer(engine::Layers::NameToLayer("UI"));
    auto* rect = floating->rectTransform();
    rect->SetParent(canvas->transform(), false);
    rect->SetLocalScale({1.0f, 1.0f, 0.0f});

    int largestX = 0;
    int largestY = 0;
    for (int x = 0; x < GRID_POINTS; ++x) {
        for (int y = 0; y < GRID_POINTS; ++y) {
            const auto& list = ICBPArray(x, y).ICList;
            if (list.empty())
                continue;
            largestX = std::max(largestX, x);
            largestY = std::max(largestY, y);
            for (const ItemComponent& ic : list) {
                engine::GameObject* image = ic.CreateImageObject();
                auto* imageRect = image->rectTransform();
                imageRect->SetParent(rect, false);
                imageRect->SetLocalScale({1.2f, 1.2f, 0.0f});
                // The image's own size is the step between cells: at 50 x 50, cell [2, 1] lands at
                // (100, 50).
                engine::Vector2 size = imageRect->rect().size();
                imageRect->SetAnchoredPosition(
                    {static_cast<float>(x) * size.x, static_cast<float>(y) * size.y});
            }
        }
    }
    // Only the largest occupied x and y count: 4 and 2 give (2, 1), and an empty grid gives (0,
    // 0).
    rect->SetPivot({0.5f * static_cast<float>(largestX), 0.5f * static_cast<float>(largestY)});
    return floating;
}

}  // namespace game
