#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace engine {

// A call wired in a scene file: a method listed by name in Reflect on one of the behaviours of
// `target`, e.g. {"target": "Main Menu Manager", "method": "OnPlayButtonClicked"}.
struct PersistentCall {
    Ref<GameObject> target;
    std::string method;

    // Calls the method on the first behaviour of the target that has it; throws when none has.
    void Invoke() const;
    void Reflect(FieldVisitor& v) {
        v("target", target);
        v("method", method);
    }
};

}  // namespace engine
