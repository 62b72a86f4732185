#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/stage/ScriptedStageManager.h"

namespace game {

// A tutorial stage with two guides: the first after the story, the second after the first drop
// that qualifies (any drop here).
class Stage102Manager : public ScriptedStageManager {
public:
    std::string scriptFileName;
    engine::Ref<engine::GameObject> firstGuidePanel;
    engine::Ref<engine::GameObject> secondGuidePanel;
    engine::Ref<engine::Text> scriptText;
    bool isFirstDropped = true;

    void AfterGoalAchieved() override;
    void AfterLastLineReached(std::string scriptFile) override;
    void AfterLastLineDisplayed(std::string scriptFile) override;
    // Runs before the drop's goal check: when that drop also wins the stage, the guide it asked
    // for is not opened (the goal panel wins).
    void AfterItemDropped(Item* item) override;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    // Whether a drop may open the second guide.
    virtual bool OpensSecondGuide(const Item& item) const;
    // The lock while the story ends and before a guide: buttons, touch and the images under them.
    virtual void LockForGuide();
};

}  // namespace game
