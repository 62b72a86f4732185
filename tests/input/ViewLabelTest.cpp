#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/SceneNames.h"
#include "game/input/OverviewPeek.h"
#include "tests/input/StageFixture.h"

namespace game::testing {
namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

class ViewLabelTest : public StageTest {
protected:
    void SetUp() override { Load("Puzzle Sandbox"); }
    engine::Camera& Overview() { return *viewports().WorldCamera(1); }
    Vector3 Facing() { return Overview().transform()->rotation() * Vector3::forward(); }
    // Where a view's label is drawn, in screen pixels.
    Rect LabelBox(int worldNum, const char* sprite) {
        engine::Camera& cam = *viewports().WorldCamera(worldNum);
        const auto& r = *h.Require(sprite).GetComponent<engine::SpriteRenderer>();
        const Rect b = r.sprite()->bounds();
        const Vector3 s = r.transform()->localScale();
        const Vector3 c = r.transform()->position();
        const Vector3 lo = cam.WorldToScreenPoint(c + Vector3{b.x * s.x, b.y * s.y, 0});
        const Vector3 hi =
            cam.WorldToScreenPoint(c + Vector3{(b.x + b.width) * s.x, (b.y + b.height) * s.y, 0});
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    static bool Inside(const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
               inner.x + inner.width <= outer.x + outer.width + 0.5f &&
               inner.y + inner.height <= outer.y + outer.height + 0.5f;
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
};

// Holding TOP, LEFT or FRONT turns the overview to look straight along that view, without
// perspective and with the goal grid behind the solid; let go, it returns to the orbit it left. The
// press neither pans the view under the label nor lets touch through.
TEST_F(ViewLabelTest, HoldingALabelLooksAlongItsViewAndLettingGoTurnsBack) {
    Drag({300, 1200}, {360, 1200}, 4);  // an orbit first: the peek must come back to it
    const Vector3 orbit = Overview().transform()->localPosition();
    const Vector3 topView = viewports().WorldCamera(2)->transform()->localPosition();
    auto& peek = *Overview().GetComponent<OverviewPeek>();
    const struct {
        const char* label;
        Vector3 facing;
    } cases[] = {{"Top Label", {0, -1, 0}}, {"Left Label", {1, 0, 0}}, {"Front Label", {0, 0, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const Vector2 at = HandlePoint(c.label);
        Press(at);
        MoveTo(at + Vector2{40, -40});
        h.Step(30);
        EXPECT_TRUE(Overview().orthographic());
        EXPECT_NEAR(Vector3::Distance(Facing(), c.facing), 0.0f, 1e-4f);
        EXPECT_TRUE(h.Require("Peek Grid").activeSelf());
        EXPECT_FALSE(touch().isTouchEnabled);
        Release();
        EXPECT_TRUE(peek.peeking()) << "shown for a moment after the release";
        h.Step(static_cast<int>(peek.minSeconds * 60) + 1);
        EXPECT_FALSE(peek.peeking());
        EXPECT_FALSE(Overview().orthographic());
        EXPECT_EQ(Overview().transform()->localPosition(), orbit);
        EXPECT_TRUE(touch().isTouchEnabled);
    }
    EXPECT_EQ(viewports().WorldCamera(2)->transform()->localPosition(), topView) << "no pan";
    EXPECT_EQ(engine::GameObject::Find("Peek Grid"), nullptr) << "hidden again";
}

// A goal view draws every edge of the solid, those behind other parts too: while a label is held the
// overview's solid is seen through and its unit lines make way for the grid; a solid of another
// world is left as it is. Let go, all is as before.
TEST_F(ViewLabelTest, HoldingALabelShowsTheSolidSeenThroughWithoutItsUnitLines) {
    auto solidOn = [](const char* layer) {
        engine::GameObject* solid = engine::GameObject::Create(std::string("Solid of ") + layer);
        solid->SetLayer(engine::Layers::NameToLayer(layer));
        return solid->AddComponent<engine::MeshRenderer>();
    };
    engine::MeshRenderer* overview = solidOn("World1");
    engine::MeshRenderer* other = solidOn("World2");
    engine::GameObject* units = engine::GameObject::Create(UNIT_LINES);
    units->transform()->SetParent(overview->transform());

    const Vector2 at = HandlePoint("Front Label");
    Press(at);
    h.Step(30);
    EXPECT_TRUE(overview->seeThrough());
    EXPECT_FALSE(units->activeSelf());
    EXPECT_FALSE(other->seeThrough());
    Release();
    h.Step(static_cast<int>(Overview().GetComponent<OverviewPeek>()->minSeconds * 60) + 1);
    EXPECT_FALSE(overview->seeThrough());
    EXPECT_TRUE(units->activeSelf());
}

// The labels keep to the corners away from the split, outside the playing area while it is in
// view, inside their quadrants and clear of the split handle, at one size, however the split moves
// and the views pan and zoom.
TEST_F(ViewLabelTest, LabelsStayInTheirFarCornersClearOfTheSplitHandle) {
    const Rect front = LabelBox(4, "Direction Front");
    Drag(HandlePoint("Viewport Center"), HandlePoint("Viewport Center") + Vector2{260, 300}, 12);
    Drag({900, 800}, {920, 840}, 4);  // pans the front view (now x 800..1040, y 460..1260)
    Pinch({900, 800}, {910, 800}, {1050, 800});
    h.Step();
    const Vector2 split{viewports().vpCenter.x * 1080, viewports().vpCenter.y * 1920};
    const Rect handle{split.x - 45, split.y - 45, 90, 90};
    const struct {
        int world;
        const char* sprite;
    } labels[] = {{2, "Direction Top"}, {3, "Direction Left"}, {4, "Direction Front"}};
    for (const auto& l : labels) {
        SCOPED_TRACE(l.sprite);
        const Rect box = LabelBox(l.world, l.sprite);
        const Rect quadrant = viewports().WorldCamera(l.world)->pixelRect();
        EXPECT_TRUE(Inside(box, quadrant));
        EXPECT_FALSE(Overlap(box, handle));
        const Vector2 middle{box.x + box.width / 2, box.y + box.height / 2};
        const Vector2 q{quadrant.x + quadrant.width / 2, quadrant.y + quadrant.height / 2};
        EXPECT_GT((middle - split).magnitude(), (q - split).magnitude()) << "on the far side of its quadrant";
    }
    const Rect moved = LabelBox(4, "Direction Front");
    EXPECT_NEAR(moved.height, front.height, 0.5f) << "zoomed, the label keeps its size";
    EXPECT_NEAR(moved.width, front.width, 0.5f);
}

}  // namespace
}  // namespace game::testing
