#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Resource.h"

namespace engine {

// A template of one object hierarchy, read from a JSON file of kind "prefab":
//   {"kind": "prefab", "root": {"name": "Cloud Canvas", "components": [...], "children": [...]}}
class Prefab : public Resource {
public:
    nlohmann::json root;
};

// A new copy of the template (root named after it + "(Clone)") under parent; Awake and OnEnable
// of its active objects have run when this returns.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr, bool worldPositionStays = false);

}  // namespace engine
