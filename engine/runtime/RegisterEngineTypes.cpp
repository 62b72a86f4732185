#include "engine/anim/RegisterAnimTypes.h"
#include "engine/audio/RegisterAudioTypes.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics2d/RegisterPhysics2DTypes.h"
#include "engine/physics3d/RegisterPhysics3DTypes.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/resources/RegisterResourceTypes.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/RegisterSceneTypes.h"
#include "engine/ui/RegisterUITypes.h"

namespace engine {

// The one list of the engine's modules: each registers its component types and resource kinds.
void RegisterEngineTypes() {
    // Named so animations can key its layout fields; every object has its transform already.
    TypeRegistry::Register<RectTransform>("RectTransform");
    RegisterResourceTypes();
    RegisterSceneTypes();
    RegisterAudioTypes();
    RegisterPhysics2DTypes();
    RegisterPhysics3DTypes();
    RegisterRenderTypes();
    RegisterUITypes();
    RegisterAnimTypes();
}

}  // namespace engine
