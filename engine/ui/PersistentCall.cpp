/*
 * Resolves a wired call by name at the moment it is invoked, so a missing target or misspelt
 * method shows up only then, as an exception.
 */
#include "engine/ui/PersistentCall.h"

#include <stdexcept>

#include "engine/core/Behaviour.h"

namespace engine {

void PersistentCall::Invoke() const {
    GameObject* go = target.get();
    if (!go)
        throw std::runtime_error("A wired call to \"" + method + "\" has no target object");
    for (Behaviour* b : go->GetComponents<Behaviour>()) {
        if (b->HasMethod(method)) {
            b->CallMethod(method);
            return;
        }
    }
    throw std::runtime_error("No behaviour of " + go->path() + " has a method \"" + method + "\"");
}

}  // namespace engine
