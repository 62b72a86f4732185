#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/core/ChangeTracker.h"
#include "engine/core/Reflect.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine::testing {
namespace {

struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect rect;          // expected, relative to the pivot
    Vector2 lowerLeft;  // expected world corner: canvas units + the canvas centre on a 1080 x 1920 screen
};

// Each case laid out by hand in the 1080 x 1920 canvas (its rect is (-540, -960, 1080, 1920)).
const LayoutCase CASES[] = {
    // size = sizeDelta; pivot point = centre + anchoredPosition = (10, 20)
    {"centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {200, 100},
     {10, 20},
     {-100, -50, 200, 100},
     {450, 930}},
    // size = parent - 40 / - 60; pivot at the parent's centre
    {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -60}, {0, 0}, {-520, -930, 1040, 1860}, {20, 30}},
    // top-left anchor, pivot at the rect's top-left: pivot point (-540 + 40, 960 - 30)
    {"top left", {0, 1}, {0, 1}, {0, 1}, {300, 200}, {40, -30}, {0, -200, 300, 200}, {40, 1690}},
    // pivot beyond the rect: the rect lies below-left of its pivot point
    {"pivot above one",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {1.5f, 2.0f},
     {100, 50},
     {0, 0},
     {-150, -100, 100, 50},
     {390, 860}},
    // stretched across only: width 1080 - 100; pivot point (-540 + 50, 0)
    {"stretched across", {0, 0.5f}, {1, 0.5f}, {0, 0}, {-100, 80}, {50, 0}, {0, 0, 980, 80}, {50, 960}},
};

class RectTransformLayout : public UIFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectTransformLayout, MatchesTheHandComputedRect) {
    const LayoutCase& c = GetParam();
    RectTransform* rt = MakeRect("R", canvasObject, c.sizeDelta, c.anchoredPosition);
    rt->SetAnchorMin(c.anchorMin);
    rt->SetAnchorMax(c.anchorMax);
    rt->SetPivot(c.pivot);
    EXPECT_EQ(rt->rect(), c.rect);
    Vector3 lowerLeft = rt->GetWorldCorners()[0];
    EXPECT_NEAR(lowerLeft.x, c.lowerLeft.x, 1e-3f);
    EXPECT_NEAR(lowerLeft.y, c.lowerLeft.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RectTransformLayout, ::testing::ValuesIn(CASES), [](const auto& tc) {
    std::string n = tc.param.name;
    for (char& ch : n) ch = ch == ' ' ? '_' : ch;
    return n;
});

using RectTransformNesting = UIFixture;

// A panel inset by 40 on every side (1000 x 1840) holds a child stretched over its lower-right
// quarter: anchors (0.5, 0)-(1, 0.5).
TEST_F(RectTransformNesting, ChildStretchesInItsParentsRect) {
    RectTransform* panel = MakeRect("Panel", canvasObject, {-80, -80});
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    RectTransform* child = MakeRect("Child", panel->gameObject(), {0, 0});
    child->SetAnchorMin({0.5f, 0});
    child->SetAnchorMax({1, 0.5f});
    EXPECT_EQ(child->rect(), (Rect{-250, -460, 500, 920}));
    auto corners = child->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 540, 1e-3f);
    EXPECT_NEAR(corners[0].y, 40, 1e-3f);
    EXPECT_NEAR(corners[2].x, 1040, 1e-3f);
    EXPECT_NEAR(corners[2].y, 960, 1e-3f);

    // Resizing the parent moves the child with it.
    panel->SetSizeDelta({-280, -80});
    EXPECT_EQ(child->rect(), (Rect{-200, -460, 400, 920}));
    EXPECT_NEAR(child->GetWorldCorners()[0].x, 540, 1e-3f);
}

using RectTransformChanges = UIFixture;

// The frame is redrawn only when the change tracker moved: a layout field written every frame to
// the same value must not move it, and any new value must, however it is written.
TEST_F(RectTransformChanges, LayoutSettersMarkOnlyRealChanges) {
    RectTransform* rt = MakeRect("R", canvasObject, {100, 100});
    struct Setter {
        const char* name;
        std::function<void(RectTransform&, Vector2)> set;
        std::function<Vector2(const RectTransform&)> get;
    };
    const Setter setters[] = {
        {"anchorMin", &RectTransform::SetAnchorMin, &RectTransform::anchorMin},
        {"anchorMax", &RectTransform::SetAnchorMax, &RectTransform::anchorMax},
        {"pivot", &RectTransform::SetPivot, &RectTransform::pivot},
        {"sizeDelta", &RectTransform::SetSizeDelta, &RectTransform::sizeDelta},
        {"anchoredPosition", &RectTransform::SetAnchoredPosition, &RectTransform::anchoredPosition},
    };
    for (const Setter& s : setters) {
        uint64_t before = ChangeTracker::version();
        s.set(*rt, s.get(*rt));
        EXPECT_EQ(ChangeTracker::version(), before) << s.name << " set to what it was";
        s.set(*rt, s.get(*rt) + Vector2{0.25f, 0});
        EXPECT_NE(ChangeTracker::version(), before) << s.name << " changed";
    }
}

// Scene files, animation curves and copies write the fields through Reflect.
class SizeDeltaWriter final : public SkippingVisitor {
public:
    explicit SizeDeltaWriter(Vector2 value) : value_(value) {}
    using SkippingVisitor::Field;
    void Field(const char* name, Vector2& v) override {
        if (std::strcmp(name, "sizeDelta") == 0)
            v = value_;
    }

private:
    Vector2 value_;
};

TEST_F(RectTransformChanges, AWriteThroughReflectionIsMarked) {
    RectTransform* rt = MakeRect("R", canvasObject, {100, 100});
    uint64_t before = ChangeTracker::version();
    SizeDeltaWriter same({100, 100});
    rt->Reflect(same);
    EXPECT_EQ(ChangeTracker::version(), before);
    SizeDeltaWriter wider({300, 100});
    rt->Reflect(wider);
    EXPECT_EQ(rt->sizeDelta(), (Vector2{300, 100}));
    EXPECT_NE(ChangeTracker::version(), before);
}

}  // namespace
}  // namespace engine::testing
