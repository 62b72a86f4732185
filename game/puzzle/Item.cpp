/*
 * Runs one puzzle piece from loading to resizing, with curSize choosing which of the five size
 * grids is on screen. Awake loads the grids, shows the first and creates the markers that the
 * on-screen handles attach to. Selecting the item hands those markers to the canvas handles and to
 * the delete and move handles, then recolours the sprites. A resize is checked in full before
 * anything changes; then hit areas, sprites, position and rectangle follow in that order. One
 * marker table per scaling type serves both the creation of markers and the search for the one
 * nearest a touch.
 */
#include "game/puzzle/Item.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/ChangeTracker.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/common/SceneNames.h"
#include "game/common/SceneObjects.h"
#include "game/puzzle/GoalManager.h"
#include "game/puzzle/ItemFile.h"
#include "game/puzzle/MainCanvas.h"

namespace game {

namespace {
// One row ties a marker's member field to its place on the item's rectangle. The member pointer
// lets the same row be used to store the marker and to find it again later.
struct MarkerPlace {
    engine::Ref<engine::GameObject> Item::*field;
    const char* name;
    engine::Vector2 anchor;
    engine::Vector2 offset;
};

constexpr float g = Item::gridWidth;
constexpr float m = Item::overallMargin;
constexpr float n = Item::linearMargin;

// Offsets push each marker outward from its anchor. "Pivot LT" gets (0.05 - 0.2, 0.05 + 0.2) =
// (-0.15, 0.25), left of and above the top-left corner; "Pivot L" gets (-0.45, 0.05) from the
// middle of the left edge.
const std::vector<MarkerPlace>& MarkersOf(ItemScalingType type) {
    static const std::vector<MarkerPlace> overall{
        {&Item::pivotTransLT, "Pivot LT", {0, 1}, {g - m, g + m}},
        {&Item::pivotTransLB, "Pivot LB", {0, 0}, {g - m, g - m}},
        {&Item::pivotTransRT, "Pivot RT", {1, 1}, {g + m, g + m}},
        {&Item::pivotTransRB, "Pivot RB", {1, 0}, {g + m, g - m}},
    };
    static const std::vector<MarkerPlace> horizontal{
        {&Item::pivotTransL, "Pivot L", {0, 0.5f}, {g - n, g}},
        {&Item::pivotTransR, "Pivot R", {1, 0.5f}, {g + n, g}},
    };
    static const std::vector<MarkerPlace> vertical{
        {&Item::pivotTransT, "Pivot T", {0.5f, 1}, {g, g + n}},
        {&Item::pivotTransB, "Pivot B", {0.5f, 0}, {g, g - n}},
    };
    switch (type) {
        case ItemScalingType::OVERALL:
            return overall;
        case ItemScalingType::HORIZONTAL:
            return horizontal;
        case ItemScalingType::VERTICAL:
            return vertical;
    }
    return overall;
}

// Gives null for an unset marker, such as the top marker of an item that grows horizontally.
engine::Transform* TransformOf(const engine::Ref<engine::GameObject>& ref) {
    engine::GameObject* go = ref.get();
    return go ? go->transform() : nullptr;
}

}  // namespace

void Item::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("scalingType", scalingType);
    v("pivotTransPrefab", pivotTransPrefab);
    v("itemName", itemName);
}

engine::RectTransform* Item::rect() const {
    auto* r = gameObject()->rectTransform();
    if (!r)
        throw std::logic_error(DebugName() +
                               ": an item needs a rect transform (its rectangle); make the object a rect");
    return r;
}

