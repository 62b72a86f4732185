#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "game/common/FrameRateRequests.h"
#include "game/input/TouchLock.h"
#include "game/puzzle/ItemScalingType.h"
#include "game/puzzle/PuzzleSeams.h"

namespace game {

class GoalManager;
class Item;
class ScreenTouch;
class Viewport;

// One slot of the item shelf: an item template and the copies left of it ("x3"). Dragging from the
// slot makes a new item; over world 1 or outside the square a flat picture of it follows the finger,
// over a goal world the item itself is shown there, snapped to whole units inside the playing area.
// Letting go over a goal world places it; anywhere else gives the copy back.
class ItemOnShelf : public ItemShelfSlot,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    static constexpr const char* SOUND_SELECT_PATH = "Sounds\\Retro UI Sounds\\Select\\ui_select_1";
    static constexpr const char* SOUND_UNSELECT_PATH = "Sounds\\Retro UI Sounds\\Select\\ui_select_2";
    static constexpr const char* SOUND_EMPTY_PATH = "Sounds\\Retro UI Sounds\\Error\\ui_error_4";
    static inline std::shared_ptr<engine::AudioClip> SOUND_SELECT;
    static inline std::shared_ptr<engine::AudioClip> SOUND_UNSELECT;
    static inline std::shared_ptr<engine::AudioClip> SOUND_EMPTY;

    std::shared_ptr<engine::Prefab> targetItemObject;  // the item template
    int itemCount = 0;                                 // copies left
    int maxItemCount = 0;                              // copies offered
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> itemCountText;
    float activatedAlpha = 1.0f;
    float deactivatedAlpha = 0.25f;
    // The screen area, in pixels, in which the flat picture may move.
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
    engine::Ref<engine::GameObject> realItem;
    engine::Ref<engine::GameObject> floatingItem;
    bool beingDragged = false;
    engine::Ref<engine::Camera> UICamera;
    float floatingPosZ = 0.0f;
    engine::Ref<ScreenTouch> st;
    engine::Ref<Viewport> vm;
    engine::Ref<GoalManager> gm;
    PuzzleHooks* sm = nullptr;  // on "Game Manager", which lives as long as the shelf
    engine::Ref<engine::AudioSource> asrc;

    void ChangeItemCount(int amount) override;
    void SetMaxItemCount(int amount) { maxItemCount = amount; }
    void SetItemCountColor(engine::Color col);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    // The slot's own parts: its image and the child "Item Count Text".
    void Awake() override;
    // The stage's parts: "Game Manager", "UI Camera", "Item Floating Canvas".
    void Start() override;

private:
    // A new item from the template with its drag picture, or an exception with nothing left behind.
    void MakeDraggedItem();
    void FollowPointer(engine::Vector2 p);
    void PlayClip(const std::shared_ptr<engine::AudioClip>& clip);
    void ShowCount();
    // The item's size-1 look on the slot, so the player sees what the slot gives.
    void ShowItemPicture();
    void ShowGrowthMark(float slotSide, ItemScalingType scaling);

    TouchLock lock_;
    FrameRateRaise dragRate_;                                // the drag of a new item
    std::vector<engine::Ref<engine::Image>> pictureImages_;  // dimmed with the count
};

}  // namespace game
