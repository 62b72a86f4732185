/*
 * Resolves component type names from content to registry entries and to components on an object.
 * The component search goes through RegisteredType first, so an unregistered name throws, while a
 * registered type the object lacks gives null.
 */
#include "engine/anim/ComponentLookup.h"

#include <stdexcept>
#include <typeindex>

#include "engine/core/GameObject.h"

namespace engine {

const TypeRegistry::Entry& RegisteredType(const std::string& typeName) {
    const auto* entry = TypeRegistry::FindByName(typeName);
    if (!entry) {
        throw std::invalid_argument("no component type is registered as \"" + typeName +
                                    "\"; name it as scene files do, and register its module's types first");
    }
    return *entry;
}

Component* FindComponentByTypeName(const GameObject& go, const std::string& typeName) {
    std::type_index wanted = RegisteredType(typeName).type;
    for (const auto& c : go.components()) {
        // typeid on a reference yields the dynamic type, so a derived component does not match its
        // base.
        const Component& component = *c;
        if (component.alive() && std::type_index(typeid(component)) == wanted)
            return c.get();
    }
    return nullptr;
}

}  // namespace engine
