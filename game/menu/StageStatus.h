#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "game/menu/StageCompletionStatus.h"

namespace game {

class MainMenuManager;
class StageSelectionList;
class SwipeDetection;
struct StageEntryView;

// One entry of a stage list: title, lock state, badges and score line. A tap starts its stage, or on
// a locked entry says which stage opens it; a press released anywhere else is the end of a swipe.
class StageStatus : public engine::Behaviour,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
public:
    bool interactable = false;
    engine::Ref<engine::GameObject> unlockedImage;
    engine::Ref<engine::GameObject> completedImage;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> score;
    engine::Ref<engine::Animator> anim;
    engine::Color titleEnabledColor = engine::Color::white();
    engine::Color titleDisabledColor{0.45f, 0.45f, 0.45f, 1.0f};
    StageCompletionStatus curStatus = StageCompletionStatus::LOCKED;
    engine::Ref<MainMenuManager> manager;
    engine::Ref<StageSelectionList> stageSelList;
    engine::Ref<SwipeDetection> swipeDetection;
    engine::Ref<engine::AudioSource> UIDoneASRC;
    std::string stageName;
    std::string targetStageName;
    bool isHovering = false;
    std::string lockedBehindTitleKey;  // see StageEntryView

    // A story day opens with its midnight stage; where the build has none yet, with the entry's own.
    void SetStageName(const std::string& name, bool startsWithMidnightEvent, int day);
    void SetStageStatus(StageCompletionStatus status, const std::string& scoreText);
    // Puts a worked-out entry on screen: names, title key, state and score.
    void Show(const StageEntryView& view, int day, bool story);

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SayWhyLocked() const;
};

}  // namespace game
