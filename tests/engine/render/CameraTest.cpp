/*
 * Checks the camera's conversions between world, viewport and screen space against hand-computed
 * points, against each other and against its matrices. Most tests use a camera that draws to only
 * a quarter of a 1080 by 1920 screen, so a mix-up of whole screen and camera rectangle shows in
 * the numbers. Both projections go through the same checks. The last tests cover orientation
 * through LookAt and the way the enabled cameras are ordered and the main one is chosen.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/engine/render/RenderTestFixture.h"

namespace engine {
namespace {

constexpr Rect kUpperRightQuarter{0.5f, 0.5f, 0.5f, 0.5f};  // pixels (540, 960) to (1080, 1920)

class CameraTest : public RenderTest {
protected:
    // Builds a camera on an object of its own; tests that make one per loop pass destroy that
    // object before the next.
    static Camera* MakeCamera(bool orthographic, Vector3 position, Vector3 euler = {},
                              Rect rect = kUpperRightQuarter) {
        GameObject* go = GameObject::Create("Camera");
        go->transform()->SetPosition(position);
        go->transform()->SetEulerAngles(euler);
        auto* camera = go->AddComponent<Camera>();
        camera->SetOrthographic(orthographic);
        camera->SetRect(rect);
        return camera;
    }
};

// Compares each component separately, so a failure shows which axis is off. The tolerance is in
// the unit of the points, pixels or world units.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A world point and its expected screen point, whose x and y are pixels and whose z is the
// distance in front of the camera.
struct Projection {
    const char* why;
    bool orthographic;
    Vector3 world;
    Vector3 screen;
};

TEST_F(CameraTest, KnownPointsProjectWhereHandComputationSays) {
    // Camera at (0, 0, -10) looking at the origin through the upper-right quarter: aspect 540 / 960.
    // Orthographic size 5: half extents 5 high, 2.8125 wide. Perspective 60 degrees: half height
    // d * tan 30 at distance d.
    const float halfHeight10 = 10.0f * std::tan(30.0f * 3.14159265f / 180.0f);
    // The quarter is 540 by 960 pixels, so its centre is (540 + 270, 960 + 480) = (810, 1440).
    // World x 5.625 is twice the half width of 2.8125, so it lands 2 * 270 pixels right of the
    // centre, at 1350. In the last row both height and distance double, which leaves the
    // perspective image at the same pixel.
    const std::vector<Projection> cases{
        {"origin at the centre of the quarter", true, {0, 0, 0}, {810, 1440, 10}},
        {"upper-right corner of the view", true, {2.8125f, 5, 0}, {1080, 1920, 10}},
        {"lower-left corner, further away", true, {-2.8125f, -5, 3}, {540, 960, 13}},
        {"beyond the view: outside the quarter", true, {5.625f, 0, 0}, {1350, 1440, 10}},
        {"perspective: origin at the centre", false, {0, 0, 0}, {810, 1440, 10}},
        {"perspective: top edge at distance 10", false, {0, halfHeight10, 0}, {810, 1920, 10}},
        {"perspective: right edge at distance 10", false, {halfHeight10 * 0.5625f, 0, 0}, {1080, 1440, 10}},
        {"perspective: the same edge twice as far", false, {0, 2 * halfHeight10, 10}, {810, 1920, 20}},
    };
    for (const Projection& c : cases) {
        SCOPED_TRACE(c.why);
        Camera* camera = MakeCamera(c.orthographic, {0, 0, -10});
        // Each row is checked in both directions, with a tolerance in pixels one way and a finer
        // one in world units the other.
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, 0.01f);
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world, 1e-4f);
        DestroyImmediate(camera->gameObject());
    }
}

// Position and all three rotation angles are non-zero, so a wrong sign or rotation order cannot
// cancel out.
TEST_F(CameraTest, ConversionsRoundTripThroughATurnedCameraInAQuarterViewport) {
    // Points outside the rectangle, even off the screen, must convert without being clamped, or
    // the round trip would not return them.
    const std::vector<Vector3> screenPoints{{810, 1440, 10},
                                            {540, 960, 0.5f},
                                            {1079, 1919, 300},
                                            {100, 200, 7},  // outside the camera's rectangle
                                            {2000, -50, 42}};
    for (bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera* camera = MakeCamera(orthographic, {1, 2, -8}, {10, -20, 5});
        for (Vector3 s : screenPoints) {
            Vector3 world = camera->ScreenToWorldPoint(s);
            ExpectNear(camera->WorldToScreenPoint(world), s, 0.02f);
            Vector3 viewport = camera->ScreenToViewportPoint(s);
            ExpectNear(camera->ViewportToScreenPoint(viewport), s, 1e-3f);
            ExpectNear(camera->ViewportToWorldPoint(viewport), world, 1e-3f);
            // z is the distance along the view direction.
            Vector3 forward = camera->transform()->rotation() * Vector3::forward();
            // The dot product takes only the part of the offset along the view direction; for a
            // point off the centre the straight-line distance would be larger than z.
            EXPECT_NEAR(Vector3::Dot(world - camera->transform()->position(), forward), s.z, 1e-3f);
        }
        DestroyImmediate(camera->gameObject());
    }
    Camera* camera = MakeCamera(true, {0, 0, -10});
    // The corners of the rectangle are viewport (0, 0) and (1, 1), and z passes through unchanged.
    ExpectNear(camera->ScreenToViewportPoint({540, 960, 3}), {0, 0, 3}, 1e-6f);
    ExpectNear(camera->ScreenToViewportPoint({1080, 1920, 3}), {1, 1, 3}, 1e-6f);
}

// clip = projection * view * (p, 1), as the GL backend will compute it.
Vector4 Clip(const Camera& camera, Vector3 p) {
    Matrix4x4 m = camera.projectionMatrix() * camera.worldToCameraMatrix();
    // Rows are multiplied out by hand to keep w, which the callers need for the perspective
    // divide.
    auto row = [&](int r) { return m.at(r, 0) * p.x + m.at(r, 1) * p.y + m.at(r, 2) * p.z + m.at(r, 3); };
    return {row(0), row(1), row(2), row(3)};
}

TEST_F(CameraTest, MatricesAgreeWithTheConversionsInGlClipSpace) {
    for (bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera* camera = MakeCamera(orthographic, {3, -1, -6}, {-15, 30, 0});
        // Explicit planes give the depth checks below known distances; the sample points at 4, 12
        // and 30 lie between them.
        camera->SetNearClipPlane(0.5f);
        camera->SetFarClipPlane(50.0f);
        for (Vector3 viewport : {Vector3{0.5f, 0.5f, 4}, Vector3{0.1f, 0.9f, 12}, Vector3{1, 0, 30}}) {
            Vector3 world = camera->ViewportToWorldPoint(viewport);
            Vector4 clip = Clip(*camera, world);
            // Dividing by w gives a range of -1 to 1, which is shifted and halved to viewport 0 to
            // 1: a viewport x of 0.1 corresponds to -0.8.
            EXPECT_NEAR((clip.x / clip.w + 1) / 2, viewport.x, 1e-4f);
            EXPECT_NEAR((clip.y / clip.w + 1) / 2, viewport.y, 1e-4f);
            // GL camera space looks down -Z: a point in front has negative view z.
            EXPECT_NEAR(camera->worldToCameraMatrix().MultiplyPoint(world).z, -viewport.z, 1e-4f);
        }
        // Depth runs from -1 at the near plane to 1 at the far plane.
        Vector4 nearClip = Clip(*camera, camera->ViewportToWorldPoint({0.3f, 0.6f, 0.5f}));
        // A viewport z equal to a clip distance puts the point exactly on that plane, wherever it
        // is in x and y.
        Vector4 farClip = Clip(*camera, camera->ViewportToWorldPoint({0.3f, 0.6f, 50.0f}));
        EXPECT_NEAR(nearClip.z / nearClip.w, -1.0f, 1e-3f);
        EXPECT_NEAR(farClip.z / farClip.w, 1.0f, 1e-3f);
        DestroyImmediate(camera->gameObject());
    }
}

TEST_F(CameraTest, LookAtTurnsTheViewOntoTheTarget) {
    // The rectangle is the full screen here. The camera is 10 units from the origin, so the target
    // must appear at the centre with z 10.
    Camera* camera = MakeCamera(false, {10, 0, 0}, {}, {0, 0, 1, 1});
    camera->transform()->LookAt({0, 0, 0});
    ExpectNear(camera->WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 10}, 1e-5f);
    // Looking along -X with +Y up, a left-handed camera has +Z on its right.
    EXPECT_GT(camera->WorldToViewportPoint({0, 0, 1}).x, 0.5f);
    EXPECT_GT(camera->WorldToViewportPoint({0, 1, 0}).y, 0.5f);
    EXPECT_LT(camera->WorldToViewportPoint({20, 0, 0}).z, 0.0f);  // behind the camera
}

TEST_F(CameraTest, AllCamerasAreTheEnabledOnesByDepthAndMainIsTheFirstTagged) {
    // Creation order matters as well as depth, because it settles ties.
    auto make = [](const char* name, float depth, const char* tag) {
        GameObject* go = GameObject::Create(name);
        go->tag = tag;
        auto* camera = go->AddComponent<Camera>();
        camera->SetDepth(depth);
        return camera;
    };
    Camera* ui = make("UI Camera", 1, "Untagged");
    Camera* world = make("World Camera", -1, "MainCamera");
    Camera* overlay = make("Overlay Camera", 0, "MainCamera");
    make("Also At Zero", 0, "Untagged");
    // Has the lowest depth of all, so it would head the list if disabled cameras were not left
    // out.
    Camera* off = make("Disabled", -5, "Untagged");
    off->SetEnabled(false);

    std::vector<std::string> names;
    for (Camera* c : Camera::allCameras()) names.push_back(c->gameObject()->name);
    // Depths run -1, 0, 0, 1; the two cameras at 0 keep the order in which they were created.
    EXPECT_EQ(names,
              (std::vector<std::string>{"World Camera", "Overlay Camera", "Also At Zero", "UI Camera"}));
    EXPECT_EQ(Camera::main(), world);

    // Deactivating the object removes its camera from the choice, so main falls to the other
    // tagged one.
    world->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), overlay);
    DestroyImmediate(overlay->gameObject());
    // Two enabled cameras remain, but neither has the tag, so there is no main camera.
    EXPECT_EQ(Camera::main(), nullptr);
    ui->SetDepth(-2);
    // A depth changed after creation must reorder the list: -2 now comes before the camera at 0.
    EXPECT_EQ(Camera::allCameras().front(), ui);
}

}  // namespace
}  // namespace engine
