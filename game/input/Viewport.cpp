/*
 * Divides a square area of the screen among four world cameras that meet at a movable centre.
 * InitViewports derives the area from the canvas and panel sizes, in fractions of the screen, and
 * finds the cameras; ResizeViewport and GetQuadrant then work from the same origin, size and
 * centre, so touches are matched to the rectangles on show. Awake also stores the starting view of
 * the goal worlds, which ResetWorldView restores after pans and zooms.
 */
#include "game/input/Viewport.h"

#include "engine/core/Application.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "game/common/ReferenceScreen.h"
#include "game/common/SceneNames.h"
#include "game/input/SceneLookup.h"

namespace game {

namespace {
constexpr float TALLEST_BASE_ASPECT = 9.0f / 16.0f;

engine::Vector2 RectSize(std::string_view name, const engine::Component& who) {
    engine::GameObject& go = RequireObject(name, who);
    engine::RectTransform* rt = go.rectTransform();
    if (!rt)
        ThrowMissingComponent(name, "RectTransform", who);
    return rt->rect().size();
}
}  // namespace

void Viewport::InitViewports() {
    // A canvas lays itself out when enabled; this may run before that, so ask for it now.
    if (auto* canvas = RequireObject(MAIN_CANVAS, *this).GetComponent<engine::Canvas>())
        canvas->UpdateLayout();
    engine::Vector2 canvasSize = RectSize(MAIN_CANVAS, *this);
    float panelWidth = RectSize(VIEWPORT_PANEL, *this).x;
    auto screenW = static_cast<float>(engine::Screen::width);
    auto screenH = static_cast<float>(engine::Screen::height);
    float aspect = screenW / screenH;
    // Narrow screens scale by width, wider ones by height: 1080 by 2400 is 0.45 and uses the
    // width, 1536 by 2048 is 0.75 and uses the height.
    float s = aspect <= TALLEST_BASE_ASPECT ? canvasSize.x / REFERENCE_SCREEN_WIDTH
                                            : canvasSize.y / REFERENCE_SCREEN_HEIGHT;

    // Share of the canvas width left free on each side of the panel: a canvas 1000 wide with a
    // scaled panel of 900 gives 0.05, and so w = 0.9.
    margin = (canvasSize.x - s * panelWidth) / canvasSize.x * 0.5f;
    w = canvasSize.x * (1.0f - 2.0f * margin) / canvasSize.x;
    // The same length divided by the canvas height, which makes the area square in pixels: on a
    // 1000 by 2000 canvas w = 0.9 goes with h = 0.45.
    h = canvasSize.x * (1.0f - 2.0f * margin) / canvasSize.y;
    vpOrigin = {(1.0f - w) * 0.5f, (1.0f - h) * 0.5f};

    cam1 = &RequireWorldCamera(1, *this);
    cam2 = &RequireWorldCamera(2, *this);
    cam3 = &RequireWorldCamera(3, *this);
    cam4 = &RequireWorldCamera(4, *this);
    ResizeViewport(
        {static_cast<float>(engine::Screen::width / 2), static_cast<float>(engine::Screen::height / 2)});
}

// Takes the centre in pixels. It is not limited here, so the caller keeps it inside the area;
// beyond an edge, a rectangle would get a negative side.
void Viewport::ResizeViewport(engine::Vector2 newCenter) {
    vpCenter = {newCenter.x / static_cast<float>(engine::Screen::width),
                newCenter.y / static_cast<float>(engine::Screen::height)};
    const float ox = vpOrigin.x, oy = vpOrigin.y, cx = vpCenter.x, cy = vpCenter.y;
    // With origin (0.05, 0.275), w = 0.9, h = 0.45 and the centre at 0.5, this is 0.45 wide and
    // 0.225 high.
    cam1->SetRect({ox, cy, cx - ox, oy + h - cy});
    cam2->SetRect({cx, cy, ox + w - cx, oy + h - cy});
    cam3->SetRect({ox, oy, cx - ox, cy - oy});
    cam4->SetRect({cx, oy, ox + w - cx, cy - oy});
}

// A touch on a disabled goal world counts as outside, like one beyond the area; world 1 has no
// such switch.
int Viewport::GetQuadrant(engine::Vector2 touchPos) const {
    const float x = touchPos.x / static_cast<float>(engine::Screen::width);
    const float y = touchPos.y / static_cast<float>(engine::Screen::height);
    const float ox = vpOrigin.x, oy = vpOrigin.y, cx = vpCenter.x, cy = vpCenter.y;
    // Lower and left bounds inclusive, upper and right exclusive: the split line belongs to the
    // right and upper quadrants.
    const bool left = ox <= x && x < cx;
    const bool right = cx <= x && x < ox + w;
    const bool top = cy <= y && y < oy + h;
    const bool bottom = oy <= y && y < cy;
    if (left && top)
        return 1;
    if (right && top && enableWorld2)
        return 2;
    if (left && bottom && enableWorld3)
        return 3;
    if (right && bottom && enableWorld4)
        return 4;
    return NO_QUADRANT;
}

void Viewport::Awake() {
    // Has to come first: WorldCamera has no cameras to return until they are found here.
    InitViewports();
    for (int world = 2; world <= 4; ++world) {
        engine::Camera& cam = *WorldCamera(world);
        restingViews_[static_cast<size_t>(world - 2)] = {cam.transform()->localPosition(),
                                                         cam.orthographicSize()};
    }
}

void Viewport::ResetWorldView(int worldNum) {
    // The range test also protects the array index below. World 1 has no stored view, so it is
    // left as it is.
    engine::Camera* cam = worldNum >= 2 && worldNum <= 4 ? WorldCamera(worldNum) : nullptr;
    if (!cam)
        return;
    const RestingView& rest = restingViews_[static_cast<size_t>(worldNum - 2)];
    cam->transform()->SetLocalPosition(rest.localPosition);
    cam->SetOrthographicSize(rest.orthographicSize);
}

// Ignores the enable flags, so a disabled world still yields its camera; numbers outside 1 to 4
// give null.
engine::Camera* Viewport::WorldCamera(int worldNum) const {
    switch (worldNum) {
        case 1:
            return cam1;
        case 2:
            return cam2;
        case 3:
            return cam3;
        case 4:
            return cam4;
        default:
            return nullptr;
    }
}

// Answers for goal worlds only, so world 1 gives false although its quadrant takes touches.
bool Viewport::IsWorldEnabled(int worldNum) const {
    switch (worldNum) {
        case 2:
            return enableWorld2;
        case 3:
            return enableWorld3;
        case 4:
            return enableWorld4;
        default:
            return false;
    }
}

void Viewport::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("enableWorld2", enableWorld2);
    v("enableWorld3", enableWorld3);
    v("enableWorld4", enableWorld4);
}

}  // namespace game
