#pragma once

#include <vector>

#include "engine/core/Resource.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"

namespace engine {

// Triangles over vertices in local units, with an optional colour per vertex. The setters keep
// the mesh consistent: every triangle index names a vertex, colours are none or one per vertex.
// Set vertices before the triangles and colours that refer to them.
class Mesh : public Resource {
public:
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }  // three indices per triangle
    const std::vector<Color>& colors() const { return colors_; }

    void SetVertices(std::vector<Vector3> vertices);
    void SetTriangles(std::vector<int> triangles);
    void SetColors(std::vector<Color> colors);
    void Clear();

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    std::vector<Color> colors_;
};

}  // namespace engine
