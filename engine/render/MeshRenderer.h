#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws a mesh with its object's world matrix, depth-tested, in the opaque queue before sprites.
// Seen through, it writes no depth and blends like a sprite, so that the lines behind it show.
class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> value) { SetAndTouch(mesh_, std::move(value)); }
    bool seeThrough() const { return seeThrough_; }
    void SetSeeThrough(bool value) { SetAndTouch(seeThrough_, value); }
    int renderQueue() const override { return GEOMETRY_QUEUE; }

    void Reflect(FieldVisitor& v) override;

private:
    std::shared_ptr<Mesh> mesh_;
    bool seeThrough_ = false;
};

}  // namespace engine
