#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/render/BlurEffect.h"

namespace game {

enum class LastDayEffectMode { Linear = 0, Square = 1, Cosine = 2 };

// Blurs the view as the camera turns toward a chosen direction around the vertical axis (and, if
// asked, the opposite one).
class LastDayCameraManager : public engine::Behaviour {
public:
    float targetAngle = 0.0f;
    float width = 22.5f;
    bool affectBothSides = false;
    LastDayEffectMode effectMode = LastDayEffectMode::Linear;
    engine::Ref<engine::BlurEffect> blurOpt;
    float blurSizeMultiplier = 8.0f;
    float blurIterMultiplier = 5.0f;

    void Reflect(engine::FieldVisitor& v) override;
    float GetEffectAmount() const;

protected:
    void Update() override;

private:
    float Falloff(float d) const;
};

}  // namespace game

template <>
struct engine::EnumNames<game::LastDayEffectMode> {
    static constexpr std::array<std::string_view, 3> names{"Linear", "Square", "Cosine"};
};
