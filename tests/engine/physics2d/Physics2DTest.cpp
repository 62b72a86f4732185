/*
 * Checks which 2D colliders a point query finds, and in what order. Tests build game objects in
 * the shared World, add box, circle or polygon colliders and ask either one collider or the whole
 * of Physics2D about a point. The expected results cover the world transform, layer masks, enabled
 * and active state, deferred destruction and creation order. Most objects sit at the origin with
 * default shapes, so a query at (0, 0) hits them all and the list of names shows who takes part.
 */
#include "engine/physics2d/Physics2D.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/RegisterPhysics2DTypes.h"

namespace engine {
namespace {

class Physics2DTest : public ::testing::Test {
protected:
    // Runs before each test in the same process, so registration has to bear being repeated.
    void SetUp() override { RegisterPhysics2DTypes(); }
    void TearDown() override {
        // Tests leave their objects behind; without the reset they would turn up in the queries of
        // the next test.
        World::Get().Reset();
        Time::Reset();
    }

    static GameObject* Place(const std::string& name, Vector3 position, float degreesZ, Vector3 scale) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetLocalPosition(position);
        go->transform()->SetLocalEulerAngles({0, 0, degreesZ});
        go->transform()->SetLocalScale(scale);
        return go;
    }

    // Keeps the order of the query's result, so comparing the names also checks the order of the
    // colliders.
    static std::vector<std::string> NamesAt(Vector2 p, uint32_t mask = Physics2D::ALL_LAYERS) {
        std::vector<std::string> names;
        for (Collider2D* c : Physics2D::OverlapPointAll(p, mask)) names.push_back(c->gameObject()->name);
        return names;
    }
};

struct PointCase {
    Vector2 point;
    bool inside;
    const char* why;
};

// Each shape below is worked out by hand in world coordinates; the cases probe inside, outside,
// corners and edges, and points that only a shape ignoring rotation, scale or parents would contain.
struct ShapeCase {
    const char* name;
    std::function<Collider2D*()> build;
    std::vector<PointCase> points;
};

TEST_F(Physics2DTest, PointQueriesFollowTheWorldMatrixOfEachShape) {
    const std::vector<ShapeCase> shapes{
        {"box rotated 90 and scaled (2, 1): covers x 2.5..3.5, y 4..8",
         [] {
             // Locally the box covers x 0..2, y -0.5..0.5. Scaling gives x 0..4, turning by 90
             // degrees maps (x, y) to (-y, x), so x -0.5..0.5, y 0..4, and moving by (3, 4) gives
             // x 2.5..3.5, y 4..8.
             auto* box = Place("box", {3, 4, 0}, 90, {2, 1, 1})->AddComponent<BoxCollider2D>();
             box->size = {2, 1};
             box->offset = {1, 0};
             return box;
         },
         {{{3, 6}, true, "centre"},
          {{3.5f, 8}, true, "far corner"},
          {{2.5f, 5}, true, "on the left edge"},
          {{3.6f, 6}, false, "just right of it"},
          {{3, 3.9f}, false, "just below it"},
          {{4, 4.2f}, false, "inside the unrotated box only"}}},
        {"circle radius 1 at offset (0.5, 0), rotated 90, scale (1, 3): centre (-2, 1.5), radius 3",
         [] {
             // The offset (0.5, 0) is scaled by (1, 3), turned to (0, 0.5) and moved to (-2, 1.5).
             // A circle stays a circle under uneven scale: its radius takes the larger factor, 1 *
             // 3 = 3.
             auto* circle = Place("circle", {-2, 1, 0}, 90, {1, 3, 1})->AddComponent<CircleCollider2D>();
             circle->radius = 1;
             circle->offset = {0.5f, 0};
             return circle;
         },
         {{{-2, 1.5f}, true, "centre"},
          {{-2, 4.5f}, true, "on the rim"},
          {{-2, 4.6f}, false, "just outside the rim"},
          {{-2, 3.5f}, true, "inside only with the larger scale"},
          {{-1.5f, 1}, true, "the unrotated offset"},
          {{1.1f, 1.5f}, false, "right of the rim"}}},
        {"concave L in a rotated, scaled parent, mirrored child: world = (10 + 2y, 2 + 2x)",
         [] {
             GameObject* parent = Place("parent", {10, 0, 0}, 90, {2, 2, 1});
             GameObject* child = Place("L", {1, 0, 0}, 0, {1, -1, 1});
             // Passing false keeps the child's local values, so (1, 0) and the mirrored scale now
             // count relative to the parent. Local (x, y) becomes (1 + x, -y) in the parent and
             // then (10 + 2y, 2 + 2x) in the world.
             child->transform()->SetParent(parent->transform(), false);
             auto* poly = child->AddComponent<PolygonCollider2D>();
             poly->SetPath(0, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
             return poly;
         },
         {{{11, 3}, true, "local (0.5, 0.5)"},
          {{11, 5}, true, "local (1.5, 0.5): the bottom arm"},
          {{13, 3}, true, "local (0.5, 1.5): the left arm"},
          {{13, 5}, false, "local (1.5, 1.5): the notch"},
          {{12, 4}, true, "local (1, 1): the inner corner"},
          {{14, 2}, true, "local (0, 2): a corner"},
          {{14.2f, 2}, false, "local (0, 2.1)"},
          {{9.8f, 3}, false, "local (0.5, -0.1)"}}},
        {"box squashed to no width contains nothing",
         [] {
             // With an x scale of 0 the world matrix has no inverse, so a world point cannot be
             // taken back into the box's own space.
             return Place("flat", {0, 0, 0}, 0, {0, 1, 1})->AddComponent<BoxCollider2D>();
         },
         {{{0, 0}, false, "its centre"}, {{0, 0.5f}, false, "its top"}}},
    };
    for (const ShapeCase& shape : shapes) {
        SCOPED_TRACE(shape.name);
        Collider2D* collider = shape.build();
        for (const PointCase& c : shape.points) {
            SCOPED_TRACE(c.why);
            EXPECT_EQ(collider->OverlapPoint(c.point), c.inside);
            // The same answer must come from the global query. Only this shape exists at the
            // moment, so for an outside point the result differs from the collider.
            EXPECT_EQ(Physics2D::OverlapPoint(c.point) == collider, c.inside);
        }
        // Starts at the root because the L hangs under a parent, and acts at once so that the next
        // shape is queried alone.
        DestroyImmediate(collider->transform()->root()->gameObject());
    }
}

TEST_F(Physics2DTest, LayerMaskPicksTheLayersOfTheObjectsAtQueryTime) {
    for (auto [name, layer] : {std::pair{"a", 0}, {"b", 8}, {"c", 9}}) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->AddComponent<CircleCollider2D>();
    }
    EXPECT_EQ(NamesAt({0, 0}), (std::vector<std::string>{"a", "b", "c"}));
    // Bit n of the mask stands for layer n, so 1u << 8 picks layer 8 alone.
    EXPECT_EQ(NamesAt({0, 0}, 1u << 8), (std::vector<std::string>{"b"}));
    EXPECT_EQ(NamesAt({0, 0}, 1u << 8 | 1u << 9), (std::vector<std::string>{"b", "c"}));
    EXPECT_TRUE(NamesAt({0, 0}, 0).empty());

    // The collider already exists when its object changes layer, so a layer remembered at creation
    // would fail here. "a" still comes before "c", as it was created first.
    GameObject::Find("a")->SetLayer(9);
    EXPECT_EQ(NamesAt({0, 0}, 1u << 9), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1u << 8)->gameObject()->name, "b");
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
}

