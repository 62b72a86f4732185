/*
 * Checks that the colliders of puzzle items stay on the shapes the shape table draws while the
 * items grow from size 1 to 5 and shrink back. ProbesOf turns a table row into points that must
 * hit and points that must miss, and the row test asks the 2D physics about them after each
 * StepSize. CollidersOf and ShownNames take snapshots of the hit areas and the picture, so that a
 * test can compare the state before and after. Two further tests cover a triangle that doubles and
 * resizes that must be refused. StartStage has to run before Place, which looks up the world
 * objects it creates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "game/puzzle/IsoscelesTriangleItem.h"
#include "game/puzzle/ParallelogramItem.h"
#include "tests/puzzle/PuzzleStage.h"

namespace game::testing {
namespace {

// The drawn strokes lie this far right of and above the grid lines (the pictures' 5-pixel margin).
constexpr double STROKE = 0.05;
// A point this far beyond the edge of a stroke's hit band (its hitPadding) is off the shape.
constexpr double PAST_PADDING = 0.175;

// A point relative to the item's position, with the answer the physics query is expected to give
// there.
struct Probe {
    double x, y;
    bool hit;
};

// Projects the point onto the line through a and b and clamps the result to the segment. For the
// point (3, 0) and the segment (0, 0) to (2, 0), t is 1.5, is clamped to 1, and the distance is 1.
// The two ends must differ, because their squared distance is the divisor.
double DistanceToSegment(double x, double y, Point2 a, Point2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
}

// Points on the drawn outline of a row at a size (they must hit) and points just outside it (they
// must not), in the item's local units.
std::vector<Probe> ProbesOf(const ShapeRow& row, int size) {
    std::vector<Probe> probes;
    const double OUTSIDE = row.hitPadding + PAST_PADDING;
    // Probes a straight stroke at its quarter points and keeps away from its ends, where the band
    // of the next stroke can cover a point that is meant to miss. With bothSides the inner side
    // must miss as well, which suits an open line but not a filled shape.
    auto along = [&](Point2 a, Point2 b, bool bothSides, double sign) {
        double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // A stroke of no length has no normal, and dividing by its length would give NaN
        // coordinates.
        if (len < 1e-9)
            return;
        // For the bottom edge (0, 0) to (2, 0) with sign 1 this gives (0, -1), which points down
        // and off the shape.
        double nx = sign * dy / len, ny = -sign * dx / len;  // outward, counter-clockwise when sign is 1
        for (double t : {0.25, 0.5, 0.75}) {
            double px = a.x + t * dx + STROKE, py = a.y + t * dy + STROKE;
            probes.push_back({px, py, true});
            probes.push_back({px + OUTSIDE * nx, py + OUTSIDE * ny, false});
            if (bothSides)
                probes.push_back({px - OUTSIDE * nx, py - OUTSIDE * ny, false});
        }
    };
    // Probes five evenly spaced angles, in degrees: 180 to 360 gives 180, 225, 270, 315 and 360.
    // Each angle yields one point on the arc and one beyond its band.
    auto arc = [&](double cx, double cy, double r, double from, double to) {
        for (int k = 0; k <= 4; ++k) {
            double angle = (from + (to - from) * k / 4.0) * std::numbers::pi / 180.0;
            double ux = std::cos(angle), uy = std::sin(angle);
            probes.push_back({cx + STROKE + r * ux, cy + STROKE + r * uy, true});
            probes.push_back({cx + STROKE + (r + OUTSIDE) * ux, cy + STROKE + (r + OUTSIDE) * uy, false});
        }
    };
    const double w = row.Width(size), h = row.Height(size);
    if (row.kind == OutlineKind::STADIUM) {
        // Equal sides leave no straight part, so the outline is one full circle. This comes first
        // because a 1 by 1 stadium would also match the next branch.
        if (w == h) {
            arc(w / 2, h / 2, w / 2, 0, 360);
        } else if (w == 1) {
            arc(0.5, 0.5, 0.5, 180, 360);
            arc(0.5, h - 0.5, 0.5, 0, 180);
            along({0, h - 0.5}, {0, 0.5}, false, 1);
            along({1, 0.5}, {1, h - 0.5}, false, 1);
        } else {
            // The remaining stadiums lie flat and are taken to be 1 high: the cap centres sit at y
            // 0.5 and the straight edges at y 0 and y 1.
            arc(0.5, 0.5, 0.5, 90, 270);
            arc(w - 0.5, 0.5, 0.5, -90, 90);
            along({0.5, 0}, {w - 0.5, 0}, false, 1);
            along({w - 0.5, 1}, {0.5, 1}, false, 1);
        }
        return probes;
    }
    std::vector<Point2> p = row.OutlineAt(size);
    double area = 0;
    // The sum is twice the signed area, positive for counter-clockwise points: the unit square
    // from (0, 0) by way of (1, 0) gives 2. Only its sign is used, to turn the normals outward
    // whichever way the row lists its points.
    for (size_t i = 0; i < p.size(); ++i)
        area += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    const bool closed = row.kind == OutlineKind::POLYGON;
    // A polygon also gets the edge from its last point back to the first, so four points make four
    // edges, but only three strokes when the outline is open.
    for (size_t i = 0; i + 1 < p.size() || (closed && i < p.size()); ++i) {
        along(p[i], p[(i + 1) % p.size()], !closed, area > 0 ? 1 : -1);
    }
    if (!closed) {
        // Inside an open outline's bend a point beside one stroke can lie on the next one's band.
        std::erase_if(probes, [&](const Probe& probe) {
            if (probe.hit)
                return false;
            // The outline points lack the stroke margin that the probes carry, so it is taken off
            // before measuring. The small tolerance keeps a probe that lies exactly OUTSIDE away
            // from its own stroke from being dropped through rounding.
            for (size_t i = 0; i + 1 < p.size(); ++i)
                if (DistanceToSegment(probe.x - STROKE, probe.y - STROKE, p[i], p[i + 1]) < OUTSIDE - 1e-9)
                    return true;
            return false;
        });
    }
    return probes;
}

// The floats are compared exactly, so a resize there and back has to restore the very same values,
// not just close ones.
struct ColliderState {
    std::vector<float> values;
    bool operator==(const ColliderState&) const = default;
};

// Every collider's offset, size, radius and points, in component order.
ColliderState CollidersOf(const Item& item) {
    ColliderState s;
    for (const auto& c : item.gameObject()->components()) {
        if (auto* box = dynamic_cast<engine::BoxCollider2D*>(c.get())) {
            s.values.insert(s.values.end(), {box->offset.x, box->offset.y, box->size.x, box->size.y});
        } else if (auto* circle = dynamic_cast<engine::CircleCollider2D*>(c.get())) {
            s.values.insert(s.values.end(), {circle->offset.x, circle->offset.y, circle->radius});
        } else if (auto* polygon = dynamic_cast<engine::PolygonCollider2D*>(c.get())) {
            for (auto p : polygon->points) s.values.insert(s.values.end(), {p.x, p.y});
        }
    }
    return s;
}

// Names of the direct children tagged "IC", in child order; a changed order therefore counts as a
// changed picture.
std::vector<std::string> ShownNames(const Item& item) {
    std::vector<std::string> names;
    for (engine::Transform* child : item.transform()->children()) {
        if (child->gameObject()->tag == "IC")
            names.push_back(child->gameObject()->name);
    }
    return names;
}

class ItemShapeRowTest : public PuzzleStageTest, public ::testing::WithParamInterface<int> {};

// Every name row of the shape tables: the hit areas stay on the drawn shape at sizes 1 to 5, and
// growing to 5 and shrinking back gives the template back exactly.
TEST_P(ItemShapeRowTest, HitAreasFollowTheDrawnShapeAtEverySize) {
    StartStage({});
    const ShapeRow& row = shapes[static_cast<size_t>(GetParam())];
    SCOPED_TRACE(row.name);
    const engine::Vector3 at{2, 2, 0};
    Item* item = Place(row.name, 2, 2, 2);
    const ColliderState templateColliders = CollidersOf(*item);
    const auto templateNames = ShownNames(*item);
    // World 2 stands at x 40, so the item placed at (2, 2) has its origin at (42, 2), and the
    // probes are added to that.
    const engine::Vector3 origin = item->transform()->position();

    auto checkSize = [&](int size) {
        // curSize counts from 0, so size 1 is curSize 0. A failed ASSERT leaves only this lambda,
        // and the loops below go on to the next size.
        ASSERT_EQ(item->curSize + 1, size);
        EXPECT_EQ(item->transform()->localPosition(), at);
        for (const Probe& probe : ProbesOf(row, size)) {
            engine::Vector2 world{origin.x + static_cast<float>(probe.x),
                                  origin.y + static_cast<float>(probe.y)};
            bool hit = false;
            // An item can have several colliders, and other objects may overlap the point too, so
            // one collider of this item among the results is enough.
            for (auto* c : engine::Physics2D::OverlapPointAll(world))
                hit = hit || c->gameObject() == item->gameObject();
            EXPECT_EQ(hit, probe.hit) << "size " << size << " at (" << probe.x << ", " << probe.y << ")";
        }
    };
    checkSize(1);
    for (int size = 2; size <= 5; ++size) {
        StepSize(*item, 1);
        checkSize(size);
    }
    for (int size = 4; size >= 1; --size) {
        StepSize(*item, -1);
        checkSize(size);
    }
    EXPECT_EQ(CollidersOf(*item), templateColliders);
    EXPECT_EQ(ShownNames(*item), templateNames);
}

// The range covers indexes 0 to 30 and has to match the number of rows in the shape table: a
// further row would go untested, and a missing one would be read past the end of the vector.
INSTANTIATE_TEST_SUITE_P(EveryRow, ItemShapeRowTest, ::testing::Range(0, 31),
                         [](const ::testing::TestParamInfo<int>& param) {
                             // Test names allow no spaces, which the row names contain, so the
                             // index names the case and the trace shows the row.
                             return "row" + std::to_string(param.param);
                         });

class ItemShapeTest : public PuzzleStageTest {};

TEST_F(ItemShapeTest, AnIsoscelesTriangleDoublesFromSizeOneToTwo) {
    StartStage({});
    Item* item = Place("Isosceles Triangle Up Overall", 2, 0, 0);
    auto* polygon = item->GetComponent<engine::PolygonCollider2D>();
    // Simple points make the result easy to follow: doubling both axes takes the tip from (0.5, 1)
    // to (1, 2).
    polygon->SetPath(0, {{0, 0}, {1, 0}, {0.5f, 1}});
    StepSize(*item, 1);
    EXPECT_EQ(polygon->points, (std::vector<engine::Vector2>{{0, 0}, {2, 0}, {1, 2}}));
}

// A resize whose hit areas cannot follow is refused whole: the hit areas, the picture, the size, the
// rectangle and the place stay as they were.
TEST_F(ItemShapeTest, AResizeWhoseCollidersCannotFollowLeavesTheItemAsItWas) {
    StartStage({});
    // Each case breaks one thing that the resize depends on, applied to a freshly placed item.
    struct Case {
        const char* what;
        std::function<void(Item&)> spoil;
    };
    const Case cases[] = {
        {"a name no row lists", [](Item& item) { item.itemName = "Parallelogram Unknown Overall"; }},
        {"a polygon of three points",
         [](Item& item) {
             item.GetComponent<engine::PolygonCollider2D>()->SetPath(0, {{0, 0}, {1, 0}, {1, 1}});
         }},
        {"no polygon",
         [](Item& item) { engine::DestroyImmediate(item.GetComponent<engine::PolygonCollider2D>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Item* item = Place("Parallelogram Wide L Overall", 2, 2, 2);
        c.spoil(*item);
        // The snapshots are taken after the spoiling, which itself changes the colliders in two of
        // the cases.
        const ColliderState colliders = CollidersOf(*item);
        const auto shown = ShownNames(*item);
        const engine::Vector3 place = item->transform()->localPosition();
        const engine::Vector2 rect = item->gameObject()->rectTransform()->sizeDelta();
        EXPECT_THROW(item->ResizeItem(-1, -1, PivotType::LB), std::runtime_error);
        EXPECT_EQ(CollidersOf(*item), colliders);
        EXPECT_EQ(ShownNames(*item), shown);
        EXPECT_EQ(item->curSize, 0);
        EXPECT_EQ(item->transform()->localPosition(), place);
        EXPECT_EQ(item->gameObject()->rectTransform()->sizeDelta(), rect);
        // The next case places its item at the same spot, so this one is removed at once.
        engine::DestroyImmediate(item->gameObject());
    }
}

}  // namespace
}  // namespace game::testing
