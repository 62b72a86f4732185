#include "game/shelf/ItemOnShelf.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "game/common/SceneNames.h"
#include "game/input/SceneLookup.h"
#include "game/input/ScreenTouch.h"
#include "game/input/Viewport.h"
#include "game/puzzle/GoalManager.h"
#include "game/puzzle/Item.h"
#include "game/puzzle/ItemFile.h"
#include "game/shelf/SlotPicture.h"

namespace game {

namespace {
constexpr float DRAG_AREA_MARGIN = 0.01f;  // of the square's width in pixels, kept free at the screen edges

bool IsGoalWorld(int quadrant) {
    return quadrant >= 2 && quadrant <= 4;
}

// The item's own Awake reports a missing or broken item file only to the log, so the slot asks the
// item file reader again to learn whether the copy it made is whole.
void CheckItemFile(const Item& item, const engine::Component& who) {
    try {
        ItemFile::Load(item.itemName);
    } catch (const std::exception& e) {
        throw std::runtime_error(who.DebugName() + ": cannot make the item \"" + item.itemName +
                                 "\": " + e.what());
    }
}

// The picture is centred across the slot and raised above the bottom row, which holds the growth
// mark at the left and the count at the right.
constexpr float PICTURE_SHARE = 0.56f;  // of the slot's side
constexpr float PICTURE_RAISE = 0.11f;  // of the slot's side
constexpr float COMPONENT_SPAN = 1.2f;  // cells a component picture covers (its sprite's margins)
constexpr float MARK_SHARE = 0.26f;     // of the slot's side: the growth mark
constexpr float MARK_INSET = 0.04f;

const engine::Color PICTURE_COLOR{1, 1, 1, 1};

// The colour of what the images on `t` and its ancestors make together, over black. A frame covers
// only its edges, not what lies inside it.
engine::Color BackdropOf(const engine::Transform& t) {
    std::vector<const engine::Image*> images;
    for (const engine::Transform* at = &t; at; at = at->parent()) {
        const auto* image = at->gameObject()->GetComponent<engine::Image>();
        if (image && image->enabled() && image->frameWidth <= 0.0f)
            images.push_back(image);
    }
    engine::Color backdrop{0, 0, 0, 1};
    for (auto it = images.rbegin(); it != images.rend(); ++it) {
        const engine::Color c = (*it)->color();
        backdrop = engine::Color::Lerp(backdrop, {c.r, c.g, c.b, 1.0f}, c.a);
    }
    return backdrop;
}

// The way the template's item grows, as its item component names it; OVERALL when it names none.
ItemScalingType ScalingTypeOf(const engine::Prefab& itemTemplate) {
    for (const auto& component : itemTemplate.root.value("components", nlohmann::json::array())) {
        if (!component.is_object() || !component.contains("scalingType") ||
            !component["scalingType"].is_string())
            continue;
        const std::string type = component["scalingType"].get<std::string>();
        if (type == "HORIZONTAL")
            return ItemScalingType::HORIZONTAL;
        if (type == "VERTICAL")
            return ItemScalingType::VERTICAL;
    }
    return ItemScalingType::OVERALL;
}

// The mark of the direction the template's item grows in.
const char* GrowthMarkOf(ItemScalingType scaling) {
    switch (scaling) {
        case ItemScalingType::HORIZONTAL:
            return "Resize Horizontal";
        case ItemScalingType::VERTICAL:
            return "Resize Vertical";
        case ItemScalingType::OVERALL:
            break;
    }
    return "Resize Rising";
}

// At size 1 an item that grows one way is a square like its overall twin; drawn at this size it
// shows its shape: a bar, an ellipse, a long parallelogram.
constexpr int ONE_WAY_PICTURE_SIZE = 2;

// An item is laid out on the goal grid by its rect; a plain transform has none.
[[noreturn]] void ThrowPlainRoot(const engine::Prefab& item, const engine::Component& who) {
    throw std::runtime_error(who.DebugName() + ": the item template " + item.path +
                             " has a plain transform at its root; an item needs a rectTransform");
}
}  // namespace

void ItemOnShelf::Awake() {
    itemImage = GetComponent<engine::Image>();
    engine::Transform* countText = transform()->Find("Item Count Text");
    if (countText)
        itemCountText = countText->gameObject()->GetComponent<engine::Text>();
    if (!targetItemObject) {
        throw std::runtime_error(DebugName() +
                                 ": targetItemObject is not set; name the item template in the slot");
    }
    if (!itemCountText) {
        throw std::runtime_error(DebugName() +
                                 ": needs a child \"Item Count Text\" with a Text; add it to the slot");
    }
    if (!targetItemObject->root.contains("rectTransform") && !targetItemObject->root.contains("prefab"))
        ThrowPlainRoot(*targetItemObject, *this);
}

void ItemOnShelf::Start() {
    st = &RequireOn<ScreenTouch>(GAME_MANAGER, *this);
    vm = &RequireOn<Viewport>(GAME_MANAGER, *this);
    gm = FindOn<GoalManager>(GAME_MANAGER);
    sm = FindOn<PuzzleHooks>(GAME_MANAGER);
    asrc = GetComponent<engine::AudioSource>();
    SOUND_SELECT = engine::Resources::Load<engine::AudioClip>(SOUND_SELECT_PATH);
    SOUND_UNSELECT = engine::Resources::Load<engine::AudioClip>(SOUND_UNSELECT_PATH);
    SOUND_EMPTY = engine::Resources::Load<engine::AudioClip>(SOUND_EMPTY_PATH);

    const auto screenW = static_cast<float>(engine::Screen::width);
    const auto screenH = static_cast<float>(engine::Screen::height);
    const float m = vm->w * screenW * DRAG_AREA_MARGIN;
    minX = minY = m;
    maxX = screenW - m;
    maxY = screenH - m;
    itemCountText->SetText("x" + std::to_string(itemCount));
    UICamera = &RequireOn<engine::Camera>(UI_CAMERA, *this);
    floatingPosZ = RequireObject(ITEM_FLOATING_CANVAS, *this).transform()->position().z;
    ShowItemPicture();
    // A stage that blinks its shelf in hid the slot before it had a picture: the picture waits
    // hidden with the slot, and the blink shows it with the rest.
    if (itemImage && !itemImage->enabled())
        for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>())
            image->SetEnabled(false);
}

