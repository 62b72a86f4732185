/*
 * Plays the boot sequence on top of the stage 102 flow. Start launches two independent timelines:
 * the blinks of BOOT_BLINKS, which report back through AfterGameObjectBlinked, and the IntroText
 * coroutine, which types the boot texts and finally starts the story script. Nothing synchronises
 * the two, so their match rests on the delays alone. From the story on, the inherited script and
 * drop callbacks take over, with LockForGuide replaced.
 */
#include "game/stage/Stage101Manager.h"

#include "engine/core/GameObject.h"
#include "game/common/SceneObjects.h"
#include "game/input/ScreenTouch.h"
#include "game/presentation/ImageEffectManager.h"
#include "game/stage/ScriptManager.h"

namespace game {

namespace {
using M = Stage101Manager;
// The indexes whose end the boot reacts to.
constexpr int SCRIPT_PANEL_SHOWN = 1;
// These numbers must match the eventIndex of the b_stage and b_cam4 rows in BOOT_BLINKS. They
// identify a sequence and do not give its order: 10 is due at 3.8 s, 8 only at 10.5 s.
constexpr int STAGE_LABEL_SHOWN = 8;
constexpr int LAST_CAMERA_SHOWN = 10;
// The boot's frame rate falls a second after its last label is shown.
constexpr float LOWER_FRAMERATE_DELAY = 1.0f;
}  // namespace

// Each row reads event index, target, start delay, blink count, visible time, hidden time, with
// the times in seconds. Rows may share an index when nothing reacts to its end, as the first three
// cameras do with 3; b_cam4 has its own because its end starts the random glitches.
const std::array<M::BootBlink, 12> M::BOOT_BLINKS{{
    {1, &M::b_script_panel, 0.0f, 4, 0.1f, 0.1f},
    {2, &M::b_viewport_panel, 1.8f, 3, 0.075f, 0.05f},
    {2, &M::b_viewport_center, 1.8f, 3, 0.075f, 0.05f},
    {3, &M::b_cam1, 2.3f, 3, 0.03f, 0.03f},
    {3, &M::b_cam2, 2.8f, 3, 0.03f, 0.03f},
    {3, &M::b_cam3, 3.3f, 3, 0.03f, 0.03f},
    {10, &M::b_cam4, 3.8f, 3, 0.03f, 0.03f},
    {4, &M::b_item_shelf, 3.8f, 4, 0.1f, 0.075f},
    {5, &M::b_home, 7.0f, 3, 0.1f, 0.05f},
    {6, &M::b_settings, 7.3f, 3, 0.1f, 0.05f},
    {7, &M::b_day, 10.0f, 3, 0.1f, 0.1f},
    {8, &M::b_stage, 10.5f, 3, 0.15f, 0.1f},
}};

void Stage101Manager::Reflect(engine::FieldVisitor& v) {
    Stage102Manager::Reflect(v);
    v("b_item_shelf", b_item_shelf);
    v("b_home", b_home);
    v("b_settings", b_settings);
    v("b_day", b_day);
    v("b_stage", b_stage);
    v("b_script_panel", b_script_panel);
    v("b_viewport_panel", b_viewport_panel);
    v("b_viewport_center", b_viewport_center);
    v("b_cam1", b_cam1);
    v("b_cam2", b_cam2);
    v("b_cam3", b_cam3);
    v("b_cam4", b_cam4);
    v("loadingAnim", loadingAnim);
    v("unlockSequenceClip", unlockSequenceClip);
    v("doubleBeepClip", doubleBeepClip);
    v("doubleBeepGrantedClip", doubleBeepGrantedClip);
}

// Does not call Stage102Manager::Start, which would show the story script at once; here IntroText
// shows it after the boot texts.
void Stage101Manager::Start() {
    BeginStage();
    // Has to precede PlayOnStageSource below, which stays silent while this reference is empty.
    stage101ASRC = FindOn<engine::AudioSource>("Stage101 ASRC");
    bootRaise_.Raise(FramerateMode::BALANCED);
    if (engine::Animator* anim = loadingAnim)
        anim->gameObject()->SetActive(true);
    LockStage();
    PlayOnStageSource(unlockSequenceClip);
    for (const BootBlink& b : BOOT_BLINKS)
        BlinkObjectAndTurnOn(b.eventIndex, this->*b.target, b.delay, b.count, b.visibleTime, b.hiddenTime,
                             nullptr, false);
    StartCoroutine(IntroText());
}

// Reached through the virtual calls in Stage102Manager, at the end of the story and before the
// second guide. Unlike the inherited version it does not go through LockStage.
void Stage101Manager::LockForGuide() {
    if (ScreenTouch* st = screenTouch)
        st->isTouchEnabled = false;
    SetButtonInteractable(false);
}

// Indexes of the table other than 1, 8 and 10 end without a reaction.
void Stage101Manager::AfterGameObjectBlinked(int eventIndex) {
    if (eventIndex == SCRIPT_PANEL_SHOWN) {
        LightGlitch();
    } else if (eventIndex == STAGE_LABEL_SHOWN) {
        if (engine::Animator* anim = loadingAnim)
            anim->SetTrigger("close");
        LightGlitch();
        // Counterpart of the Raise in Start and the only place in this class that lowers it, so
        // the b_stage row must keep reporting index 8.
        bootRaise_.Lower(LOWER_FRAMERATE_DELAY);
    } else if (eventIndex == LAST_CAMERA_SHOWN) {
        LightGlitch();
        if (auto* effects = GetComponent<ImageEffectManager>())
            effects->StartRandomGlitchOnAllUICM();
    }
}

void Stage101Manager::PlayOnStageSource(const std::shared_ptr<engine::AudioClip>& clip) {
    engine::AudioSource* asrc = stage101ASRC;
    if (!asrc || !clip)
        return;
    asrc->clip = clip;
    asrc->Play();
}

// The click does not depend on the text: with no scriptText set, the panel sound still plays when
// `click` is true.
void Stage101Manager::ShowBootText(const std::string& text, bool click) {
    if (engine::Text* t = scriptText)
        t->SetText(text);
    if (!click)
        return;
    if (ScriptManager* sm = GetComponent<ScriptManager>())
        if (engine::AudioSource* asrc = sm->scriptPanelAudioSource)
            asrc->Play();
}

// `text` is taken by value so that the coroutine owns its copy across the waits. The text grows by
// one byte per step, so a multi-byte character would be cut in the middle; an empty text shows
// nothing and returns without waiting.
engine::Coroutine Stage101Manager::Type(std::string text, float gap) {
    for (size_t n = 1; n <= text.size(); ++n) {
        ShowBootText(text.substr(0, n), true);
        co_await engine::WaitForSeconds(gap);
    }
}

// gapAfter is a plain function pointer, so the lambdas passed in cannot capture anything.
engine::Coroutine Stage101Manager::Progress(std::string text, int marks, float (*gapAfter)(int)) {
    std::string run;
    for (int n = 1; n <= marks; ++n) {
        run += PROGRESS_MARK;
        ShowBootText(text + " " + run, true);
        co_await engine::WaitForSeconds(gapAfter(n));
    }
}

// The boot texts are shown in white with the panel's own alpha, and the remembered colour returns
// before the message is typed. scriptText is read again after each wait instead of keeping the
// first pointer across a suspension.
engine::Coroutine Stage101Manager::IntroText() {
    engine::Text* text = scriptText;
    const engine::Color remembered = text ? text->color() : engine::Color::white();
    co_await engine::WaitForSeconds(1);
    if (engine::Text* t = scriptText)
        t->SetColor(engine::Color{1, 1, 1, remembered.a});

    // Type leaves the full text on the panel, and Progress gets the same text again because it
    // rewrites the whole line with each mark. The 20 characters here take nominally 20 x 0.007 =
    // 0.14 s, and the 27 marks 0.27 s.
    co_await Type(INITIALIZING_TEXT, 0.007f);
    co_await engine::WaitForSeconds(0.3f);
    co_await Progress(INITIALIZING_TEXT, 27, [](int) { return 0.01f; });
    PlayOnStageSource(doubleBeepClip);
    co_await engine::WaitForSeconds(0.35f);

    co_await Type(LOADING_TEXT, 0.005f);
    co_await engine::WaitForSeconds(0.35f);
    co_await Progress(LOADING_TEXT, 24, [](int) { return 0.02f; });
    PlayOnStageSource(doubleBeepClip);
    co_await engine::WaitForSeconds(0.3f);

    co_await Type(UPDATING_TEXT, 0.01f);
    // Marks 1 to 10 take 0.1 s together, 11 to 19 take 1.8 s and 20 to 24 take 2.5 s, 4.4 s in
    // all.
    co_await engine::WaitForSeconds(0.25f);
    // The last marks come slowly, as if the configuration were heavy.
    co_await Progress(UPDATING_TEXT, 24, [](int n) { return n <= 10 ? 0.01f : n <= 19 ? 0.2f : 0.5f; });
    PlayOnStageSource(doubleBeepClip);
    co_await engine::WaitForSeconds(1.5f);

    if (engine::Text* t = scriptText)
        t->SetColor(remembered);
    co_await Type(MESSAGE_TEXT, 0.001f);
    co_await engine::WaitForSeconds(0.1f);

    PlayOnStageSource(doubleBeepGrantedClip);
    ShowBootText("", false);
    co_await engine::WaitForSeconds(0.1f);
    // Even steps show the message and odd ones blank it. With seven steps it is shown at 0, 2, 4
    // and 6, so the blinking ends with the message visible; an even count would end on an empty
    // panel.
    for (int step = 0; step < 7; ++step) {
        ShowBootText(step % 2 == 0 ? MESSAGE_TEXT : "", false);
        co_await engine::WaitForSeconds(0.1f);
    }
    co_await engine::WaitForSeconds(1.5f);
    Scripts().StartDisplayingScript(scriptFileName, false, false);
}

}  // namespace game
