#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws a mesh with its object's world matrix, depth-tested, in the opaque queue before sprites.
class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> value) { SetAndTouch(mesh_, std::move(value)); }
    int renderQueue() const override { return GEOMETRY_QUEUE; }

    void Reflect(FieldVisitor& v) override;

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
