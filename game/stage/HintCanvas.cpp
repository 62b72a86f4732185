/*
 * Runs the two pages of the hint dialog and hands each choice to HintButtonManager. The first page
 * shows the wait and the hints left, its OK button leads to the second, and a world button there
 * calls UseHint. The manager sets `hbm` and has the label texts stored before it writes any
 * numbers, since each line is rebuilt from its stored label.
 */
#include "game/stage/HintCanvas.h"

#include "engine/render/Camera.h"
#include "game/common/SceneNames.h"
#include "game/common/TimeTexts.h"
#include "game/stage/HintButtonManager.h"

namespace game {

namespace {
engine::AudioSource* SourceOf(const char* objectName) {
    engine::GameObject* go = engine::GameObject::Find(objectName);
    return go ? go->GetComponent<engine::AudioSource>() : nullptr;
}

void SetLine(const TextWrapper& line, std::string text) {
    if (engine::Text* t = line.target)
        t->SetText(std::move(text));
}
}  // namespace

void HintCanvas::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("hintPanel", hintPanel);
    v("hintSelPanel", hintSelPanel);
    v("hintPanelCancelBtn", hintPanelCancelBtn);
    v("hintPanelOKBtn", hintPanelOKBtn);
    v("hintTopBtn", hintTopBtn);
    v("hintLeftBtn", hintLeftBtn);
    v("hintFrontBtn", hintFrontBtn);
    v("hintSelPanelCancelBtn", hintSelPanelCancelBtn);
    v("hintPanelTimeText", hintPanelTimeText);
    v("hintPanelNumText", hintPanelNumText);
    v("hintUITextList", hintUITextList);
    v("canvas", canvas);
    v.Method("OnApplyClicked", [this] { OnApplyClicked(); });
}

// A missing button is skipped and a missing sound leaves the action silent. The listener keeps its
// own reference to the source because it outlives this call. soundFirst sets whether the sound
// starts before the action, as for the OK and world buttons, or after it, as for the cancel
// buttons.
void HintCanvas::Wire(engine::Button* button, std::function<void()> action, engine::AudioSource* sound,
                      bool soundFirst) {
    if (!button)
        return;
    engine::Ref<engine::AudioSource> s = sound;
    button->onClick.AddListener([action = std::move(action), s, soundFirst] {
        if (soundFirst && s)
            s->Play();
        action();
        if (!soundFirst && s)
            s->Play();
    });
}

void HintCanvas::Start() {
    // A second run would add every listener again, and one tap on a world button would then spend
    // two hints.
    if (wired_)
        return;
    wired_ = true;
    UIOpenASRC = SourceOf("UI Open ASRC");
    UICloseASRC = SourceOf("UI Close ASRC");
    if (engine::GameObject* gm = engine::GameObject::Find(GAME_MANAGER))
        UITM = gm->GetComponent<UITextManager>();
    // Reads hbm at the tap, not now, so the buttons can be wired before the manager has set it.
    auto close = [this] {
        if (HintButtonManager* m = hbm)
            m->OnHintOverlayPanelClicked();
    };
    Wire(hintPanelCancelBtn, close, UICloseASRC, false);
    Wire(hintSelPanelCancelBtn, close, UICloseASRC, false);
    Wire(
        hintPanelOKBtn, [this] { OnHintPanelOKBtnClicked(); }, UIOpenASRC, true);
    // The numbers 0, 1 and 2 are the manager's slots for the top, left and front views.
    Wire(
        hintTopBtn, [this] { OnViewportSelBtnClicked(0); }, UIOpenASRC, true);
    Wire(
        hintLeftBtn, [this] { OnViewportSelBtnClicked(1); }, UIOpenASRC, true);
    Wire(
        hintFrontBtn, [this] { OnViewportSelBtnClicked(2); }, UIOpenASRC, true);
}

