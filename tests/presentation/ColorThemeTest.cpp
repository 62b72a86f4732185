/*
 * Checks that a colour theme repaints the parts of a stage it knows: goal, script and hint
 * colours, panels, item shelf, day text and the home dialog's button. The fixture prepares the
 * stage first and activates the theme object last, because activation itself does the painting and
 * no frame is stepped afterwards. The same checks run with the isRQ flag off and on, which changes
 * the grid's opacity and the day text's colour. A separate case paints a scene that has no game
 * manager.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/ColorManager.h"
#include "game/puzzle/GoalManager.h"
#include "game/registry/ComponentRegistry.h"
#include "game/stage/HintButtonManager.h"
#include "game/stage/ScriptManager.h"
#include "tests/support/EngineHarness.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::testing::EngineHarness;
using engine::testing::SourceDir;

// The five colours all differ, so a part painted with the wrong one of them fails its check.
constexpr Color MAIN{0.9f, 0.8f, 0.1f, 1.0f};
constexpr Color DARK{0.2f, 0.15f, 0.0f, 1.0f};
constexpr Color DIALOG{0.7f, 0.6f, 0.1f, 1.0f};
constexpr Color PRESSED{0.4f, 0.3f, 0.0f, 1.0f};
constexpr Color BACKGROUND{0.05f, 0.04f, 0.0f, 1.0f};

// A null parent leaves the new object at the root of the scene.
GameObject* Under(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name, GameObject::TransformKind::RECT);
    if (parent)
        go->transform()->SetParent(parent->transform(), false);
    return go;
}
// The object must carry an Image, as the component is dereferenced without a check; TextOf asks
// the same for a Text.
Color ImageOf(GameObject* go) {
    return go->GetComponent<engine::Image>()->color();
}
Color TextOf(GameObject* go) {
    return go->GetComponent<engine::Text>()->color();
}

// Stage101 (a goal manager, the viewport panel, the item shelf and the home dialog, shown) with a day
// text and a background panel added; then the theme is switched on.
class ColorTheme : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        RegisterGameTypes();
        h.LoadScene("Stage101");
        day = Under(nullptr, "Text Day");
        day->AddComponent<engine::Text>();
        background = Under(nullptr, "Background Panel");
        background->AddComponent<engine::Image>();
        // Reached through its parent and switched on before the OK button inside it is looked up
        // by name.
        GameObject::Find("Canvas Group")->transform()->Find("Home Canvas")->gameObject()->SetActive(true);
        ok = GameObject::Find("HOME_PANEL_OK_BTN");
        h.Step();

        GameObject* themeObject = GameObject::Create("Color Manager");
        // Kept inactive while the colours are filled in. Adding the component to an active object
        // would let it start with its default colours.
        themeObject->SetActive(false);
        auto* theme = themeObject->AddComponent<ColorManager>();
        theme->mainColor = MAIN;
        theme->darkColor = DARK;
        theme->homePanelColor = DIALOG;
        theme->homeButtonPressedColor = PRESSED;
        theme->backgroundColor = BACKGROUND;
        theme->isRQ = GetParam();
        themeObject->SetActive(true);
    }
    EngineHarness h{SourceDir() / "content", 0.05};
    GameObject* day = nullptr;
    GameObject* background = nullptr;
    GameObject* ok = nullptr;
};

TEST_P(ColorTheme, BecomingActivePaintsTheStageInTheTheme) {
    bool rq = GetParam();
    auto& goals = *GameObject::Find("Game Manager")->GetComponent<GoalManager>();
    EXPECT_EQ(goals.achievedItemColor, MAIN);
    // Only the opacity differs between the variants: 40/255 is about 0.16 with the flag on, 60/255
    // about 0.24 with it off.
    EXPECT_EQ(goals.achievedGridColor, (Color{MAIN.r, MAIN.g, MAIN.b, (rq ? 40.0f : 60.0f) / 255.0f}));
    EXPECT_EQ(goals.achievedDirectionColor, (Color{MAIN.r, MAIN.g, MAIN.b, 200.0f / 255.0f}));
    EXPECT_EQ(GameObject::Find("Game Manager")->GetComponent<ScriptManager>()->scriptColor, MAIN);
    EXPECT_EQ(GameObject::Find("Game Manager")->GetComponent<HintButtonManager>()->hintColor, DARK);

    for (engine::Transform* child : GameObject::Find("Viewport Panel")->transform()->children()) {
        // Children without an Image are passed over; the panel may hold other kinds of objects.
        if (auto* image = child->gameObject()->GetComponent<engine::Image>()) {
            EXPECT_EQ(image->color(), MAIN);
        }
    }
    GameObject* shelf = GameObject::Find("Item Shelf");
    EXPECT_EQ(ImageOf(shelf), DARK);
    // Stops here on an empty shelf, since the next line takes its first child.
    ASSERT_GT(shelf->transform()->childCount(), 0);
    EXPECT_EQ(ImageOf(shelf->transform()->GetChild(0)->gameObject()), MAIN);

    EXPECT_EQ(TextOf(day), rq ? PRESSED : MAIN);
    EXPECT_EQ(ImageOf(background), BACKGROUND);
    EXPECT_EQ(ImageOf(GameObject::Find("Home Panel")), DIALOG);
    const engine::ColorBlock& colors = ok->GetComponent<engine::Button>()->colors();
    EXPECT_EQ(colors.normalColor, DIALOG);
    // Same as the normal colour, so the button changes only when pressed.
    EXPECT_EQ(colors.highlightedColor, DIALOG);
    EXPECT_EQ(colors.pressedColor, PRESSED);
    // A fixed, half-transparent light grey that does not come from the theme.
    EXPECT_EQ(colors.disabledColor,
              (Color{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f}));
}

// The generator turns the flag into a readable test name: true becomes ExtraContent, false Story.
INSTANTIATE_TEST_SUITE_P(Themes, ColorTheme, ::testing::Values(false, true),
                         [](const auto& theme) { return theme.param ? "ExtraContent" : "Story"; });

// Uses its own harness because the fixture would load the full stage. The goal, shelf and dialog
// lookups may find nothing here, and the background must be painted all the same.
TEST(ColorThemeWithoutStage, ASceneWithoutGameManagerStillPaintsWhatItHas) {
    EngineHarness h{SourceDir() / "content", 0.05};
    RegisterGameTypes();
    h.LoadScene("Engine Check");
    GameObject* background = Under(nullptr, "Background Panel");
    background->AddComponent<engine::Image>();
    auto* theme = GameObject::Create("Color Manager")->AddComponent<ColorManager>();
    theme->backgroundColor = BACKGROUND;
    // The component was added to an active object before its colour was set, so the painting is
    // asked for explicitly.
    theme->ChangeColor();
    EXPECT_EQ(ImageOf(background), BACKGROUND);
}

}  // namespace
}  // namespace game