// The name is checked first, so an item without a hit-area rule fails before anything is loaded.
// The default colour has to be settled before the first sprites are shown, because they are tinted
// with it.
void Item::Awake() {
    if (!KnowsItemName()) {
        throw std::runtime_error(DebugName() + ": no hit-area rule of this shape lists the item \"" +
                                 itemName + "\"; fix the shape component or itemName in the item template");
    }
    goalManager = FindOn<GoalManager>(GAME_MANAGER);
    mainCanvas = FindOn<MainCanvas>(MAIN_CANVAS);
    deleteHandle = FindOn<ItemHandle>("Delete Handle");
    moveHandle = FindOn<ItemHandle>("Move Handle");
    defaultItemColor = goalManager ? goalManager->idleItemColor : GoalManager::IDLE_ITEM_COLOR;
    InitializeItem();
    LoadFileAsItem(itemName);
    // Grid 0 matches the initial curSize of 0; later steps find the shown sprites through curSize,
    // so the two must agree.
    ICCArray[0].ShowAllIC(transform(), defaultItemColor);
    asrc = GetComponent<engine::AudioSource>();
    SetAllPivotTrans();
}

// Compares positions instead of being told of moves, so a change of x or y from any source is
// heard. The remembered position starts at (0, 0): an item that begins at (3, 2) sounds on its
// first update.
void Item::Update() {
    engine::Vector3 p = transform()->localPosition();
    if (p.x != lastX || p.y != lastY) {
        PlayMoveSound();
        lastX = p.x;
        lastY = p.y;
    }
}

void Item::PlayMoveSound() {
    if (engine::AudioSource* source = asrc.get())
        source->Play();
}

void Item::InitializeItem() {
    ICCArray = {};
}

// The grids are replaced only after both calls have succeeded. Any standard exception is rethrown
// as a runtime_error with the object's name in front, so callers cannot tell causes apart by type.
void Item::LoadFileAsItem(const std::string& fileName) {
    try {
        ICCArray = ItemFile::Load(fileName)->WithPictures();
    } catch (const std::exception& e) {
        throw std::runtime_error(DebugName() + ": " + e.what());
    }
}

// Each call creates new marker objects and overwrites the fields without removing earlier markers,
// so it belongs once in an item's life, in Awake.
void Item::SetAllPivotTrans() {
    for (const MarkerPlace& place : MarkersOf(scalingType)) {
        engine::GameObject* marker = nullptr;
        if (pivotTransPrefab) {
            marker = engine::Instantiate(pivotTransPrefab.get(), transform());
        } else {
            marker = engine::GameObject::Create(place.name, engine::GameObject::TransformKind::RECT);
            marker->transform()->SetParent(transform(), false);
        }
        auto* markerRect = marker->rectTransform();
        if (!markerRect)
            throw std::logic_error(DebugName() + ": pivotTransPrefab needs a rect transform");
        // Equal minimum and maximum anchors tie the marker to a single point of the item's
        // rectangle. ResizeItem relies on this and does not reposition markers itself.
        markerRect->SetAnchorMin(place.anchor);
        markerRect->SetAnchorMax(place.anchor);
        markerRect->SetAnchoredPosition(place.offset);
        this->*place.field = marker;
    }
}

// Each canvas handle follows one marker, while the delete and move handles receive two opposite
// markers. The camera is the "Camera" child of the item's parent; without a parent or such a
// child, the handles are passed null.
void Item::NotifyHandles(bool selected) {
    engine::Camera* curCam = nullptr;
    if (engine::Transform* parent = transform()->parent()) {
        if (engine::Transform* cam = parent->Find("Camera"))
            curCam = cam->gameObject()->GetComponent<engine::Camera>();
    }
    auto pivot = [&](const engine::Ref<ItemHandle>& handle, const engine::Ref<engine::GameObject>& marker) {
        if (ItemHandle* h = handle.get())
            h->ChangeMaySetActive(selected, curCam, TransformOf(marker), this);
    };
    // Both handles get the same two markers: the ends of the lower-left to upper-right diagonal,
    // or the two ends of the growing axis.
    auto pair = [&](const engine::Ref<engine::GameObject>& first,
                    const engine::Ref<engine::GameObject>& second) {
        for (const auto* handle : {&deleteHandle, &moveHandle}) {
            if (ItemHandle* h = handle->get()) {
                h->ChangeMaySetActive(selected, curCam, TransformOf(first), TransformOf(second), this);
            }
        }
    };
    MainCanvas* canvas = mainCanvas.get();
    switch (scalingType) {
        case ItemScalingType::OVERALL:
            if (canvas) {
                pivot(canvas->pivotLT, pivotTransLT);
                pivot(canvas->pivotLB, pivotTransLB);
                pivot(canvas->pivotRT, pivotTransRT);
                pivot(canvas->pivotRB, pivotTransRB);
            }
            pair(pivotTransLB, pivotTransRT);
            break;
        case ItemScalingType::HORIZONTAL:
            if (canvas) {
                pivot(canvas->pivotL, pivotTransL);
                pivot(canvas->pivotR, pivotTransR);
            }
            pair(pivotTransL, pivotTransR);
            break;
        case ItemScalingType::VERTICAL:
            if (canvas) {
                pivot(canvas->pivotT, pivotTransT);
                pivot(canvas->pivotB, pivotTransB);
            }
            pair(pivotTransB, pivotTransT);
            break;
    }
}

