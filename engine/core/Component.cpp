/*
 * Resolves a component's transform and log name through the object that holds it, falling back to
 * null or "<detached>" without one.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

std::string Component::DebugName() const {
    std::string where = gameObject_ ? gameObject_->path() : std::string("<detached>");
    return where + " (" + TypeName(typeid(*this)) + ")";
}

}  // namespace engine
