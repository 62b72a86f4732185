#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

// The achievement view of the local game services, drawn by the game: the nineteen achievements
// with their names and descriptions in the chosen language ("Achievement_Text"), unlocked ones
// with their date. Made from "prefabs/Achievement View", a dialog above the scene's own; the close
// button or the back key ends it.
class AchievementView : public engine::Behaviour {
public:
    static inline const std::string ACHIEVEMENT_TEXT_FILE_NAME = "Achievement_Text";

    engine::Ref<engine::GameObject> rows;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Button> closeButton;
    std::shared_ptr<engine::Prefab> rowTemplate;
    engine::Color unlockedColor = engine::Color::white();
    engine::Color lockedColor = engine::Color::white();

    // `unlocked`: identifier → unlock time in Unix seconds.
    static AchievementView* Show(const std::map<std::string, int64_t>& unlocked);

    void Reflect(engine::FieldVisitor& v) override;

private:
    void Fill(const std::map<std::string, int64_t>& unlocked);
};

}  // namespace game