TEST_F(Physics2DTest, OnlyEnabledCollidersOnActiveObjectsTakePart) {
    auto make = [](const char* name) { return GameObject::Create(name)->AddComponent<BoxCollider2D>(); };
    BoxCollider2D* disabled = make("disabled");
    BoxCollider2D* inactive = make("inactive");
    BoxCollider2D* inactiveParent = make("inactive parent");
    GameObject* parent = GameObject::Create("parent");
    // This object stays active itself and drops out only because its parent is switched off below.
    inactiveParent->transform()->SetParent(parent->transform());
    BoxCollider2D* destroyedLater = make("destroyed at frame end");
    BoxCollider2D* removedNow = make("removed now");
    make("kept");

    disabled->SetEnabled(false);
    inactive->gameObject()->SetActive(false);
    parent->SetActive(false);
    // Destroy waits for FlushDestroys, so this collider is still found until then, while
    // DestroyImmediate takes the other one out at once.
    Destroy(destroyedLater->gameObject());
    DestroyImmediate(removedNow);
    EXPECT_EQ(NamesAt({0, 0}), (std::vector<std::string>{"destroyed at frame end", "kept"}));

    World::Get().FlushDestroys();
    EXPECT_EQ(NamesAt({0, 0}), (std::vector<std::string>{"kept"}));

    // An object created inactive never registered; its collider joins when it is activated.
    GameObject* late = GameObject::Create("late");
    late->SetActive(false);
    late->AddComponent<CircleCollider2D>();
    EXPECT_EQ(NamesAt({0, 0}), (std::vector<std::string>{"kept"}));
    late->SetActive(true);
    EXPECT_EQ(NamesAt({0, 0}), (std::vector<std::string>{"kept", "late"}));
}

