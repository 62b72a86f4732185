#include "engine/audio/RegisterAudioTypes.h"
#include "engine/resources/RegisterResourceTypes.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/RegisterSceneTypes.h"

namespace engine {

// The one list of the engine's modules: each registers its component types and resource kinds.
void RegisterEngineTypes() {
    RegisterResourceTypes();
    RegisterSceneTypes();
    RegisterAudioTypes();
}

}  // namespace engine
