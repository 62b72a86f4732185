/*
 * Turns the JSON text of a mesh file into a Mesh, checking everything before the mesh is built.
 * Each value is read through a JsonCursor, which knows its place in the file and reports a bad one
 * through ThrowMeshLoadError. Vertices are read first, since the index and colour checks depend on
 * their count.
 */
#include "engine/render/MeshReader.h"

#include <vector>

#include "engine/core/math/FloatRange.h"
#include "engine/scene/JsonCursor.h"
#include "engine/scene/JsonFile.h"

namespace engine {

namespace {

[[noreturn]] void ThrowMeshLoadError(const std::string& message) {
    throw MeshLoadError(message);
}

// The numbers of a point or colour of `count` components.
std::vector<float> Numbers(const JsonCursor& at, size_t count, const char* what) {
    const nlohmann::json& v = at.json();
    if (!v.is_array() || v.size() != count)
        at.Fail("is " + JsonCursor::Show(v) + ", expected " + what);
    std::vector<float> out;
    for (const nlohmann::json& n : v) {
        // Tested as a double before narrowing: 1e39 is a valid JSON number but too large for a
        // float.
        if (!n.is_number() || !FitsFloat(n.get<double>()))
            at.Fail("is " + JsonCursor::Show(v) + ", expected " + what + " of finite numbers");
        out.push_back(static_cast<float>(n.get<double>()));
    }
    return out;
}

}  // namespace

std::shared_ptr<Mesh> ReadMesh(const std::string& bytes, const std::string& path) {
    const nlohmann::json doc = ParseJsonFile(bytes, path);
    const JsonCursor file(doc, path, ThrowMeshLoadError);
    file.ExpectObject({"kind", "vertices", "triangles", "colors"});

    std::vector<Vector3> vertices;
    for (const JsonCursor& v : file.Elements("vertices", "vertex")) {
        const std::vector<float> p = Numbers(v, 3, "[x, y, z]");
        vertices.push_back({p[0], p[1], p[2]});
    }
    std::vector<int> triangles;
    for (const JsonCursor& t : file.Elements("triangles", "index")) {
        const nlohmann::json& i = t.json();
        // The integer test comes first, so 1.5 is refused rather than truncated. The range is
        // compared in 64 bits, so a huge index can't wrap into a valid int. Without vertices, no
        // index passes.
        if (!i.is_number_integer() || i.get<int64_t>() < 0 ||
            i.get<int64_t>() >= static_cast<int64_t>(vertices.size()))
            t.Fail("is " + JsonCursor::Show(i) + ", expected a vertex index from 0 to " +
                   std::to_string(static_cast<int64_t>(vertices.size()) - 1));
        triangles.push_back(i.get<int>());
    }
    if (triangles.size() % 3 != 0)
        file.FailMember("triangles", "expected three indices a triangle");
    std::vector<Color> colors;
    for (const JsonCursor& c : file.Elements("colors", "colour")) {
        const std::vector<float> rgba = Numbers(c, 4, "[r, g, b, a]");
        colors.push_back({rgba[0], rgba[1], rgba[2], rgba[3]});
    }
    // No colours at all is valid; a partial list is not.
    if (!colors.empty() && colors.size() != vertices.size())
        file.FailMember(
            "colors", "expected one colour for each of the " + std::to_string(vertices.size()) + " vertices");

    auto mesh = std::make_shared<Mesh>();
    mesh->path = path;
    // Vertices go in first because the mesh's other setters check against them.
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->SetColors(std::move(colors));
    return mesh;
}

}  // namespace engine
