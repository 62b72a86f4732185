#pragma once

#include "engine/core/Object.h"

namespace engine {

// Orders objects as they were created: the stable order of registries of enabled components.
struct CreationOrder {
    bool operator()(const Object* a, const Object* b) const { return a->instanceId() < b->instanceId(); }
};

}  // namespace engine
