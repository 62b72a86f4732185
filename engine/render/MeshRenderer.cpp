/*
 * Adds the mesh and see-through flag to the reflected renderer fields.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

void MeshRenderer::Reflect(FieldVisitor& v) {
    Renderer::Reflect(v);
    v("mesh", mesh_);
    v("seeThrough", seeThrough_);
}

}  // namespace engine
