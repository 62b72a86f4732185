/*
 * Checks what a camera is given to draw: which renderers are listed, in what order, with which
 * matrices and effects. Each test creates objects in the world, builds a list for the fixture's
 * camera or for the whole frame, and compares the result by object name or pointer. Lists are
 * built afresh after each change, since they describe the world at the moment of the call. The
 * last test covers the change version, which must move with visible changes only.
 */
#include "engine/render/RenderList.h"

#include <string>
#include <vector>

#include "engine/core/ChangeTracker.h"
#include "engine/core/GameObject.h"
#include "engine/render/BloomEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/GlitchEffect.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderTestFixture.h"

namespace engine {
namespace {

class RenderListTest : public RenderTest {
protected:
    // Creates the renderer on an object of its own; the creation order of these calls is part of
    // what the tests check, because it breaks ties.
    template <typename R>
    static R* Make(const char* name, int layer = 0, int sortingOrder = 0) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        auto* r = go->AddComponent<R>();
        r->SetSortingOrder(sortingOrder);
        return r;
    }

    // Turns the list into object names in draw order, so a failed comparison is readable.
    static std::vector<std::string> Names(const RenderList& list) {
        std::vector<std::string> names;
        for (const RenderItem& item : list.items) names.push_back(item.renderer->gameObject()->name);
        return names;
    }