void ItemOnShelf::ShowItemPicture() {
    ItemSizeGrids sizes;
    try {
        sizes = ItemFile::Load(ItemNameOf(*targetItemObject))->WithPictures();
    } catch (const std::exception& e) {
        engine::LogError(DebugName() + ": the slot shows no picture: " + e.what());
        return;
    }
    std::vector<SlotPiece> pieces;
    std::vector<const ItemComponent*> components;
    const ItemScalingType scaling = ScalingTypeOf(*targetItemObject);
    const ItemComponentCoombination& look =
        sizes[scaling == ItemScalingType::OVERALL ? 0 : ONE_WAY_PICTURE_SIZE - 1];
    for (int x = 0; x < GRID_POINTS; ++x) {
        for (int y = 0; y < GRID_POINTS; ++y) {
            for (const ItemComponent& ic : look.ICBPArray(x, y).ICList) {
                std::optional<InkBox> ink =
                    ic.ItemComponentImage ? InkOf(*ic.ItemComponentImage) : std::nullopt;
                if (!ink)
                    continue;
                // In grid units: a component picture's pixel p lies (p - pivot) / 100 from its point.
                const float toUnits = COMPONENT_SPAN / ItemComponent::TEXTURE_SIZE;
                const float inset = ItemComponent::PIVOT * COMPONENT_SPAN;
                pieces.push_back({{static_cast<float>(x) - inset, static_cast<float>(y) - inset},
                                  COMPONENT_SPAN,
                                  {ink->min * toUnits, ink->max * toUnits}});
                components.push_back(&ic);
            }
        }
    }
    if (pieces.empty())
        return;

    const engine::Vector2 slotSize = gameObject()->rectTransform()->rect().size();
    const float side = std::min(slotSize.x, slotSize.y);
    const SlotPictureLayout layout = FitDrawing(pieces, side * PICTURE_SHARE);
    auto* picture = engine::GameObject::Create("Item Picture", engine::GameObject::TransformKind::RECT);
    picture->SetLayer(gameObject()->layer());
    auto* pictureRect = picture->rectTransform();
    pictureRect->SetParent(gameObject()->rectTransform(), false);
    pictureRect->SetAsFirstSibling();  // under the count text
    pictureRect->SetSizeDelta(layout.size);
    pictureRect->SetAnchoredPosition({0.0f, side * PICTURE_RAISE});
    for (size_t i = 0; i < pieces.size(); ++i) {
        engine::GameObject* go = components[i]->CreateImageObject();
        go->SetLayer(picture->layer());
        auto* rect = go->rectTransform();
        rect->SetParent(pictureRect, false);
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({0.0f, 0.0f});
        rect->SetPivot({0.0f, 0.0f});
        rect->SetSizeDelta({layout.side, layout.side});
        rect->SetAnchoredPosition(layout.corners[i]);
        auto* image = go->GetComponent<engine::Image>();
        image->raycastTarget = false;  // the slot itself takes the drag
        pictureImages_.emplace_back(image);
    }
    ShowGrowthMark(side, scaling);
}

