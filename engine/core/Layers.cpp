/*
 * Keeps one process-wide table of layer names that both lookup directions and the mask builder
 * read. Define and Reset rewrite it, so a mask built earlier keeps the bits of the old naming.
 */
#include "engine/core/Layers.h"

#include <stdexcept>

namespace engine {

namespace {
std::array<std::string, Layers::COUNT> DefaultNames() {
    std::array<std::string, Layers::COUNT> n{};
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
}
std::array<std::string, Layers::COUNT> names = DefaultNames();
}  // namespace

// The lowest index wins when two layers share a name. An empty query matches nothing; without that
// test it would find the first unnamed slot, 3 by default.
int Layers::NameToLayer(std::string_view name) {
    for (int i = 0; i < COUNT; ++i) {
        if (!name.empty() && names[static_cast<size_t>(i)] == name)
            return i;
    }
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    // The view points into the table, so redefining the layer or calling Reset can leave it stale.
    return layer >= 0 && layer < COUNT ? std::string_view(names[static_cast<size_t>(layer)])
                                       : std::string_view();
}

void Layers::Define(int layer, std::string name) {
    if (layer < 0 || layer >= COUNT)
        throw std::out_of_range("Layer index out of range: " + std::to_string(layer));
    names[static_cast<size_t>(layer)] = std::move(name);
}

void Layers::Reset() {
    names = DefaultNames();
}

uint32_t Layers::MaskOf(std::string_view name) {
    int layer = NameToLayer(name);
    if (layer < 0)
        throw std::invalid_argument("Unknown layer name: \"" + std::string(name) + "\"");
    // With the default names "Water" is layer 4 and gives 16.
    return 1u << layer;
}

}  // namespace engine
