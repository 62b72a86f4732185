/*
 * Guards the mesh's shape: each setter checks its argument against the other arrays before storing
 * it, so a throw leaves the mesh as it was. Vertices come first when filling an empty mesh, since
 * triangles and colours are checked against their count. Changes are reported to the change
 * tracker.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/SetAndTouch.h"

namespace engine {

namespace {
std::string Name(const Mesh& mesh) {
    return "Mesh \"" + mesh.path + "\"";
}
}  // namespace

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    auto count = static_cast<int>(vertices.size());
    // Only the upper bound needs testing, as SetTriangles has already refused negative indices. A
    // mesh using index 3 accepts no fewer than 4 vertices.
    if (std::any_of(triangles_.begin(), triangles_.end(), [count](int i) { return i >= count; })) {
        throw std::invalid_argument(
            Name(*this) + ": " + std::to_string(count) +
            " vertices are too few for its triangles; set the triangles first or Clear it");
    }
    // With colours present, only a vertex list of the same length passes, which lets positions
    // move without resending colours.
    if (!colors_.empty() && colors_.size() != vertices.size()) {
        throw std::invalid_argument(Name(*this) + ": " + std::to_string(count) + " vertices for its " +
                                    std::to_string(colors_.size()) +
                                    " colours; Clear it before changing its shape");
    }
    SetAndTouch(vertices_, std::move(vertices));
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        throw std::invalid_argument(Name(*this) + ": " + std::to_string(triangles.size()) +
                                    " triangle indices is not a multiple of 3");
    }
    auto count = static_cast<int>(vertices_.size());
    // With 4 vertices the valid indices are 0 to 3. An empty list passes both checks and removes
    // the triangles.
    auto bad =
        std::find_if(triangles.begin(), triangles.end(), [count](int i) { return i < 0 || i >= count; });
    if (bad != triangles.end()) {
        throw std::invalid_argument(Name(*this) + ": triangle index " + std::to_string(*bad) +
                                    " outside its " + std::to_string(count) +
                                    " vertices; set the vertices first");
    }
    SetAndTouch(triangles_, std::move(triangles));
}

void Mesh::SetColors(std::vector<Color> colors) {
    if (!colors.empty() && colors.size() != vertices_.size()) {
        throw std::invalid_argument(Name(*this) + ": " + std::to_string(colors.size()) + " colours for " +
                                    std::to_string(vertices_.size()) +
                                    " vertices; give one per vertex or none");
    }
    SetAndTouch(colors_, std::move(colors));
}

void Mesh::Clear() {
    triangles_.clear();
    colors_.clear();
    vertices_.clear();
    // The arrays are emptied directly rather than through SetAndTouch, so the change has to be
    // reported here.
    ChangeTracker::Touch();
}

}  // namespace engine
