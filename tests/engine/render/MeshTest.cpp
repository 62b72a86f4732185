/*
 * Checks that a mesh refuses data that would make its triangles or colours disagree with its
 * vertices, whichever setter is called. A refused call must leave the earlier data in place.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

TEST(MeshTest, SettersKeepTrianglesAndColoursConsistentWithTheVertices) {
    Mesh quad;
    quad.path = "Meshes/Quad";
    // Vertices come first, because triangle indices and the colour count are checked against them.
    quad.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    quad.SetTriangles({0, 1, 2, 0, 2, 3});
    quad.SetColors(std::vector<Color>(4, Color::white()));

    EXPECT_THROW(quad.SetTriangles({0, 1}), std::invalid_argument);     // not whole triangles
    EXPECT_THROW(quad.SetTriangles({0, 1, 4}), std::invalid_argument);  // no vertex 4
    EXPECT_THROW(quad.SetTriangles({0, -1, 2}), std::invalid_argument);
    EXPECT_THROW(quad.SetColors({Color::black()}), std::invalid_argument);          // one colour for four
    EXPECT_THROW(quad.SetVertices({{0, 0, 0}, {1, 0, 0}}), std::invalid_argument);  // triangles use 2, 3
    EXPECT_EQ(quad.triangles().size(), 6u);
    EXPECT_EQ(quad.vertices().size(), 4u);

    quad.Clear();
    quad.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    quad.SetTriangles({0, 1, 2});
    // Clear dropped the four old colours, which would not fit three vertices.
    EXPECT_TRUE(quad.colors().empty());
    try {
        quad.SetTriangles({0, 1, 3});
        FAIL();
    } catch (const std::invalid_argument& e) {
        // The path outlasts Clear and identifies the mesh in the message.
        EXPECT_NE(std::string(e.what()).find("Meshes/Quad"), std::string::npos);
    }
}

}  // namespace
}  // namespace engine
