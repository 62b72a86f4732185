#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/DialogStack.h"

namespace game {

class Achievement;

// The ending on "Ending Manager": after the in-game part (the in-game camera's animation calls
// StartCutScene1) it plays the first cut-scene, the credits and the second cut-scene, each one's
// timeline reporting its end through OnTimelineEnd, then goes home. From the first cut-scene on
// the player can skip ahead a part at a time or leave through the home dialog.
//
// Whichever way the scene is left (the natural end, skipping past the last part, the home
// dialog), the ending is recorded once: the fade-out near the end records it, and leaving records
// it when that has not happened yet. A skipped ending reports no achievement.
class EndingManager : public engine::Behaviour, public DialogScene {
public:
    engine::Ref<engine::GameObject> inGame;
    engine::Ref<engine::GameObject> cutSceneHead;
    engine::Ref<engine::GameObject> cutScene1;
    engine::Ref<engine::GameObject> cutScene2;
    engine::Ref<engine::GameObject> endingCredits;
    engine::Ref<engine::GameObject> subtitlesObj1;
    engine::Ref<engine::GameObject> subtitlesObj2;
    engine::Ref<engine::Animator> whitePanelAnim;
    engine::Ref<engine::GameObject> homeButton;
    engine::Ref<engine::GameObject> skipButton;
    engine::Ref<engine::GameObject> homePanel;
    engine::Ref<engine::AudioSource> buttonASRC;
    engine::Ref<engine::PlayableDirector> cutscene1Director;
    engine::Ref<Achievement> achievement;

    int lastIndex = 0;  // the last part that ended: 1 first cut-scene, 2 credits, 3 second cut-scene
    bool cutsceneStarted = false;
    bool isHomePanelActive = false;
    bool homeButtonClicked = false;
    bool applicationQuit = false;
    bool skipUsed = false;
    bool resultSaved = false;

    void StartCutScene1();
    // A part's timeline ended. Only the part after the last one that ended moves the ending on:
    // a timeline stopped by its part being hidden reports an end that has already been handled.
    void OnTimelineEnd(int index);
    // Leaves for the main scene, recording the ending first if nothing has yet: at once at the
    // natural end (`isFinished`), through the loading cover from the home dialog.
    void OnHomeButtonClicked(bool isFinished);
    void OnSkipButtonClicked();
    // Records the ending (once a scene): "ENDING_PLAYED", a cleared record with zero counts, the
    // achievement unless skipped, the change stamp and the cloud.
    void SaveEndingResult();
    void ChangeHomePanelStatus(bool open);
    void CloseHomePanel(bool makeSound);
    // After the first cut-scene has started the back key opens and closes the home dialog.
    void OnBackKey() override;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnApplicationQuit() override;

private:
    void PrepareSubtitleFont();
};

}  // namespace game
