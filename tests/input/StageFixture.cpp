/*
 * Plays a scene as a player would: pointer actions become events in the engine's input feed, and
 * the harness then runs the frames that consume them. Load comes first, since the points to press
 * and the game state to check are both looked up by object name in the loaded scene. Press, MoveTo
 * and Release are the base for taps, drags and selection, and share the last mouse position; Pinch
 * feeds its own touch events.
 */
#include "tests/input/StageFixture.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/autoplay/StagePoints.h"
#include "game/puzzle/GridGeometry.h"
#include "game/registry/ComponentRegistry.h"
#include "game/shelf/ItemShelf.h"
#include "game/stage/Stage102Manager.h"

namespace game::testing {

using K = engine::InputEvent::Kind;

// Types and screen size are set before the scene loads, so that loading and the first two frames
// already see them.
void StageTest::Load(const std::string& scene, int screenWidth, int screenHeight) {
    RegisterGameTypes();
    engine::Screen::width = screenWidth;
    engine::Screen::height = screenHeight;
    h.LoadScene(scene);
    h.Step(2);
}

void StageTest::ReadScript() {
    auto tapIfActive = [this](const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        if (go)
            Tap(ScreenPointOfRectCentre(*go->transform()));
        return go != nullptr;
    };
    // Long enough for a boot sequence before the script.
    for (int guard = 0;
         guard < 3000 && (!touch().isTouchEnabled || engine::GameObject::Find("Script Overlay Panel"));
         ++guard) {
        // The overlay panel goes first; guide buttons are tried only without it, and a plain frame
        // passes when neither is there. A tap takes two frames, so the guard of 3000 counts
        // passes, not frames.
        if (engine::GameObject::Find("Script Overlay Panel"))
            tapIfActive("Script Panel");
        else if (!tapIfActive("GUIDE_NEXT_BTN") && !tapIfActive("GUIDE_DONE_BTN"))
            h.Step();
    }
    // A fatal assertion leaves only this helper; the calling test runs on.
    ASSERT_TRUE(touch().isTouchEnabled) << "the opening script did not give touch back";
}

void StageTest::FirstDropGuideSeen() {
    if (auto* tutorial = h.Require("Game Manager").GetComponent<Stage102Manager>())
        tutorial->isFirstDropped = false;
}

void StageTest::Press(engine::Vector2 at) {
    mouse_ = at;
    engine::Input::Feed({K::MOUSE_DOWN, 0, at});
    h.Step();
}

void StageTest::MoveTo(engine::Vector2 to) {
    mouse_ = to;
    engine::Input::Feed({K::MOUSE_MOVE, 0, to});
    h.Step();
}

void StageTest::Release() {
    // The up event carries a position too, so it reuses that of the last Press or MoveTo.
    engine::Input::Feed({K::MOUSE_UP, 0, mouse_});
    h.Step();
}

void StageTest::Tap(engine::Vector2 at) {
    Press(at);
    Release();
}

void StageTest::Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
    Press(from);
    // Counting from 1 skips a repeat of the press point and ends on `to`: 8 steps from x = 0 to 80
    // move to 10, 20, ... 80.
    for (int i = 1; i <= steps; ++i)
        MoveTo(engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    Release();
}

void StageTest::Pinch(engine::Vector2 a, engine::Vector2 b, engine::Vector2 b2, int steps) {
    // Both downs are fed before the step, so the two fingers land in the same frame.
    engine::Input::Feed({K::TOUCH_DOWN, 0, a});
    engine::Input::Feed({K::TOUCH_DOWN, 1, b});
    h.Step();
    for (int i = 1; i <= steps; ++i) {
        engine::Input::Feed(
            {K::TOUCH_MOVE, 1,
             engine::Vector2::Lerp(b, b2, static_cast<float>(i) / static_cast<float>(steps))});
        h.Step();
    }
    engine::Input::Feed({K::TOUCH_UP, 0, a});
    engine::Input::Feed({K::TOUCH_UP, 1, b2});
    h.Step(2);
}

engine::Vector2 StageTest::InWorld(int worldNum, engine::Vector2 local) const {
    return ScreenPointInWorld(worldNum, local);
}

engine::Vector2 StageTest::SlotPoint(int index) const {
    return ScreenPointOfRectCentre(*slot(index).transform());
}

engine::Vector2 StageTest::HandlePoint(const std::string& name) const {
    return ScreenPointOfUI(*h.Require(name).transform());
}

void StageTest::DragFromSlot(int index, engine::Vector2 to, int steps) {
    Drag(SlotPoint(index), to, steps);
}

void StageTest::Select(Item& item) {
    // The point is worked out afresh for each try, as the frames of the previous tap may have
    // changed what is on screen.
    for (int attempt = 0; attempt < 6; ++attempt) {
        auto at = ScreenPointOnItem(item);
        ASSERT_TRUE(at) << item.itemName << " has no hit area on its rectangle";
        Tap(*at);
        if (touch().curSelectedItem.get() == item.gameObject())
            return;
    }
    FAIL() << "taps on " << item.itemName << " never selected it";
}

ScreenTouch& StageTest::touch() const {
    return *h.Require("Game Manager").GetComponent<ScreenTouch>();
}

Viewport& StageTest::viewports() const {
    return *h.Require("Game Manager").GetComponent<Viewport>();
}

GoalManager& StageTest::goals() const {
    return *h.Require("Game Manager").GetComponent<GoalManager>();
}

ItemOnShelf& StageTest::slot(int index) const {
    auto& shelf = *h.Require("Item Shelf").GetComponent<ItemShelf>();
    // at() throws on a bad index; a negative one becomes huge in the cast and throws as well.
    return *shelf.itemOnShelfList.at(static_cast<size_t>(index));
}

// Keeps the order of the world's children and leaves out items no longer alive.
std::vector<Item*> StageTest::ItemsIn(int worldNum) const {
    std::vector<Item*> items;
    for (engine::Transform* child : h.Require(WorldObjectName(worldNum)).transform()->children()) {
        if (Item* item = child->gameObject()->GetComponent<Item>(); item && child->gameObject()->alive())
            items.push_back(item);
    }
    return items;
}

Item& StageTest::OnlyItemIn(int worldNum) const {
    auto items = ItemsIn(worldNum);
    // Throws because gtest's fatal assertions need a void function, and this one must return a
    // reference.
    if (items.size() != 1)
        throw std::runtime_error(WorldObjectName(worldNum) + " holds " + std::to_string(items.size()) +
                                 " items");
    return *items[0];
}

}  // namespace game::testing