// Items that look alike at size 1 differ in how they grow: a small arrow in the slot's lower-left
// corner shows which way.
void ItemOnShelf::ShowGrowthMark(float side, ItemScalingType scaling) {
    const char* mark = GrowthMarkOf(scaling);
    auto sprite = engine::Resources::Load<engine::Sprite>(std::string("Textures/Marks/") + mark);
    if (!sprite) {
        engine::Log(DebugName() + ": no growth mark \"Textures/Marks/" + mark + "\"; run quadview-markgen");
        return;
    }
    auto* go = engine::GameObject::Create("Growth Mark", engine::GameObject::TransformKind::RECT);
    go->SetLayer(gameObject()->layer());
    auto* rect = go->rectTransform();
    rect->SetParent(gameObject()->rectTransform(), false);
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({0.0f, 0.0f});
    rect->SetPivot({0.0f, 0.0f});
    rect->SetSizeDelta({side * MARK_SHARE, side * MARK_SHARE});
    rect->SetAnchoredPosition({side * MARK_INSET, side * MARK_INSET});
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->raycastTarget = false;
    pictureImages_.emplace_back(image);
}

void ItemOnShelf::ShowCount() {
    itemCountText->SetText("x" + std::to_string(itemCount));
    const float alpha = itemCount != 0 ? activatedAlpha : deactivatedAlpha;
    if (itemImage) {
        engine::Color c = itemImage->color();
        c.a = alpha;
        itemImage->SetColor(c);
    }
    // The picture's pieces overlap where their strokes meet: see-through pieces would show brighter
    // dots there, so the picture is dimmed to the opaque colour it would have over the slot.
    const engine::Color behind = BackdropOf(*transform());
    for (const engine::Ref<engine::Image>& image : pictureImages_) {
        if (image)
            image->SetColor(engine::Color::Lerp(behind, PICTURE_COLOR, alpha));
    }
    engine::Color c = itemCountText->color();
    c.a = alpha;
    itemCountText->SetColor(c);
}

void ItemOnShelf::ChangeItemCount(int amount) {
    itemCount += amount;
    ShowCount();
}

void ItemOnShelf::SetItemCountColor(engine::Color col) {
    itemCountText->SetColor(col);
}

void ItemOnShelf::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!asrc)
        return;
    asrc->clip = clip;
    asrc->Play();
}

void ItemOnShelf::OnPointerDown(engine::PointerEventData& eventData) {
    st->OnMouseEvent(eventData.position, false);
    PlayClip(itemCount != 0 ? SOUND_SELECT : SOUND_EMPTY);
}

void ItemOnShelf::OnPointerUp(engine::PointerEventData& eventData) {
    st->OnMouseEvent(eventData.position, true);
}

void ItemOnShelf::OnBeginDrag(engine::PointerEventData& eventData) {
    if (beingDragged || !st->isTouchEnabled || itemCount <= 0)
        return;
    // The item is made first: a copy that fails leaves no lock, frame-rate request or count behind.
    MakeDraggedItem();
    lock_.Take(st, eventData.pointerId);
    dragRate_.Raise(FramerateMode::SMOOTH);
    realItem->SetActive(false);
    floatingItem->SetActive(false);
    ChangeItemCount(-1);
    FollowPointer(eventData.position);
    beingDragged = true;
}

