/*
 * Enters the 3D box and body types in the type registry, under strings equal to their class names.
 */
#include "engine/physics3d/RegisterPhysics3DTypes.h"
#include "engine/core/GameObject.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"

namespace engine {

void RegisterPhysics3DTypes() {
    TypeRegistry::Register<BoxCollider>("BoxCollider");
    TypeRegistry::Register<Rigidbody>("Rigidbody");
}

}  // namespace engine
