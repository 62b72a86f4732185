/*
 * Checks that a mesh's vertices, triangles and colours stay consistent, both when set in code and
 * when read from JSON text. The setter test builds a quad, tries edits that would break it, then
 * clears it and builds a smaller shape in the same object. The reader tests parse inline text
 * under a given path and compare either the finished mesh or the wording of the error. Setters
 * report bad input as std::invalid_argument, the reader as MeshLoadError.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/render/MeshReader.h"

namespace engine {
namespace {

TEST(MeshTest, SettersKeepTrianglesAndColoursConsistentWithTheVertices) {
    Mesh quad;
    quad.path = "Meshes/Quad";
    quad.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    quad.SetTriangles({0, 1, 2, 0, 2, 3});
    quad.SetColors(std::vector<Color>(4, Color::white()));

    EXPECT_THROW(quad.SetTriangles({0, 1}), std::invalid_argument);     // not whole triangles
    EXPECT_THROW(quad.SetTriangles({0, 1, 4}), std::invalid_argument);  // no vertex 4
    EXPECT_THROW(quad.SetTriangles({0, -1, 2}), std::invalid_argument);
    EXPECT_THROW(quad.SetColors({Color::black()}), std::invalid_argument);          // one colour for four
    EXPECT_THROW(quad.SetVertices({{0, 0, 0}, {1, 0, 0}}), std::invalid_argument);  // triangles use 2, 3
    // A refused call leaves the mesh as it was: still two triangles of three indices over four
    // vertices.
    EXPECT_EQ(quad.triangles().size(), 6u);
    EXPECT_EQ(quad.vertices().size(), 4u);

    // Clearing has to come first: the quad's triangles use index 3, so a list of three vertices
    // would be refused while they remain.
    quad.Clear();
    quad.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    quad.SetTriangles({0, 1, 2});
    EXPECT_TRUE(quad.colors().empty());
    try {
        quad.SetTriangles({0, 1, 3});
        FAIL();
    } catch (const std::invalid_argument& e) {
        // The path set before Clear() survives it and appears in the message.
        EXPECT_NE(std::string(e.what()).find("Meshes/Quad"), std::string::npos);
    }
}

TEST(MeshFile, ReadsVerticesTrianglesAndColours) {
    const auto mesh = ReadMesh(R"({"kind": "mesh", "vertices": [[0, 0, 0], [1, 0, 0], [0, 1.5, 0]],
                                   "triangles": [0, 1, 2], "colors": [[1, 0, 0, 1], [0, 1, 0, 1], [0, 0, 1, 0.5]]})",
                               "Meshes/Tri");
    EXPECT_EQ(mesh->path, "Meshes/Tri");
    ASSERT_EQ(mesh->vertices().size(), 3u);
    EXPECT_EQ(mesh->vertices()[2], (Vector3{0, 1.5f, 0}));
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(mesh->colors()[2], (Color{0, 0, 1, 0.5f}));
    // Colours may be left out, and a mesh without vertices or triangles still loads.
    EXPECT_TRUE(
        ReadMesh(R"({"kind": "mesh", "vertices": [], "triangles": []})", "Meshes/Empty")->colors().empty());
}

TEST(MeshFile, ABrokenFileNamesThePlaceAndTheValue) {
    const struct {
        const char* text;
        // Part of the expected message, matched anywhere in it.
        const char* says;
    } cases[] = {
        {R"({"kind": "mesh", "vertices": [[0, 0]], "triangles": []})",
         "Meshes/Bad: vertex 0: is [0,0], expected [x, y, z]"},
        {R"({"kind": "mesh", "vertices": [[0, 0, 0]], "triangles": [0, 0, 1]})",
         "index 2: is 1, expected a vertex index from 0 to 0"},
        {R"({"kind": "mesh", "vertices": [[0, 0, 0]], "triangles": [0, 0]})",
         "expected three indices a triangle"},
        {R"({"kind": "mesh", "vertices": [[0, 0, 0]], "triangles": [], "colors": [[1, 1, 1, 1], [1, 1, 1, 1]]})",
         "expected one colour for each of the 1 vertices"},
        {R"({"kind": "mesh", "vertices": [[0, 0, 0]], "triangles": [], "colours": []})",
         "unknown member \"colours\""},
        {R"({"kind": "mesh", "vertices": [[0, "a", 0]], "triangles": []})", "of finite numbers"},
    };
    for (const auto& c : cases) {
        try {
            ReadMesh(c.text, "Meshes/Bad");
            // Unlike FAIL(), this records the failure without returning, so the remaining cases
            // still run.
            ADD_FAILURE() << c.text;
        } catch (const MeshLoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace engine
