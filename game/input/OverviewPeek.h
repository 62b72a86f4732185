#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Camera.h"

namespace game {

// Lets the overview look along a goal view's axis for a moment: while a view's label is held (see
// ViewLabel), world 1's camera looks at the solid straight from above, from the left or from the
// front, without perspective and with the 10-unit cube filling the quadrant as the goal view does.
// Behind the solid then stands peekGrid, the goal views' 10 by 10 grid, so that the solid's place
// can be counted as in the goal view. Meanwhile the solid is seen through, as a goal view draws
// it: every edge, the ones behind and inside other parts too, and no unit lines (the grid counts). Let go,
// the camera goes back to the orbit it left, at the soonest after minSeconds, so that a tap shows the view
// too. On world 1's camera.
class OverviewPeek : public engine::Behaviour {
public:
    float peekDistance = 30.0f;  // world units from the cube's middle
    float peekSize = 6.0f;       // the orthographic half height, as the goal views' cameras have it
    float minSeconds = 0.8f;
    engine::Ref<engine::GameObject> peekGrid;  // a grid sprite of world 1, hidden until a peek

    // Looks along the axis of goal world 2 (top), 3 (left) or 4 (front).
    void Begin(int worldNum);
    void End();
    bool peeking() const { return rest_.has_value(); }

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    struct Pose {
        engine::Vector3 localPosition;
        engine::Quaternion localRotation;
        bool orthographic = false;
        float orthographicSize = 0.0f;
    };
    void Restore();
    void SeeThrough(bool on);

    engine::Camera* camera_ = nullptr;
    std::optional<Pose> rest_;                   // the orbit's pose, while peeking
    engine::Ref<engine::GameObject> unitLines_;  // hidden while peeking
    bool held_ = false;
    double shownSince_ = 0.0;
};

}  // namespace game
