#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "game/common/SceneObjects.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

// The camera of the object "Camera" under "World" + worldNum; throws when either is missing.
engine::Camera& RequireWorldCamera(int worldNum, const engine::Component& who);

// The same, or null when the world or its camera is absent.
engine::Camera* FindWorldCamera(int worldNum);

}  // namespace game
