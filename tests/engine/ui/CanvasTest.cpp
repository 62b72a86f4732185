#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/GraphicRaycaster.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine::testing {
namespace {

struct ScalingCase {
    int width, height;
    float match;
    float scale;         // screen pixels per canvas unit
    Vector2 canvasSize;  // canvas units
};

const ScalingCase SCALING[] = {
    {1080, 1920, 0.0f, 1.0f, {1080, 1920}},
    {540, 960, 0.0f, 0.5f, {1080, 1920}},
    {540, 960, 1.0f, 0.5f, {1080, 1920}},
    // wider than 9:16: following the width shortens the canvas, following the height widens it
    {1440, 1920, 0.0f, 4.0f / 3.0f, {1080, 1440}},
    {1440, 1920, 1.0f, 1.0f, {1440, 1920}},
    // halfway blends logarithmically: sqrt(4/3)
    {1440, 1920, 0.5f, 1.1547005f, {1247.0766f, 1662.7688f}},
};

class CanvasScaling : public UIFixture, public ::testing::WithParamInterface<ScalingCase> {};

TEST_P(CanvasScaling, SizesTheCanvasToTheScreenInCanvasUnits) {
    const ScalingCase& c = GetParam();
    Screen::width = c.width;
    Screen::height = c.height;
    canvasObject->GetComponent<CanvasScaler>()->matchWidthOrHeight = c.match;
    Canvas::UpdateAll();

    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
    Rect r = canvasObject->rectTransform()->rect();
    EXPECT_NEAR(r.width, c.canvasSize.x, 1e-2f);
    EXPECT_NEAR(r.height, c.canvasSize.y, 1e-2f);
    // The canvas covers the screen exactly: its corners are the screen's corners.
    auto corners = canvasObject->rectTransform()->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0, 1e-2f);
    EXPECT_NEAR(corners[0].y, 0, 1e-2f);
    EXPECT_NEAR(corners[2].x, static_cast<float>(c.width), 1e-2f);
    EXPECT_NEAR(corners[2].y, static_cast<float>(c.height), 1e-2f);
}

// A button authored at (200, 300) from the centre, 100 units square, is hit where it is drawn.
TEST_P(CanvasScaling, HitsAnElementWhereTheScaledLayoutPutsIt) {
    const ScalingCase& c = GetParam();
    Screen::width = c.width;
    Screen::height = c.height;
    canvasObject->GetComponent<CanvasScaler>()->matchWidthOrHeight = c.match;
    GameObject* button = Target("Button", nullptr, {100, 100}, {200, 300});
    Canvas::UpdateAll();

    Vector2 centre{static_cast<float>(c.width) / 2 + 200 * c.scale,
                   static_cast<float>(c.height) / 2 + 300 * c.scale};
    Vector2 justOutside = centre + Vector2{51 * c.scale, 0};
    auto hits = GraphicRaycaster::RaycastAll(centre);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.get(), button);
    EXPECT_TRUE(GraphicRaycaster::RaycastAll(justOutside).empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaling, ::testing::ValuesIn(SCALING));

// A camera canvas faces its camera at planeDistance, filling the view: the camera's world point of
// a screen point is the canvas point of that screen point, also through a part-screen viewport.
class CameraCanvas : public UIFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(CameraCanvas, CanvasPointsAgreeWithTheCamerasWorldPoints) {
    GameObject* eye = GameObject::Create("UI Camera");
    eye->transform()->SetPosition({3, -2, -10});
    eye->transform()->SetEulerAngles({0, 30, 0});
    auto* cam = eye->AddComponent<Camera>();
    cam->SetOrthographic(GetParam());
    cam->SetRect({0.5f, 0.0f, 0.5f, 1.0f});
    canvas->renderMode = RenderMode::SCREEN_SPACE_CAMERA;
    canvas->worldCamera = cam;
    canvas->planeDistance = 12;
    Canvas::UpdateAll();

    EXPECT_EQ(canvas->pixelRect(), (Rect{540, 0, 540, 1920}));
    for (Vector2 screen : {Vector2{600, 100}, Vector2{1000, 1800}, Vector2{810, 960}}) {
        Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 12});
        Vector3 onCanvas = canvasObject->transform()->TransformPoint(canvas->ScreenToCanvas(screen));
        EXPECT_NEAR(world.x, onCanvas.x, 1e-3f);
        EXPECT_NEAR(world.y, onCanvas.y, 1e-3f);
        EXPECT_NEAR(world.z, onCanvas.z, 1e-3f);
    }
    // Outside its camera's viewport the canvas takes no pointer.
    Target("Full", nullptr, {5000, 5000});
    EXPECT_TRUE(GraphicRaycaster::RaycastAll({100, 960}).empty());
    EXPECT_EQ(GraphicRaycaster::RaycastAll({800, 960}).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraCanvas, ::testing::Values(true, false),
                         [](const auto& tc) { return tc.param ? "Orthographic" : "Perspective"; });

}  // namespace
}  // namespace engine::testing
