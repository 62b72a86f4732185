#pragma once

#include <string>

#include "engine/core/TypeRegistry.h"

namespace engine {

class Component;
class GameObject;

// Content names component types as scene files do ("Image", "AudioSource").
// The registered type of that name; throws std::invalid_argument when there is none.
const TypeRegistry::Entry& RegisteredType(const std::string& typeName);
// The first live component of exactly that type on go, or null.
Component* FindComponentByTypeName(const GameObject& go, const std::string& typeName);

}  // namespace engine