    Camera* camera_ = GameObject::Create("Camera")->AddComponent<Camera>();
};

TEST_F(RenderListTest, ListsTheVisibleRenderersInTheCamerasCullingMask) {
    // One bit per layer: bits 0 and 8 let through the default layer and layer 8, so the sprite on
    // layer 9 is left out.
    camera_->SetCullingMask(1u << 0 | 1u << 8);
    Make<SpriteRenderer>("default");
    Make<SpriteRenderer>("world2", 8);
    Make<SpriteRenderer>("world3", 9);
    Make<SpriteRenderer>("disabled", 8)->SetEnabled(false);
    Make<SpriteRenderer>("inactive")->gameObject()->SetActive(false);
    SpriteRenderer* destroyed = Make<SpriteRenderer>("destroyed");
    // Destroyed before the build, so the list must not hold a pointer to it.
    DestroyImmediate(destroyed->gameObject());
    EXPECT_EQ(Names(RenderList::Build(*camera_)), (std::vector<std::string>{"default", "world2"}));

    camera_->SetCullingMask(1u << 9);
    EXPECT_EQ(Names(RenderList::Build(*camera_)), (std::vector<std::string>{"world3"}));
}

TEST_F(RenderListTest, DrawOrderIsQueueThenSortingOrderThenCreation) {
    Make<SpriteRenderer>("a: order 1", 0, 1);
    SpriteRenderer* b = Make<SpriteRenderer>("b: order 0");
    Make<SpriteRenderer>("c: order 0");
    Make<MeshRenderer>("d: mesh, order 5", 0, 5);
    Make<LineRenderer>("e: line, order 0");
    Make<SpriteRenderer>("f: order -1", 0, -1);
    // The mesh comes first despite its order of 5, because its queue outranks sorting order.
    // Sprites and the line share a queue: -1 comes first, then b, c and e at 0 by creation, and a
    // at 1 last, though it was created first.
    EXPECT_EQ(Names(RenderList::Build(*camera_)),
              (std::vector<std::string>{"d: mesh, order 5", "f: order -1", "b: order 0", "c: order 0",
                                        "e: line, order 0", "a: order 1"}));

    // Now a and b tie at 1, and a was created first, so b is drawn last.
    b->SetSortingOrder(1);  // a selected item comes to the front
    b->gameObject()->SetActive(false);
    b->gameObject()->SetActive(true);
    EXPECT_EQ(Names(RenderList::Build(*camera_)),
              (std::vector<std::string>{"d: mesh, order 5", "f: order -1", "c: order 0", "e: line, order 0",
                                        "a: order 1", "b: order 0"}));
}

TEST_F(RenderListTest, ItemsCarryWorldMatrices) {
    GameObject* parent = GameObject::Create("World2");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    auto* sprite = Make<SpriteRenderer>("item");
    // Passing false keeps the local transform as it is instead of preserving the world position;
    // the local position is then set in the parent's space.
    sprite->transform()->SetParent(parent->transform(), false);
    sprite->transform()->SetLocalPosition({3, 4, 0});
    RenderList list = RenderList::Build(*camera_);
    ASSERT_EQ(list.items.size(), 1u);
    Vector3 origin = list.items[0].localToWorld.MultiplyPoint({0, 0, 0});
    // Parent scale applies before parent position: 10 + 2 * 3 = 16 and 0 + 2 * 4 = 8.
    EXPECT_EQ(origin, (Vector3{16, 8, 0}));
}

TEST_F(RenderListTest, EffectsComeInComponentOrderAndAnimatedOnesForceRedraws) {
    auto* glitch = camera_->gameObject()->AddComponent<GlitchEffect>();
    camera_->gameObject()->AddComponent<BloomEffect>();
    glitch->SetEnabled(false);
    RenderList list = RenderList::Build(*camera_);
    // The disabled glitch effect must be absent from the list and must not mark it as animated
    // either.
    ASSERT_EQ(list.effects.size(), 1u);
    EXPECT_NE(dynamic_cast<BloomEffect*>(list.effects[0]), nullptr);
    EXPECT_FALSE(list.animated);

    glitch->SetEnabled(true);
    list = RenderList::Build(*camera_);
    ASSERT_EQ(list.effects.size(), 2u);
    // Glitch was added first, so it precedes bloom even though it was enabled later.
    EXPECT_EQ(list.effects[0], glitch);
    EXPECT_TRUE(list.animated);
}

TEST_F(RenderListTest, AFrameHasOneListPerEnabledCameraInDepthOrder) {
    Camera* ui = GameObject::Create("UI Camera")->AddComponent<Camera>();
    ui->SetDepth(1);
    camera_->SetDepth(-1);
    GameObject::Create("Off")->AddComponent<Camera>()->SetEnabled(false);
    std::vector<RenderList> frame = RenderList::BuildFrame();
    // The disabled third camera gets no list at all, not an empty one.
    ASSERT_EQ(frame.size(), 2u);
    EXPECT_EQ(frame[0].camera, camera_);
    EXPECT_EQ(frame[1].camera, ui);
}

// The redraw skipping trusts the change version: every visible change must move it, and a script
// writing the same value each frame must not.
TEST_F(RenderListTest, RendererAndCameraChangesMoveTheChangeVersionOnlyWhenValuesChange) {
    auto* sprite = Make<SpriteRenderer>("sprite");
    auto* line = Make<LineRenderer>("line");
    line->SetPositions({{0, 0, 0}, {1, 0, 0}});
    // A named change that can be run twice with the same values.
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Step> steps{
        {"tint",
         [&] {
             sprite->SetColor({1, 0, 0, 1});
         }},
        {"sorting order", [&] { sprite->SetSortingOrder(3); }},
        {"flip", [&] { sprite->SetFlipX(true); }},
        {"line point",
         [&] {
             line->SetPosition(1, {2, 0, 0});
         }},
        {"orthographic size", [&] { camera_->SetOrthographicSize(3); }},
        {"viewport",
         [&] {
             camera_->SetRect({0.5f, 0, 0.5f, 1});
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        uint64_t before = ChangeTracker::version();
        step.change();
        EXPECT_GT(ChangeTracker::version(), before);
        before = ChangeTracker::version();
        // The second run writes the value already there, so the version must stay still; the first
        // run had to raise it.
        step.change();
        EXPECT_EQ(ChangeTracker::version(), before);
    }
    // The line has two points, so index 2 is one past the end; SetPosition must refuse it and not
    // grow the line.
    EXPECT_THROW(line->SetPosition(2, {}), std::out_of_range);
}

}  // namespace
}  // namespace engine
