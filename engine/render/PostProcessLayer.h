#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// The switch of a camera's whole post-processing stack: while this behaviour on the camera's
// object is disabled (or its object inactive), the camera applies none of its image effects,
// whatever each effect's own enabled flag says. A camera without one applies its enabled effects.
class PostProcessLayer : public Behaviour {};

}  // namespace engine
