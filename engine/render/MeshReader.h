#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/render/Mesh.h"

namespace engine {

// A mesh file that cannot be used: the message names the content path, the place in the file and
// the bad value.
class MeshLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A mesh file: its vertices in local units, its triangles (three vertex indices each, in any
// winding: meshes are drawn from both sides) and, when given, one RGBA colour per vertex.
//   {"kind": "mesh", "vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 1, 2],
//    "colors": [[1, 1, 1, 1], [1, 1, 1, 1], [1, 1, 1, 1]]}
std::shared_ptr<Mesh> ReadMesh(const std::string& bytes, const std::string& path);

}  // namespace engine
