/*
 * Resolves scene objects and world cameras by name for components that wire themselves up. The
 * Require functions turn an absence into a std::runtime_error that carries the caller's debug
 * name, while FindWorldCamera reports it as null and is the lookup beneath RequireWorldCamera.
 */
#include "game/input/SceneLookup.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/puzzle/GridGeometry.h"

namespace game {

engine::GameObject& RequireObject(std::string_view name, const engine::Component& who) {
    engine::GameObject* go = engine::GameObject::Find(name);
    if (!go) {
        throw std::runtime_error(who.DebugName() + ": the scene has no active object \"" + std::string(name) +
                                 "\"; add it to the stage scene");
    }
    return *go;
}

void ThrowMissingComponent(std::string_view name, std::string_view type, const engine::Component& who) {
    throw std::runtime_error(who.DebugName() + ": the scene object \"" + std::string(name) + "\" has no " +
                             std::string(type) + "; add one to it in the stage scene");
}

// The world object, its child "Camera" and the Camera component are looked up in turn, and a
// failure at one step skips the rest, so null can mean that one of the three is absent.
engine::Camera* FindWorldCamera(int worldNum) {
    engine::GameObject* world = engine::GameObject::Find(WorldObjectName(worldNum));
    engine::Transform* cam = world ? world->transform()->Find("Camera") : nullptr;
    return cam ? cam->gameObject()->GetComponent<engine::Camera>() : nullptr;
}

engine::Camera& RequireWorldCamera(int worldNum, const engine::Component& who) {
    engine::Camera* cam = FindWorldCamera(worldNum);
    if (!cam) {
        throw std::runtime_error(who.DebugName() + ": \"" + WorldObjectName(worldNum) +
                                 "\" needs a child \"Camera\" with a Camera; add it to the stage scene");
    }
    return *cam;
}

}  // namespace game
