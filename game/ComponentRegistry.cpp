#include "game/ComponentRegistry.h"

#include "engine/core/TypeRegistry.h"
#include "game/demo/Blinker.h"
#include "game/demo/LaunchCounter.h"

namespace game {

void RegisterGameTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<Blinker>("Blinker");
    TypeRegistry::Register<LaunchCounter>("LaunchCounter");
}

}  // namespace game
