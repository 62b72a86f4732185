#include "game/input/OverviewPeek.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/SceneNames.h"
#include "game/input/SceneLookup.h"

namespace game {

namespace {
// The solid's 10-unit cube stands on world 1's floor, centred on its origin.
constexpr float CUBE_HALF = 5.0f;
constexpr float GRID_GAP = 0.01f;  // keeps the grid behind a face on the cube's side
}  // namespace

void OverviewPeek::Start() {
    camera_ = GetComponent<engine::Camera>();
    if (!camera_)
        ThrowMissingComponent(gameObject()->name, "Camera", *this);
}

void OverviewPeek::Begin(int worldNum) {
    if (!camera_ || worldNum < 2 || worldNum > 4)
        return;
    engine::Transform* t = transform();
    if (!rest_)
        rest_ = Pose{t->localPosition(), t->localRotation(), camera_->orthographic(),
                     camera_->orthographicSize()};
    held_ = true;
    shownSince_ = engine::Time::unscaledTime;
    // In world 1's own units; its goal views: x right and z up from above, the front on the right
    // from the left, x right and y up from the front.
    const engine::Vector3 middle{0.0f, CUBE_HALF, 0.0f};
    engine::Vector3 from, up = engine::Vector3::up();
    if (worldNum == 2) {
        from = {0.0f, peekDistance, 0.0f};
        up = {0.0f, 0.0f, 1.0f};
    } else if (worldNum == 3) {
        from = middle + engine::Vector3{-peekDistance, 0.0f, 0.0f};
    } else {
        from = middle + engine::Vector3{0.0f, 0.0f, -peekDistance};
    }
    const engine::Vector3 looked = worldNum == 2 ? engine::Vector3{} : middle;
    if (engine::GameObject* grid = peekGrid) {
        // On the far side of the cube, a hair out, facing the camera.
        engine::Transform* g = grid->transform();
        if (worldNum == 2) {
            g->SetLocalPosition({0.0f, -GRID_GAP, 0.0f});
            g->SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
        } else if (worldNum == 3) {
            g->SetLocalPosition({CUBE_HALF + GRID_GAP, CUBE_HALF, 0.0f});
            g->SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
        } else {
            g->SetLocalPosition({0.0f, CUBE_HALF, CUBE_HALF + GRID_GAP});
            g->SetLocalRotation(engine::Quaternion::identity());
        }
        grid->SetActive(true);
    }
    SeeThrough(true);
    engine::Transform* world = t->parent();
    t->SetLocalPosition(from);
    t->LookAt(world ? world->TransformPoint(looked) : looked, up);
    camera_->SetOrthographic(true);
    // The cube fits the quadrant's shorter side, as in a goal view.
    const engine::Rect r = camera_->rect();
    const float aspect = r.height > 0.0f ? r.width / r.height : 1.0f;
    camera_->SetOrthographicSize(peekSize / std::min(1.0f, aspect));
}

void OverviewPeek::End() {
    held_ = false;
}

void OverviewPeek::LateUpdate() {
    if (rest_ && !held_ && engine::Time::unscaledTime - shownSince_ >= minSeconds)
        Restore();
}

void OverviewPeek::Restore() {
    engine::Transform* t = transform();
    t->SetLocalPosition(rest_->localPosition);
    t->SetLocalRotation(rest_->localRotation);
    camera_->SetOrthographic(rest_->orthographic);
    camera_->SetOrthographicSize(rest_->orthographicSize);
    if (engine::GameObject* grid = peekGrid)
        grid->SetActive(false);
    SeeThrough(false);
    rest_.reset();
}

// The solids this camera draws, wherever they stand in the scene.
void OverviewPeek::SeeThrough(bool on) {
    if (on && !unitLines_)
        unitLines_ = engine::GameObject::Find(UNIT_LINES);
    if (engine::GameObject* units = unitLines_)
        units->SetActive(!on);
    for (engine::Renderer* r : engine::Renderer::enabledRenderers()) {
        auto* mesh = dynamic_cast<engine::MeshRenderer*>(r);
        if (mesh && camera_->DrawsLayer(mesh->gameObject()->layer()))
            mesh->SetSeeThrough(on);
    }
}

void OverviewPeek::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("peekDistance", peekDistance);
    v("peekSize", peekSize);
    v("minSeconds", minSeconds);
    v("peekGrid", peekGrid);
}

}  // namespace game
