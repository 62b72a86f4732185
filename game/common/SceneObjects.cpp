/*
 * Looks up scene objects by name or child path and throws a std::runtime_error naming the asker
 * when one is missing. The overloads that take a component only turn it into its DebugName and
 * pass on to the text versions, so each message is worded in one place.
 */
#include "game/common/SceneObjects.h"

#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace game {

engine::GameObject& RequireObject(std::string_view name, std::string_view who) {
    engine::GameObject* go = engine::GameObject::Find(name);
    if (!go) {
        throw std::runtime_error(std::string(who) + ": the scene has no active object \"" +
                                 std::string(name) + "\"; add it to the scene");
    }
    return *go;
}

engine::GameObject& RequireObject(std::string_view name, const engine::Component& who) {
    return RequireObject(name, who.DebugName());
}

engine::GameObject& RequireChild(engine::Transform& parent, std::string_view path, std::string_view who) {
    engine::Transform* child = parent.Find(path);
    // The message gives the parent's full path, which tells apart parents that share a name.
    if (!child)
        throw std::runtime_error(std::string(who) + " needs a child \"" + std::string(path) + "\" under " +
                                 parent.gameObject()->path());
    return *child->gameObject();
}

engine::GameObject& RequireChild(engine::Transform& parent, std::string_view path,
                                 const engine::Component& who) {
    return RequireChild(parent, path, who.DebugName());
}

// Kept out of the RequireOn template, which passes the type's name as text, so the message does
// not depend on T.
void ThrowMissingComponent(std::string_view name, std::string_view type, std::string_view who) {
    throw std::runtime_error(std::string(who) + ": the scene object \"" + std::string(name) + "\" has no " +
                             std::string(type) + "; add one to it in the scene");
}

void ThrowMissingComponent(std::string_view name, std::string_view type, const engine::Component& who) {
    ThrowMissingComponent(name, type, who.DebugName());
}

}  // namespace game
