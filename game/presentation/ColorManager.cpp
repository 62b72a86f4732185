/*
 * Spreads one theme's colours over a stage by looking up its objects by name and passing them to
 * the paint helpers. ChangeColor starts with the game manager's components, which receive colours
 * for their own use, then paints the stage's fixed parts, and last the goal panel and dialogs
 * below the canvas group. The object and child names are the only link to the scene, so renaming
 * one there means changing it here too.
 */
#include "game/presentation/ColorManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/common/SceneNames.h"
#include "game/presentation/ThemeColorTargets.h"
#include "game/presentation/ThemePaint.h"
#include "game/puzzle/GoalManager.h"

namespace game {

using engine::Color;
using engine::GameObject;
using paint::Child;

namespace {
// Works on a copy, so the theme's own colour keeps its alpha when a fainter shade is derived from
// it.
Color WithAlpha(Color c, float a) {
    c.a = a;
    return c;
}
}  // namespace

void ColorManager::ChangeColor() {
    PaintGameManager();

    // Each child of the panel takes the main colour whatever its name, so a child added in the
    // scene needs no entry here.
    if (GameObject* panel = GameObject::Find(VIEWPORT_PANEL)) {
        for (engine::Transform* child : panel->transform()->children())
            paint::Graphic(child->gameObject(), mainColor);
    }
    for (const char* button : {"Home Button", "Setting Button", HINT_BUTTON}) {
        paint::Image(GameObject::Find(button), mainColor);
    }
    // The day text is the one element here whose colour role depends on isRQ: the extra content
    // borrows the pressed-button colour for it.
    paint::Text(GameObject::Find("Text Day"), isRQ ? homeButtonPressedColor : mainColor);
    paint::Text(GameObject::FindWithTag("STAGE TITLE"), mainColor);
    paint::Image(GameObject::Find("Viewport Center Image"), mainColor);

    // The shelf is the dark backing and its slots stand out in the main colour, each with its own
    // count text.
    if (GameObject* shelf = GameObject::Find(ITEM_SHELF)) {
        paint::Image(shelf, darkColor);
        for (engine::Transform* slot : shelf->transform()->children()) {
            paint::Image(slot->gameObject(), mainColor);
            paint::Text(Child(slot->gameObject(), "Item Count Text"), mainColor);
        }
    }
    paint::Image(GameObject::Find("Backlight Top"), mainColor);
    paint::Image(GameObject::Find("Backlight Bottom"), mainColor);
    paint::Image(GameObject::Find("Background Panel"), backgroundColor);

    if (GameObject* script = GameObject::Find(SCRIPT_PANEL)) {
        paint::Image(script, darkColor);
        paint::Text(Child(script, "Script Text"), mainColor);
    }

    // Both helpers take a reference, so they may only be called once the group is known to exist.
    if (GameObject* group = GameObject::Find("Canvas Group")) {
        PaintGoalPanel(*group);
        PaintDialogs(*group);
    }
}

void ColorManager::PaintGameManager() const {
    GameObject* gm = GameObject::Find(GAME_MANAGER);
    if (!gm)
        return;
    // Each component is optional and checked separately, so a manager that lacks one still hands
    // its colours to the others.
    if (auto* goals = gm->GetComponent<GoalManager>()) {
        // The alpha is given in 255ths: 40 is about 0.16 for the extra content and 60 about 0.24
        // otherwise, so an achieved cell is only tinted. The direction colour below, at 200, is
        // about 0.78.
        goals->achievedGridColor = WithAlpha(mainColor, (isRQ ? 40.0f : 60.0f) / 255.0f);
        goals->achievedItemColor = mainColor;
        goals->achievedDirectionColor = WithAlpha(mainColor, 200.0f / 255.0f);
    }
    if (auto* script = gm->GetComponent<ScriptColorTarget>())
        script->SetScriptColor(mainColor);
    if (auto* hints = gm->GetComponent<HintColorTarget>())
        hints->SetHintColor(darkColor);
}

void ColorManager::PaintGoalPanel(GameObject& group) const {
    GameObject* goal = Child(&group, "Goal Canvas/Goal Overlay Panel/Goal Panel");
    if (!Child(&group, "Goal Canvas"))
        return;
    paint::Image(goal, goalPanelColor);
    // The home button has its own colour; the rest of the goal panel shares goalPanelColor, down
    // to the new-record text, which is a child of the success text.
    GameObject* home = Child(goal, "Home Button");
    paint::Image(home, homePanelColor);
    paint::FirstChildText(home, homePanelColor);
    GameObject* next = Child(goal, "Next Scene Button");
    paint::Image(next, goalPanelColor);
    paint::FirstChildText(next, goalPanelColor);
    paint::Text(Child(goal, "SUCCESS_TEXT"), goalPanelColor);
    paint::Text(Child(goal, "SUCCESS_TEXT/NEW_RECORD_TEXT"), goalPanelColor);
}

void ColorManager::PaintDialogs(GameObject& group) const {
    // One block serves all the dialog buttons. Normal and highlighted are the same colour, so only
    // a press changes the look; the disabled colour is a half-transparent grey that doesn't follow
    // the theme.
    engine::ColorBlock colors;
    colors.normalColor = homePanelColor;
    colors.highlightedColor = homePanelColor;
    colors.pressedColor = homeButtonPressedColor;
    colors.disabledColor = {200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
    colors.colorMultiplier = 1.0f;
    colors.fadeDuration = 0.1f;

    // Each dialog is guarded on its own, so a scene without one still gets the others painted.
    if (GameObject* home = Child(&group, "Home Canvas/Home Panel")) {
        paint::Image(home, homePanelColor);
        paint::ButtonColors(Child(home, "HOME_PANEL_OK_BTN"), colors);
    }
    if (GameObject* setting = Child(&group, "Setting Canvas/Setting Panel")) {
        paint::Image(setting, homePanelColor);
        paint::ButtonColors(Child(setting, "SETTING_PANEL_RESTART_MISSION_BTN"), colors);
    }
    // The guard is on the canvas, not on a panel, because two sibling panels below it are painted
    // here.
    if (Child(&group, "Hint Canvas")) {
        GameObject* hint = Child(&group, "Hint Canvas/Hint Panel");
        paint::Image(hint, homePanelColor);
        paint::ButtonColors(Child(hint, "HINT_PANEL_OK_BTN"), colors);
        paint::Text(Child(hint, "HINT_PANEL_TIME_TEXT"), homePanelColor);
        paint::Text(Child(hint, "HINT_PANEL_NUM_TEXT"), homePanelColor);
        GameObject* selection = Child(&group, "Hint Canvas/Hint Selection Panel");
        paint::Image(selection, homePanelColor);
        GameObject* lines = Child(selection, "Hint Viewport Selection");
        paint::Image(Child(lines, "Horizontal Line"), homePanelColor);
        paint::Image(Child(lines, "Vertical Line"), homePanelColor);
        for (const char* button : {"Hint Top Button", "Hint Left Button", "Hint Front Button"}) {
            paint::ButtonColors(Child(lines, button), colors);
        }
    }
    // Unlike the dialogs above, the loading panel uses the main colour. Its cube is coloured as a
    // sprite, not as a UI image.
    if (GameObject* loading = Child(&group, "Loading Canvas/Loading Overlay Panel/Loading Panel")) {
        paint::Image(loading, mainColor);
        paint::SpriteColor(Child(loading, "Loading Cube"), mainColor);
        paint::Text(Child(loading, "LOADING_PANEL_TEXT"), mainColor);
    }
}

void ColorManager::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("mainColor", mainColor);
    v("darkColor", darkColor);
    v("homePanelColor", homePanelColor);
    v("homeButtonPressedColor", homeButtonPressedColor);
    v("goalPanelColor", goalPanelColor);
    v("backgroundColor", backgroundColor);
    v("isRQ", isRQ);
    v.Method("ChangeColor", [this] { ChangeColor(); });
}

}  // namespace game