// Each opening starts on the first page, even if the dialog was last closed on the second. The
// world buttons are refreshed only here, which picks up worlds matched or revealed since.
void HintCanvas::OnEnable() {
    if (engine::GameObject* page = hintPanel)
        page->SetActive(true);
    if (engine::GameObject* page = hintSelPanel)
        page->SetActive(false);
    // InitializeText and UpdateViewportSelBtn use hbm without a test, so they must wait until the
    // manager has set it.
    if (hbm) {
        InitializeText();
        UpdateViewportSelBtn();
    }
}

// Rewrites the time each frame, but only while the first page is visible. When the manager's timer
// stops, the dash is written once and the cleared flag ends the updates; later openings get the
// dash from InitializeText.
void HintCanvas::LateUpdate() {
    HintButtonManager* m = hbm;
    engine::GameObject* page = hintPanel;
    if (!m || !page || !page->activeInHierarchy() || !shouldUpdateTimeLeft)
        return;
    if (m->isTimerGoing) {
        UpdateLeftTime();
    } else {
        shouldUpdateTimeLeft = false;
        AbortUpdatingLeftTime();
    }
}

void HintCanvas::InitializeText() {
    if (shouldUpdateTimeLeft)
        UpdateLeftTime();
    else
        AbortUpdatingLeftTime();
    UpdateLeftHintNum(hbm->GetLeftHintNum());
}

void HintCanvas::UpdateLeftTime() {
    SetLine(hintPanelTimeText, hintPanelTimeStr + ": " + MinSecText(hbm ? hbm->GetLeftTime() : 0.0f));
}

void HintCanvas::AbortUpdatingLeftTime() {
    SetLine(hintPanelTimeText, hintPanelTimeStr + ": -");
}

// With the stored label "Hints" and 2 left, the line reads "Hints: 2".
void HintCanvas::UpdateLeftHintNum(int newHintNum) {
    SetLine(hintPanelNumText, hintPanelNumStr + ": " + std::to_string(newHintNum));
}

void HintCanvas::UpdateHintPanelOKBtnStatus(bool interactable) {
    if (engine::Button* ok = hintPanelOKBtn)
        ok->SetInteractable(interactable);
}

void HintCanvas::UpdateViewportSelBtn() {
    const std::array<bool, 3> on = hbm->GetHintBtnInteractable();
    const std::array<engine::Button*, 3> buttons{hintTopBtn, hintLeftBtn, hintFrontBtn};
    for (size_t i = 0; i < 3; ++i)
        if (buttons[i])
            buttons[i]->SetInteractable(on[i]);
}

// Must run while the lines still hold bare labels. Read after an update, "Hints: 2" would become
// the label and the next line would read "Hints: 2: 1".
void HintCanvas::StoreTranslatedText() {
    if (engine::Text* t = hintPanelTimeText.target)
        hintPanelTimeStr = t->text();
    if (engine::Text* t = hintPanelNumText.target)
        hintPanelNumStr = t->text();
}

// Only turns the page; no hint is spent until a world is chosen, so cancelling there costs
// nothing.
void HintCanvas::OnHintPanelOKBtnClicked() {
    if (engine::GameObject* page = hintPanel)
        page->SetActive(false);
    if (engine::GameObject* page = hintSelPanel)
        page->SetActive(true);
}

void HintCanvas::OnViewportSelBtnClicked(int viewport) {
    if (HintButtonManager* m = hbm)
        m->UseHint(viewport);
}

// Points the canvas at the UI camera, then adds the dialog's texts to the text manager's list.
// UITM is found in Start, so a call before that sets the camera and stops.
void HintCanvas::OnApplyClicked() {
    if (engine::Canvas* c = canvas)
        if (engine::GameObject* cam = engine::GameObject::Find(UI_CAMERA))
            c->worldCamera = cam->GetComponent<engine::Camera>();
    UITextManager* uitm = UITM;
    if (!uitm)
        return;
    uitm->basicUITextList.insert(uitm->basicUITextList.end(), hintUITextList.begin(), hintUITextList.end());
    uitm->basicUITextList.push_back(hintPanelTimeText);
    uitm->basicUITextList.push_back(hintPanelNumText);
}

}  // namespace game
