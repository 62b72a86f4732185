/*
 * Tests how dialogs share one stack: which stays open, which gets the back key, and when touch is
 * locked and a shade shown. Each row of a table runs on a newly built world, acts on the dialogs
 * by name, and states the result expected afterwards. Dialogs closed by the stack go through a
 * callback of their owner, where the fixture counts the close and can run a further action, so a
 * row can also tell who closed what.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/registry/ComponentRegistry.h"
#include "game/ui/Dialog.h"
#include "game/ui/DialogStack.h"
#include "tests/support/EngineHarness.h"

namespace game {
namespace {

using engine::testing::EngineHarness;
using engine::testing::FixturesDir;

// The scene's controller: counts the back-key releases left to it and holds the touch lock.
class SceneController : public engine::Behaviour, public DialogScene {
public:
    int backKeys = 0;
    bool touchLocked = false;
    void OnBackKey() override { ++backKeys; }
    void LockTouch(bool locked) override { touchLocked = locked; }
};

// Four dialogs as the game has them: A and B over one shade (the menu's), C over its own and
// leaving the back key to the scene (a guide, the rate dialog), K a run-wide view above them all.
// Each closes through its owner, which counts the closes.
class DialogStackTest : public ::testing::Test {
public:
    // Called once for each row, since all rows share one fixture object. Left-over entries in
    // onClose or closes would carry one row's actions and counts into the next.
    void Build() {
        RegisterGameTypes();
        h.Restart();
        dialogs.clear();
        closes.clear();
        onClose.clear();
        h.LoadScene("Empty");
        scene = engine::GameObject::Create("Scene Controller")->AddComponent<SceneController>();
        // The stack needs its scene before a dialog opens: touch locks and unclaimed back keys go
        // there.
        DialogStack::Get().SetScene(*scene);
        sharedShade = Shade("Shared Shade");
        Add("A", sharedShade);
        Add("B", sharedShade);
        Add("C", Shade("C Shade"))->closesOnBackKey = false;
        Dialog* k = Add("K", nullptr);
        // K has no shade and does not lock touch, so a row that ends with K alone open expects
        // both false.
        k->locksTouch = false;
        engine::DontDestroyOnLoad(k->gameObject());
    }

    engine::GameObject* Shade(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<DialogShade>();
        // Starts hidden, so a shade seen active was shown by an opening dialog.
        go->SetActive(false);
        return go;
    }
    Dialog* Add(const std::string& name, engine::GameObject* shade) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetActive(false);
        Dialog* dialog = go->AddComponent<Dialog>();
        dialog->shade = shade;
        dialog->blur = false;
        // The callback has to call Close itself. The count rises first and onClose runs last, so a
        // dialog opened from there finds this one already closed. A direct Close from a row does
        // not pass through here and is not counted.
        dialog->CloseThrough(*scene, [this, name, dialog] {
            ++closes[name];
            dialog->Close();
            if (onClose[name])
                onClose[name]();
        });
        dialogs[name] = dialog;
        return dialog;
    }
    // Press and release get a frame each, so the game sees a full key stroke.
    void BackKey() {
        engine::Input::Feed({engine::InputEvent::Kind::KEY_DOWN, 0, {}, engine::KeyCode::ESCAPE});
        h.Step();
        engine::Input::Feed({engine::InputEvent::Kind::KEY_UP, 0, {}, engine::KeyCode::ESCAPE});
        h.Step();
    }
    // Calls the handler directly, with no hit test, so a hidden shade can be tapped too.
    void TapShade(engine::GameObject* shade) {
        engine::PointerEventData tap;
        shade->GetComponent<DialogShade>()->OnPointerClick(tap);
    }
    // The open dialogs by name, bottom to top as the stack holds them.
    std::string Open() {
        // Names come in the fixed order A, B, C, K whatever order they were opened in; Top tells
        // which one is above.
        std::string open;
        for (const char* name : {"A", "B", "C", "K"})
            if (Dialog* dialog = dialogs[name]; dialog && dialog->IsOpen())
                open += name;
        return open;
    }
    std::string Top() {
        Dialog* top = DialogStack::Get().Top();
        return top ? top->gameObject()->name : "";
    }

    EngineHarness h{FixturesDir() / "content"};
    SceneController* scene = nullptr;
    engine::GameObject* sharedShade = nullptr;
    // A Ref reads as null once its dialog is destroyed, which Open relies on after a row destroys
    // C.
    std::map<std::string, engine::Ref<Dialog>> dialogs;
    std::map<std::string, int> closes;
    std::map<std::string, std::function<void()>> onClose;
};

TEST_F(DialogStackTest, OneDialogPerSceneAndTheBackKeyGoesToTheTopOne) {
    struct Case {
        const char* what;
        // Gets the fixture as an argument, so that a row needs no capture. Access through this
        // base reference is why the fixture's members are public.
        std::function<void(DialogStackTest&)> run;
        const char* open;  // the open dialogs afterwards
        const char* top;
        int sceneBackKeys;
        bool touchLocked;
        // Looks at the shade of A and B only; C has its own, so rows that end with C open expect
        // false.
        bool shadeShown;
    };
    auto open = [](const char* name) { return [name](DialogStackTest& t) { t.dialogs[name]->Open(); }; };
    const std::vector<Case> cases = {
        {"open one", open("A"), "A", "A", 0, true, true},
        {"open it twice",
         [](auto& t) {
             t.dialogs["A"]->Open();
             t.dialogs["A"]->Open();
         },
         "A", "A", 0, true, true},
        {"open another: the first closes through its owner",
         [](auto& t) {
             t.dialogs["A"]->Open();
             t.dialogs["B"]->Open();
             // B shares the shade with A, so it must still be shown after A has closed.
             EXPECT_EQ(t.closes["A"], 1);
         },
         "B", "B", 0, true, true},
        {"the back key closes the top one",
         [](auto& t) {
             t.dialogs["A"]->Open();
             t.BackKey();
         },
         "", "", 0, false, false},
        {"the back key with no dialog goes to the scene", [](auto& t) { t.BackKey(); }, "", "", 1, false,
         false},
        {"a dialog that leaves the back key to the scene stays",
         [](auto& t) {
             t.dialogs["C"]->Open();
             t.BackKey();
         },
         "C", "C", 1, true, false},
        {"a tap on a shared shade closes the dialog open over it",
         [](auto& t) {
             t.dialogs["A"]->Open();
             t.dialogs["B"]->Open();
             t.TapShade(t.sharedShade);
             // A was closed when B opened, so the tap has to reach B, the one now open over the
             // shade.
             EXPECT_EQ(t.closes["B"], 1);
         },
         "", "", 0, false, false},
        {"a tap on a shade with nothing open over it does nothing",
         [](auto& t) {
             t.dialogs["C"]->Open();
             t.TapShade(t.sharedShade);
         },
         "C", "C", 0, true, false},
        {"a dialog whose close opens another while a third opens: one stays open",
         [](auto& t) {
             // Opening B closes A, whose callback opens C in the middle of B's opening. B must
             // still end up alone, so C has to be closed again.
             t.onClose["A"] = [&t] { t.dialogs["C"]->Open(); };
             t.dialogs["A"]->Open();
             t.dialogs["B"]->Open();
         },
         "B", "B", 0, true, true},
        {"a dialog closed under another leaves the top one open",
         [](auto& t) {
             t.dialogs["K"]->Open();
             t.dialogs["A"]->Open();
             // A closes itself while K lies above it; taking it out of the middle must leave K on
             // top and free the touch lock.
             t.dialogs["A"]->Close();
         },
         "K", "K", 0, false, false},
        {"a run-wide view stays above the scene's dialog opened after it and takes the back key first",
         [](auto& t) {
             t.dialogs["K"]->Open();
             t.dialogs["A"]->Open();
             // K was opened first and is still on top. The back key closes it alone, leaving A
             // with its lock and shade.
             EXPECT_EQ(t.Top(), "K");
             t.BackKey();
         },
         "A", "A", 0, true, true},
        {"a destroyed dialog is forgotten",
         [](auto& t) {
             t.dialogs["C"]->Open();
             engine::DestroyImmediate(t.dialogs["C"]->gameObject());
             // With the destroyed dialog gone from the stack, the key finds none open and goes to
             // the scene, hence the count of 1.
             t.BackKey();
         },
         "", "", 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build();
        c.run(*this);
        EXPECT_EQ(Open(), c.open);
        EXPECT_EQ(Top(), c.top);
        EXPECT_EQ(scene->backKeys, c.sceneBackKeys);
        EXPECT_EQ(scene->touchLocked, c.touchLocked);
        EXPECT_EQ(sharedShade->activeSelf(), c.shadeShown);
    }
}

}  // namespace
}  // namespace game
