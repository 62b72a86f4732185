#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/common/FrameRateRequests.h"
#include "game/common/SceneNames.h"
#include "game/midnight/MidnightEvent.h"
#include "game/midnight/MidnightTexts.h"
#include "game/records/StageInfo.h"
#include "game/ui/Dialog.h"
#include "game/ui/DialogStack.h"

namespace engine {
// Only declared here because the header holds it through a Ref; a source file that uses its
// members has to include the full type.
class ParticleSystem;
}

namespace game {

class Achievement;

// Runs a midnight scene: its phrases (zoom-in texts or wipeable panels), then its word groups one
// shelf at a time, then the day panel, the unlock of the next stage and the next scene.
class MidnightManager : public engine::Behaviour, public DialogScene {
public:
    static constexpr const char* OBJECT_NAME = MIDNIGHT_MANAGER;
    // Shares the parser's constant, so the prefix that is looked for in the text files and the one
    // named here cannot drift apart.
    static constexpr const char* TRIGGER = MIDNIGHT_TRIGGER;

    std::string zoomInTextFile;
    std::string interactableTextFile;
    std::string nextScene;
    engine::Ref<engine::ParticleSystem> mist;
    std::shared_ptr<engine::Prefab> zoomInTextPrefab;
    std::shared_ptr<engine::Prefab> interactableTextPrefab;
    std::shared_ptr<engine::Prefab> wipeableTextPrefab;
    engine::Color mistBrightColor = engine::Color::white();
    engine::Color mistDarkColor = engine::Color::white();
    std::vector<std::shared_ptr<engine::Prefab>> shelfPrefabArray;
    engine::Ref<engine::Canvas> midnightCanvas;
    float interactableTextGap = 1.5f;
    engine::Ref<engine::AudioSource> bgmASRC;
    engine::Ref<engine::AudioSource> darkenASRC;
    engine::Ref<engine::AudioSource> brightenASRC;
    engine::Ref<engine::AudioSource> accepetedASRC;
    engine::Ref<engine::AudioSource> wrongASRC;  // a complete arrangement in no accepted order
    engine::Ref<engine::AudioSource> buttonASRC;
    engine::Ref<engine::AudioSource> hangerASRC;
    std::shared_ptr<engine::AudioClip> hangerOnSound;
    std::shared_ptr<engine::AudioClip> hangerOffSound;
    bool isWipeable = false;
    bool wipingSuccess = true;
    bool arrangingSuccess = true;
    engine::Ref<MidnightEvent> midnightEvent;
    engine::Ref<engine::GameObject> midnightButtonCanvas;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Button> skipButton;

    // The manager of the scene object "Midnight Manager", or null when there is none.
    static MidnightManager* Find();

    void Reflect(engine::FieldVisitor& v) override;

    void ChangeHomePanelStatus(bool open);
    // The back key opens and closes the home dialog until the day panel shows.
    void OnBackKey() override;
    void CloseHomePanel(bool makeSound);
    void OnHomeClicked(float changeSceneDelay);
    void OnSkipClicked(float changeSceneDelay);
    void LoadNextScene();
    void ActivateDayPanel();
    void StartInteractableText();
    void NextInteractableText();

    void OnZoomInTextDestroyed();
    void InteractableTextAllCorrect();
    void PlayAcceptedASRC();
    void PlayWrongASRC();
    engine::Vector2 GetRelativePosition(engine::Vector2 originalPos) const;

    std::vector<ZoomInTextInfo> LoadZoomInText() const;
    std::vector<InteractableTextGroup> LoadInteractableText() const;

    // What the scene is doing, for its tests and the autoplay.
    int zoomInTextCount() const { return zoomInTextCount_; }
    int interactableTextCount() const { return interactableTextCount_; }
    // Returns a reference into the manager, not a copy: it is valid only while the manager lives,
    // and it shows later changes to the list.
    const std::vector<InteractableTextGroup>& interactableTextGroupList() const {
        return interactableTextGroupList_;
    }
    bool isHomePanelActive() const { return isHomePanelActive_; }
    bool homeEnabled() const { return homeEnabled_; }
    bool isNextStageUnlocked() const { return isNextStageUnlocked_; }

protected:
    void Start() override;

private:
    engine::Coroutine ActivateAfter(engine::Ref<engine::GameObject> target, float delay,
                                    MidnightEventTrigger trigger, bool isTrigger);
    void SetMood(engine::Color mistColor, const char* cameraTrigger, engine::AudioSource* sound,
                 float soundDelay);
    void ShowNodeAt(engine::GameObject& node, engine::Vector2 fraction) const;
    void LockButtons();
    void UnlockNextStage();

    engine::Ref<engine::Animator> midnightCameraAnim_;
    engine::Ref<engine::GameObject> dayPanel_;
    engine::Ref<engine::GameObject> homePanel_;
    engine::Ref<Dialog> homeDialog_;
    engine::Ref<engine::Button> homeOkButton_;
    std::vector<InteractableTextGroup> interactableTextGroupList_;
    StageInfo nextStageInfo_;
    bool isNextStageUnlocked_ = false;
    engine::Ref<Achievement> achievement_;
    bool isHomePanelActive_ = false;
    bool homeEnabled_ = true;
    int zoomInTextCount_ = 0;
    int interactableTextCount_ = 0;
    float oldPlaneDistance_ = 0.0f;
    FrameRateRaise sceneRate_;  // from the scene start to the day panel
};

}  // namespace game