void ItemOnShelf::MakeDraggedItem() {
    engine::GameObject* go = engine::Instantiate(*targetItemObject);
    try {
        if (!go->rectTransform())
            ThrowPlainRoot(*targetItemObject, *this);
        go->name = targetItemObject->root.value("name", go->name);
        Item* item = go->GetComponent<Item>();
        if (!item) {
            throw std::runtime_error(DebugName() + ": the item template " + targetItemObject->path +
                                     " has no item component; add its shape component");
        }
        if (!item->KnowsItemName()) {
            throw std::runtime_error(DebugName() + ": the item template " + targetItemObject->path +
                                     " names the item \"" + item->itemName +
                                     "\", which no hit-area rule of its shape component lists; fix either");
        }
        CheckItemFile(*item, *this);
        item->ParentItemOnShelf = this;
        floatingItem = item->RequestFloatingItem(0);
        realItem = go;
    } catch (...) {
        engine::DestroyImmediate(go);
        if (floatingItem)
            engine::DestroyImmediate(floatingItem.get());
        realItem = floatingItem = nullptr;
        throw;
    }
}

void ItemOnShelf::OnDrag(engine::PointerEventData& eventData) {
    if (beingDragged && lock_.HeldBy(eventData.pointerId) && realItem && floatingItem)
        FollowPointer(eventData.position);
}

void ItemOnShelf::FollowPointer(engine::Vector2 p) {
    const int q = vm->GetQuadrant(p);
    if (!IsGoalWorld(q)) {
        floatingItem->SetActive(true);
        realItem->SetActive(false);
        const engine::Vector2 clamped{std::clamp(p.x, minX, maxX), std::clamp(p.y, minY, maxY)};
        const engine::Vector3 w = UICamera->ScreenToWorldPoint({clamped.x, clamped.y, 0.0f});
        engine::Transform* t = floatingItem->transform();
        t->SetPosition({w.x, w.y, floatingPosZ});
        if (engine::Transform* parent = t->parent())
            t->SetRotation(parent->rotation());
        return;
    }
    floatingItem->SetActive(false);
    realItem->SetActive(true);
    const std::string worldName = WorldObjectName(q);
    engine::Transform* item = realItem->transform();
    engine::Transform* parent = item->parent();
    if (!parent || parent->gameObject()->name != worldName) {
        item->SetParent(RequireObject(worldName, *this).transform(), true);
        const int layer = engine::Layers::NameToLayer(worldName);
        realItem->SetLayer(layer);
        for (engine::Transform* child : item->children()) child->gameObject()->SetLayer(layer);
    }
    engine::Camera* cam = vm->WorldCamera(q);
    const engine::Vector3 w = cam->ScreenToWorldPoint({p.x, p.y, 0.0f});
    const engine::Vector3 origin = item->parent()->position();
    const engine::Vector2 size = realItem->rectTransform()->rect().size();
    const auto g = static_cast<float>(ScreenTouch::GRID_SIZE);
    const float x = std::clamp(w.x, origin.x, origin.x + g - size.x);
    const float y = std::clamp(w.y, origin.y, origin.y + g - size.y);
    // Truncated: the lower-left corner lands on the whole unit at or below the finger.
    item->SetPosition(
        {static_cast<float>(static_cast<int>(x)), static_cast<float>(static_cast<int>(y)), 0.0f});
}

void ItemOnShelf::OnEndDrag(engine::PointerEventData& eventData) {
    // A drag whose begin was refused took no lock, copy or frame-rate request, and ends none.
    if (!beingDragged || !lock_.HeldBy(eventData.pointerId))
        return;
    beingDragged = false;
    lock_.Release();
    engine::Ref<engine::GameObject> item = realItem;
    if (realItem && floatingItem) {
        // The drop is decided where the finger lifts: the item goes there first, so a flick that
        // outran the last drag event never leaves the item behind in another world.
        FollowPointer(eventData.position);
    }
    PlayClip(SOUND_UNSELECT);
    const bool placed = item && IsGoalWorld(vm->GetQuadrant(eventData.position));
    if (floatingItem)
        engine::Destroy(floatingItem.get());
    if (!placed) {
        if (item)
            engine::DestroyImmediate(item.get());
        ChangeItemCount(1);
    }
    realItem = floatingItem = nullptr;
    dragRate_.Lower();
    if (!placed)
        return;
    if (sm)
        sm->AfterItemDropped(item->GetComponent<Item>());
    if (gm)
        gm->CheckGoalAchieved(true, true);
}

void ItemOnShelf::Reflect(engine::FieldVisitor& v) {
    ItemShelfSlot::Reflect(v);
    v("targetItemObject", targetItemObject);
    v("itemCount", itemCount);
    v("maxItemCount", maxItemCount);
}

}  // namespace game
