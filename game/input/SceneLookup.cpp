/*
 * Finds a world's camera through the world object's name and its child "Camera", in one form that
 * returns null when a step fails and one that throws.
 */
#include "game/input/SceneLookup.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/puzzle/GridGeometry.h"

namespace game {

engine::Camera* FindWorldCamera(int worldNum) {
    engine::GameObject* world = engine::GameObject::Find(WorldObjectName(worldNum));
    engine::Transform* cam = world ? world->transform()->Find("Camera") : nullptr;
    return cam ? cam->gameObject()->GetComponent<engine::Camera>() : nullptr;
}

// The message names the asking component and the world, and is the same whether the world, the
// child or its Camera is absent.
engine::Camera& RequireWorldCamera(int worldNum, const engine::Component& who) {
    engine::Camera* cam = FindWorldCamera(worldNum);
    if (!cam) {
        throw std::runtime_error(who.DebugName() + ": \"" + WorldObjectName(worldNum) +
                                 "\" needs a child \"Camera\" with a Camera; add it to the stage scene");
    }
    return *cam;
}

}  // namespace game
