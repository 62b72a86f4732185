/*
 * Holds small components whose actions are registered by name in Reflect: switching or closing a
 * panel page, turning the blur on and off, and loading the scene named in a text. Closing a page
 * gives touch and buttons back through the game manager object, while LoadingCanvas works through
 * the StageManager it looks up in Start. The classes share no state with each other.
 */
#include "game/stage/StagePanelButtons.h"

#include <exception>

#include "engine/scene/SceneManager.h"
#include "game/common/SceneNames.h"
#include "game/input/SceneLookup.h"
#include "game/input/ScreenTouch.h"
#include "game/presentation/UICameraManager.h"
#include "game/stage/StageManager.h"

namespace game {

void SwitchPanelButton::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("nextPanel", nextPanel);
    v.Method("SwitchPanel", [this] { SwitchPanel(nextPanel); });
    v.Method("DeactivePanel", [this] { DeactivePanel(); });
}

void SwitchPanelButton::SwitchPanel(engine::GameObject* next) {
    if (next)
        next->SetActive(true);
    // The page is the button's parent, so the button has to sit directly under the page it closes.
    if (engine::Transform* page = transform()->parent())
        page->gameObject()->SetActive(false);
}

void SwitchPanelButton::DeactivePanel() {
    if (engine::Transform* page = transform()->parent())
        page->gameObject()->SetActive(false);
    engine::GameObject& gm = RequireObject(GAME_MANAGER, *this);
    if (auto* st = gm.GetComponent<ScreenTouch>())
        st->isTouchEnabled = true;
    // This also sets canOpenHomePanel, so with touch back on the back key can open the home panel
    // again.
    if (auto* sm = gm.GetComponent<StageManager>())
        sm->SetButtonInteractable(true);
    if (engine::GameObject* cam = engine::GameObject::Find(UI_CAMERA))
        if (auto* cm = cam->GetComponent<UICameraManager>())
            cm->DisableBlur();
}

void LoadingCanvas::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v.Method("ActiveBlur", [this] { ActiveBlur(); });
    v.Method("DeactiveBlur", [this] { DeactiveBlur(); });
}

void LoadingCanvas::Start() {
    sm_ = &RequireOn<StageManager>(GAME_MANAGER, *this);
}

void LoadingCanvas::ActiveBlur() {
    // Until Start has set sm_, the call does nothing.
    if (StageManager* sm = sm_)
        sm->ChangeBlurState(true);
}

void LoadingCanvas::DeactiveBlur() {
    if (StageManager* sm = sm_)
        sm->ChangeBlurState(false);
}

void TransportButton::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("targetStage", targetStage);
    v("logArea", logArea);
    v.Method("OnTransportClicked", [this] { OnTransportClicked(); });
}

void TransportButton::OnTransportClicked() {
    // An exception from the load is swallowed here, so the log text is written whether or not the
    // load worked.
    if (engine::Text* target = targetStage) {
        try {
            engine::SceneManager::LoadScene(target->text());
        } catch (const std::exception&) {
            // The line below says it may have failed; a wrong name is the developer's to see.
        }
    }
    if (engine::Text* log = logArea)
        log->SetText(TRIED_TEXT);
}

}  // namespace game