TEST_F(Physics2DTest, ResultsKeepTheCreationOrderOfTheColliders) {
    std::vector<Collider2D*> made;
    for (const char* name : {"first", "second", "third"}) {
        made.push_back(GameObject::Create(name)->AddComponent<CircleCollider2D>());
    }
    // Colliders leave and come back in a mixed order on purpose. If returning ones were simply
    // appended, the list would end as third, second, first.
    made[0]->SetEnabled(false);
    made[1]->gameObject()->SetActive(false);
    made[1]->gameObject()->SetActive(true);
    made[0]->SetEnabled(true);
    EXPECT_EQ(NamesAt({0, 0}), (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), made[0]);

    // A copy is a new collider: it comes last, with the original's path at its own place.
    auto* poly = GameObject::Create("poly")->AddComponent<PolygonCollider2D>();
    poly->SetPath(0, {{0, 0}, {1, 0}, {0, 1}});
    GameObject* copy = Instantiate(poly->gameObject());
    copy->transform()->SetPosition({0, 0, 0});
    // Moving the original away leaves the copy alone at the origin, so the two queries below tell
    // them apart and show that the copy has a path of its own.
    poly->transform()->SetPosition({5, 0, 0});
    EXPECT_EQ(NamesAt({0.2f, 0.2f}), (std::vector<std::string>{"first", "second", "third", "poly(Clone)"}));
    EXPECT_EQ(NamesAt({5.2f, 0.2f}), (std::vector<std::string>{"poly"}));
    // Here x + y is 1.2, past the edge where x + y = 1. The point is also about 0.85 from the
    // origin, outside the three default circles.
    EXPECT_TRUE(NamesAt({0.6f, 0.6f}).empty());  // beyond the copied triangle's hypotenuse
}

TEST_F(Physics2DTest, PolygonHasOnePath) {
    auto* poly = GameObject::Create("poly")->AddComponent<PolygonCollider2D>();
    // The points are a valid triangle, so it is the path index 1 that must be refused.
    EXPECT_THROW(poly->SetPath(1, {{0, 0}, {1, 0}, {0, 1}}), std::out_of_range);
    // Too few points are accepted without a throw; the polygon then contains nothing, not even a
    // point on the segment between them.
    poly->SetPath(0, {{0, 0}, {1, 0}});
    EXPECT_FALSE(poly->OverlapPoint({0.5f, 0}));  // two points enclose nothing
}

}  // namespace
}  // namespace engine
