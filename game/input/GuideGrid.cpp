/*
 * Finds the sibling camera once at start, then copies its heading to the grid each frame while
 * isRotated is set.
 */
#include "game/input/GuideGrid.h"

#include <stdexcept>

#include "engine/core/GameObject.h"

namespace game {

void GuideGrid::Start() {
    engine::Transform* parent = transform()->parent();
    camTrans = parent ? parent->Find("Camera") : nullptr;
    if (!camTrans)
        throw std::runtime_error(DebugName() + ": needs a sibling object \"Camera\" to turn with");
}

void GuideGrid::Update() {
    if (!isRotated)
        return;
    // The -90 about x lays the grid flat; only the camera's y angle is followed, so a heading of
    // 30 gives 210.
    transform()->SetLocalEulerAngles({-90.0f, camTrans->localEulerAngles().y + 180.0f, 0.0f});
}

void GuideGrid::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("isRotated", isRotated);
}

}  // namespace game
