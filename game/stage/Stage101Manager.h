#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/stage/Stage102Manager.h"

namespace game {

// The first stage boots the game's screen: its parts blink into view one after another while boot
// texts type into the script panel with beeps, a new message blinks, and the story starts. Then it
// runs as stage 102, the two guides only locking touch and buttons.
class Stage101Manager : public Stage102Manager {
public:
    engine::Ref<engine::GameObject> b_item_shelf;
    engine::Ref<engine::GameObject> b_home;
    engine::Ref<engine::GameObject> b_settings;
    engine::Ref<engine::GameObject> b_day;
    engine::Ref<engine::GameObject> b_stage;
    engine::Ref<engine::GameObject> b_script_panel;
    engine::Ref<engine::GameObject> b_viewport_panel;
    engine::Ref<engine::GameObject> b_viewport_center;
    engine::Ref<engine::GameObject> b_cam1;
    engine::Ref<engine::GameObject> b_cam2;
    engine::Ref<engine::GameObject> b_cam3;
    engine::Ref<engine::GameObject> b_cam4;
    engine::Ref<engine::Animator> loadingAnim;
    std::shared_ptr<engine::AudioClip> unlockSequenceClip;
    std::shared_ptr<engine::AudioClip> doubleBeepClip;
    std::shared_ptr<engine::AudioClip> doubleBeepGrantedClip;
    engine::Ref<engine::AudioSource> stage101ASRC;

    // One blink-on sequence of the boot, no sound and no glitch.
    struct BootBlink {
        int eventIndex;
        engine::Ref<engine::GameObject> Stage101Manager::*target;
        float delay;
        int count;
        float visibleTime;
        float hiddenTime;
    };
    static const std::array<BootBlink, 12> BOOT_BLINKS;
    // The boot texts, typed with their leading space and followed by runs of PROGRESS_MARK.
    static inline const std::string INITIALIZING_TEXT = " INITIALIZING SYSTEM";
    static inline const std::string LOADING_TEXT = " LOADING SUBJECT STATUS";
    static inline const std::string UPDATING_TEXT = " UPDATING CONFIGURATION";
    static inline const std::string MESSAGE_TEXT = " ------------ NEW MESSAGE AVAILABLE ------------";
    static constexpr char PROGRESS_MARK = '>';

    void AfterGameObjectBlinked(int eventIndex) override;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void LockForGuide() override;

private:
    engine::Coroutine IntroText();
    engine::Coroutine Type(std::string text, float gap);
    // Appends `marks` progress marks to `text`, one a click; gapAfter(n) is the wait after mark n (1-based).
    engine::Coroutine Progress(std::string text, int marks, float (*gapAfter)(int));
    void ShowBootText(const std::string& text, bool click);
    // Plays a clip on "Stage101 ASRC": the unlock sound and the beeps.
    void PlayOnStageSource(const std::shared_ptr<engine::AudioClip>& clip);

    FrameRateRaise bootRaise_;
};

}  // namespace game
