#include "game/ComponentRegistry.h"

#include "engine/core/TypeRegistry.h"
#include "game/demo/Blinker.h"
#include "game/demo/LaunchCounter.h"
#include "game/progress/KillPrefButton.h"
#include "game/progress/LogButton.h"
#include "game/presentation/FPSCounter.h"
#include "game/ui/CloudCanvas.h"

namespace game {

void RegisterGameTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<Blinker>("Blinker");
    TypeRegistry::Register<CloudCanvas>("CloudCanvas");
    TypeRegistry::Register<FPSCounter>("FPSCounter");
    TypeRegistry::Register<KillPrefButton>("KillPrefButton");
    TypeRegistry::Register<LaunchCounter>("LaunchCounter");
    TypeRegistry::Register<LogButton>("LogButton");
}

}  // namespace game
