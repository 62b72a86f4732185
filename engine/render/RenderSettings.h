#pragma once

#include <array>
#include <string_view>

#include "engine/core/Reflect.h"
#include "engine/core/math/Color.h"

namespace engine {

enum class FogMode { LINEAR, EXPONENTIAL, EXPONENTIAL_SQUARED };
template <>
struct EnumNames<FogMode> {
    static constexpr std::array<std::string_view, 3> names{"LINEAR", "EXPONENTIAL", "EXPONENTIAL_SQUARED"};
};

// The scene's fog: LINEAR fades from startDistance to endDistance from the camera, the
// exponential modes thicken with density.
struct Fog {
    bool enabled = false;
    Color color{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode mode = FogMode::LINEAR;
    float startDistance = 0.0f;
    float endDistance = 300.0f;
    float density = 0.01f;

    constexpr bool operator==(const Fog&) const = default;
    // How much of a surface at this distance shows through: 1 no fog, 0 all fog colour.
    float Visibility(float distance) const;
    void Reflect(FieldVisitor& v);
};

// Scene-wide drawing settings, set by the scene loader and by game code.
class RenderSettings {
public:
    static const Fog& fog();
    // Replaces the fog as a whole: read fog(), change fields, set it back.
    static void SetFog(const Fog& fog);
    static void Reset();
};

}  // namespace engine
