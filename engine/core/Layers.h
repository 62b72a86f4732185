#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The 32 named render layers. 0 "Default" and 5 "UI" exist from the start; the content's project
// settings name the rest ("World1" ... "World4").
class Layers {
public:
    static constexpr int COUNT = 32;
    static int NameToLayer(std::string_view name);  // -1 when no layer has that name
    static std::string_view LayerToName(int layer);
    static void Define(int layer, std::string name);
    static void Reset();
    // A mask of the named layers; throws for an unknown name.
    template <typename... Names>
    static uint32_t GetMask(Names... names) {
        return (MaskOf(names) | ... | 0u);
    }

private:
    static uint32_t MaskOf(std::string_view name);
};

}  // namespace engine
