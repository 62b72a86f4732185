#pragma once

namespace engine {

void RegisterPhysics3DTypes();

}  // namespace engine
