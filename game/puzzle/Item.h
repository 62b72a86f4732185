#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "game/puzzle/GridGeometry.h"
#include "game/puzzle/ItemComponentCoombination.h"
#include "game/puzzle/ItemScalingType.h"
#include "game/puzzle/PuzzleSeams.h"

namespace engine {
class AudioSource;
class Camera;
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class GoalManager;
class MainCanvas;

// One placeable puzzle piece. The object has a rect transform whose position is the item's
// lower-left corner (pivot (0, 0)) and whose size is its width and height in world units; its
// component sprites are its children. Each shape class derives from Item and keeps its hit areas
// on the drawn shape when the item is resized (ChangeColliderSize).
//
// Lifecycle: Awake loads the item file named by itemName and shows size 1, so the item must be
// built inside a World::ConstructionScope (a template copy is) with its fields set first.
class Item : public engine::Behaviour {
public:
    static constexpr engine::Color selectedItemColor = engine::Color::white();
    static constexpr float gridWidth = 0.05f;     // a grid line's width; base offset of the markers
    static constexpr float overallMargin = 0.2f;  // corner markers of items that grow both ways
    static constexpr float linearMargin = 0.5f;   // end markers of items that grow one way

    std::array<ItemComponentCoombination, ITEM_SIZE_COUNT> ICCArray;  // the look at sizes 1..5
    engine::Ref<ItemShelfSlot> ParentItemOnShelf;                     // the slot it came from

    // Set in the item template.
    ItemScalingType scalingType = ItemScalingType::OVERALL;
    engine::Ref<engine::GameObject> pivotTransPrefab;  // the marker template; an empty rect when unset
    std::string itemName;                              // the item file under "Items\"

    // Only the markers of the item's scaling type exist.
    engine::Ref<engine::GameObject> pivotTransLT, pivotTransLB, pivotTransRT, pivotTransRB, pivotTransL,
        pivotTransR, pivotTransT, pivotTransB;

    bool isSelected = false;
    int curSize = 0;  // size - 1
    engine::Color defaultItemColor;

    void InitializeItem();
    // Fills the size grids from the item file of that name; a missing or broken file is an error.
    void LoadFileAsItem(const std::string& fileName);
    void SetAllPivotTrans();
    // Binds or releases the on-screen handles, optionally checks the goals (without report), then
    // recolours: white on top while selected, the default colour otherwise.
    void SetIsSelected(bool selected, bool shouldCheckGoalAchieved);
    // Resizes by whole units of handle movement through the handle of `pivotType`; the corner or end
    // opposite the handle stays. Silently refused outside sizes 1..5 or the playing area.
    void ResizeItem(int deltaX, int deltaY, PivotType pivotType);
    bool CheckResizeItemAvailable(int deltaX, int deltaY, PivotType pivotType) const;
    void ChangeRectTransformSize(int sizeDelta);
    // The flat drag picture of size grid `size` (0 for size 1).
    engine::GameObject* RequestFloatingItem(int size) const;
    void ReturnToShelf();
    void SetDefaultItemColor(engine::Color color) { defaultItemColor = color; }
    // Pixels from touchPos to the nearest marker of the item's scaling type, seen through targetCam.
    float GetClosestPivotDistance(const engine::Camera* targetCam, engine::Vector2 touchPos) const;

    void Reflect(engine::FieldVisitor& v) override;

    // Whether the shape has a rule for the hit areas of itemName. Shapes chosen by name know only the
    // names of their table; an item they do not know cannot be made, since its hit areas would stop
    // following the drawing when it is resized.
    virtual bool KnowsItemName() const { return true; }

protected:
    // The shape's hit areas follow a size change of sizeDelta units (called once a resize is
    // accepted, before anything else of the item changes). Throws, changing nothing, when they cannot.
    virtual void ChangeColliderSize(int sizeDelta) = 0;

    void Awake() override;
    void Update() override;

private:
    engine::RectTransform* rect() const;
    void NotifyHandles(bool selected);
    void PlayMoveSound();

    engine::Ref<GoalManager> goalManager;
    engine::Ref<MainCanvas> mainCanvas;
    engine::Ref<ItemHandle> deleteHandle;
    engine::Ref<ItemHandle> moveHandle;
    engine::Ref<engine::AudioSource> asrc;
    float lastX = 0.0f;
    float lastY = 0.0f;
};

}  // namespace game
