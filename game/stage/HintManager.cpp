/*
 * Feeds the lines of a hint file one at a time to the script display. Start finds the display and
 * the touch component on the game manager object and loads the lines; a ShowNextHint call then
 * sends the line at curHintNum as a one-line script.
 */
#include "game/stage/HintManager.h"

#include "game/common/SceneNames.h"
#include "game/input/SceneLookup.h"
#include "game/input/ScreenTouch.h"
#include "game/stage/ScriptFile.h"
#include "game/stage/ScriptManager.h"

namespace game {

void HintManager::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("hintFileName", hintFileName);
    v.Method("ShowNextHint", [this] { ShowNextHint(); });
}

void HintManager::Start() {
    engine::GameObject& gm = RequireObject(GAME_MANAGER, *this);
    scriptManager = gm.GetComponent<ScriptManager>();
    screenTouch = gm.GetComponent<ScreenTouch>();
    // A scene without a hint file name shows no hint lines; one that names a file needs it.
    if (!hintFileName.empty())
        hints = LoadHintFile(hintFileName).value_or(std::vector<std::string>{});
}

void HintManager::ShowNextHint() {
    if (curHintNum >= static_cast<int>(hints.size()))
        return;
    if (ScreenTouch* st = screenTouch)
        st->touchStatusInitialized = true;
    if (ScriptManager* sm = scriptManager) {
        sm->HoldFrameRate(FramerateMode::BALANCED);
        sm->StartDisplayingScript(std::to_string(curHintNum), {hints[static_cast<size_t>(curHintNum)]}, true,
                                  false);
    }
    ++curHintNum;
}

}  // namespace game