// The recolouring comes last because the goal check colours worlds as matched or idle, and the
// selection colour has to win over that.
void Item::SetIsSelected(bool selected, bool shouldCheckGoalAchieved) {
    isSelected = selected;
    NotifyHandles(selected);
    if (shouldCheckGoalAchieved) {
        if (GoalManager* gm = goalManager.get())
            gm->CheckGoalAchieved(true, false);
    }
    auto& shown = ICCArray[static_cast<size_t>(curSize)];
    if (selected) {
        shown.SetAllSelected(1, selectedItemColor);
    } else {
        shown.SetAllSelected(0, defaultItemColor);
    }
}

// Turns handle movement into a size change: dragging a left handle by -1 grows the item by 1. At a
// corner deltaX alone sets the change, so the caller must pass a deltaY of the same length that
// fits the corner, such as (1, -1) to grow through RB.
void Item::ResizeItem(int deltaX, int deltaY, PivotType pivotType) {
    int a = 0;
    switch (pivotType) {
        case PivotType::LT:
        case PivotType::LB:
        case PivotType::L:
            a = -deltaX;
            break;
        case PivotType::RT:
        case PivotType::RB:
        case PivotType::R:
            a = deltaX;
            break;
        case PivotType::T:
            a = deltaY;
            break;
        case PivotType::B:
            a = -deltaY;
            break;
    }
    // At curSize 4 a change of +1 gives 5 and is refused before the playing area is even looked
    // at.
    if (curSize + a < 0 || curSize + a >= ITEM_SIZE_COUNT ||
        !CheckResizeItemAvailable(deltaX, deltaY, pivotType))
        return;
    // First, so that hit areas that cannot follow leave the item exactly as it was.
    ChangeColliderSize(a);
    PlayMoveSound();
    // The old sprites must go while curSize still names their grid; the new ones are shown after
    // it changes.
    ICCArray[static_cast<size_t>(curSize)].DestroyAllIC();
    curSize += a;
    ICCArray[static_cast<size_t>(curSize)].ShowAllIC(transform(), defaultItemColor);
    // The corner or end opposite the handle stays where it was.
    bool movesX = pivotType == PivotType::LT || pivotType == PivotType::LB || pivotType == PivotType::L;
    bool movesY = pivotType == PivotType::LB || pivotType == PivotType::RB || pivotType == PivotType::B;
    // Only left and bottom handles move the origin, as it is the lower-left corner. Dragging LB by
    // (-1, -1) on a 2 x 2 item at (3, 3) gives a 3 x 3 item at (2, 2), and the upper-right corner
    // stays at (5, 5).
    engine::Vector3 p = transform()->localPosition();
    transform()->SetLocalPosition({p.x + (movesX ? static_cast<float>(deltaX) : 0.0f),
                                   p.y + (movesY ? static_cast<float>(deltaY) : 0.0f), 0.0f});
    ChangeRectTransformSize(a);
    // The new sprites were shown in the default colour, so the selected look has to be applied
    // again.
    ICCArray[static_cast<size_t>(curSize)].SetAllSelected(1, selectedItemColor);
}

