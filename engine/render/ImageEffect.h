#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace engine {

// Base of the full-screen filters a camera applies after drawing, in component order. Here they
// are parameters; the GL backend turns each into its shader passes. Enabling and disabling goes
// through the Behaviour's enabled flag.
class ImageEffect : public Behaviour {
public:
    // The filter changes the picture from frame to frame by itself (grain, flicker), so a camera
    // showing it cannot skip redrawing.
    virtual bool animated() const { return false; }
    // Which picture of its own animation an animated filter shows at `time` (the frame clock,
    // Time::realtimeSinceStartup): frames of the same step show the same picture.
    virtual uint64_t AnimationStep(double /*time*/) const { return 0; }

protected:
    ImageEffect() = default;
};

}  // namespace engine
