/*
 * Enters the 2D collider types in the type registry under fixed name strings; changing a string
 * changes the name that scene files must use.
 */
#include "engine/physics2d/RegisterPhysics2DTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"

namespace engine {

void RegisterPhysics2DTypes() {
    TypeRegistry::Register<BoxCollider2D>("BoxCollider2D");
    TypeRegistry::Register<CircleCollider2D>("CircleCollider2D");
    TypeRegistry::Register<PolygonCollider2D>("PolygonCollider2D");
}

}  // namespace engine