// Tests only the edges that the handle moves, using the position and size from before the resize.
// An item at x = 6 that is 3 wide may move its right edge by 1, to 10, but not by 2, to 11.
bool Item::CheckResizeItemAvailable(int deltaX, int deltaY, PivotType pivotType) const {
    engine::Vector3 p = transform()->localPosition();
    engine::Vector2 size = rect()->rect().size();
    const float dx = static_cast<float>(deltaX);
    const float dy = static_cast<float>(deltaY);
    const float left = p.x + dx;
    const float bottom = p.y + dy;
    const float right = p.x + size.x + dx;
    const float top = p.y + size.y + dy;
    const float G = static_cast<float>(GRID_SIZE);
    // An item stays at least one unit wide: a left or bottom edge ends at G - 1.
    auto lowEdge = [&](float e) { return e >= 0.0f && e <= G - 1.0f; };
    // Mirror of the low edge: a right or top edge cannot come below 1, which leaves a unit of room
    // for the item.
    auto highEdge = [&](float e) { return e >= 1.0f && e <= G; };
    switch (pivotType) {
        case PivotType::LT:
            return lowEdge(left) && highEdge(top);
        case PivotType::LB:
            return lowEdge(left) && lowEdge(bottom);
        case PivotType::RT:
            return highEdge(right) && highEdge(top);
        case PivotType::RB:
            return highEdge(right) && lowEdge(bottom);
        case PivotType::L:
            return lowEdge(left);
        case PivotType::R:
            return highEdge(right);
        case PivotType::T:
            return highEdge(top);
        case PivotType::B:
            return lowEdge(bottom);
    }
    return false;
}

// Changes only the axes the scaling type lets grow: +1 turns 2 x 2 into 3 x 3 for OVERALL, but 2 x
// 1 into 3 x 1 for HORIZONTAL.
void Item::ChangeRectTransformSize(int sizeDelta) {
    const float d = static_cast<float>(sizeDelta);
    engine::RectTransform* r = rect();
    switch (scalingType) {
        case ItemScalingType::OVERALL:
            r->SetSizeDelta(r->sizeDelta() + engine::Vector2{d, d});
            break;
        case ItemScalingType::VERTICAL:
            r->SetSizeDelta(r->sizeDelta() + engine::Vector2{0.0f, d});
            break;
        case ItemScalingType::HORIZONTAL:
            r->SetSizeDelta(r->sizeDelta() + engine::Vector2{d, 0.0f});
            break;
    }
    engine::ChangeTracker::Touch();
}

// Independent of curSize, and leaves the item itself unchanged. An index out of range throws
// instead of being clamped.
engine::GameObject* Item::RequestFloatingItem(int size) const {
    if (size < 0 || size >= ITEM_SIZE_COUNT) {
        throw std::out_of_range(DebugName() + ": RequestFloatingItem(" + std::to_string(size) +
                                "): size grids run 0..4");
    }
    return ICCArray[static_cast<size_t>(size)].CreateFloatingItem();
}

// Only raises the slot's count by one; removing the item is left to the caller. Does nothing when
// the slot reference is empty.
void Item::ReturnToShelf() {
    if (ItemShelfSlot* slot = ParentItemOnShelf.get())
        slot->ChangeItemCount(1);
}

// targetCam must not be null. With markers on screen at (100, 100) and (200, 100), a touch at
// (130, 140) gives 50, the distance to the first. Without any marker the result is infinity, so
// such an item loses every comparison for the nearest.
float Item::GetClosestPivotDistance(const engine::Camera* targetCam, engine::Vector2 touchPos) const {
    float best = std::numeric_limits<float>::infinity();
    for (const MarkerPlace& place : MarkersOf(scalingType)) {
        engine::Transform* marker = TransformOf(this->*place.field);
        if (!marker)
            continue;
        engine::Vector3 screen = targetCam->WorldToScreenPoint(marker->position());
        best = std::min(best, engine::Vector2::Distance(screen.xy(), touchPos));
    }
    return best;
}

}  // namespace game
