/*
 * Builds fixed scenes from engine objects, for tests to draw and compare with stored pictures.
 * Private helpers make a sprite object, a UI rectangle, a text or a quarter-screen camera, and the
 * Build functions compose these into scenes that live in the global World. Other functions change
 * a built scene by finding its objects by name, so they need the matching build first. ClearScene
 * empties the global state between scenes. Positions, colours and creation order show in the
 * pictures, so changing them can make a reference stop matching.
 */
#include "tests/engine/gl/GoldenScenes.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine::testing {

namespace {
constexpr int SIDE = 16;

// Needs SIDE * SIDE * 4 = 1024 bytes, four to a pixel, row after row. SIDE is also the pixels per
// world unit, so a sprite is one unit wide before its object's scale.
std::shared_ptr<Sprite> MakeSprite(const std::vector<uint8_t>& rgba) {
    auto tex = std::make_shared<Texture2D>(SIDE, SIDE, rgba);
    return Sprite::Create(tex, {0, 0, SIDE, SIDE}, {0.5f, 0.5f}, SIDE);
}

// The layer must already be defined under this name. The object is returned for changes the
// parameters do not cover, such as a flip or an uneven scale.
GameObject& SpriteObject(const std::string& name, std::shared_ptr<Sprite> sprite, Vector3 at, float scale,
                         Color tint, int order = 0, const char* layer = "Default") {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(Layers::NameToLayer(layer));
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale({scale, scale, 1});
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    r->SetColor(tint);
    r->SetSortingOrder(order);
    return *go;
}

std::shared_ptr<Sprite> SquareSprite() {
    return MakeSprite(std::vector<uint8_t>(SIDE * SIDE * 4, 255));
}

// Where the two anchors agree on an axis, sizeDelta is the size there; where they differ, it is
// added to the span between them. Anchors (0, 1) and (1, 1) with a delta of (-80, 330) give 80
// less than the parent's width and a height of 330.
RectTransform& UiObject(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                        Vector2 sizeDelta = {}, Vector2 position = {}) {
    GameObject* go = GameObject::Create(name, GameObject::TransformKind::RECT);
    go->transform()->SetParent(parent, false);
    auto* rt = go->rectTransform();
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetSizeDelta(sizeDelta);
    rt->SetAnchoredPosition(position);
    return *rt;
}

Text& AddText(RectTransform& rt, const std::string& s, int size, FontStyle style, TextAnchor align,
              Color color, float spacing = 1.0f) {
    auto* t = rt.gameObject()->AddComponent<Text>();
    t->SetText(s);
    t->SetFontSize(size);
    t->SetFontStyle(style);
    t->SetAlignment(align);
    t->SetColor(color);
    t->SetLineSpacing(spacing);
    return *t;
}

// The rect is in fractions of the screen. In a 270 x 480 window a quarter is 135 x 240 pixels, and
// a half height of 2 fits 4 units into the 240: 60 pixels a unit.
Camera& Quarter(const std::string& name, Rect rect, const char* layer, Color background) {
    Camera& cam = MakeOrthoCamera(name, 2.0f);
    cam.SetRect(rect);
    cam.SetCullingMask(Layers::GetMask(layer));
    cam.SetBackgroundColor(background);
    return cam;
}
}  // namespace

// This state is global and outlives a test: without the reset, the fog of BuildFourCameraSplit
// would stay on in the next scene. Random and Application::antiAliasing are not reset here; the
// tests set those themselves.
void ClearScene() {
    World::Get().Reset();
    Time::Reset();
    Layers::Reset();
    RenderSettings::Reset();
}

// Layer 8 becomes World1 and layer 11 World4. Must run before those names are looked up, and again
// after ClearScene, which resets the layers.
void DefineWorldLayers() {
    for (int i = 0; i < 4; ++i) Layers::Define(8 + i, "World" + std::to_string(i + 1));
}

std::shared_ptr<Sprite> RingSprite() {
    std::vector<uint8_t> px(SIDE * SIDE * 4, 0);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            // Pixels 0 to 15 have their middle at 7.5. Along row 7, x = 0 is 7.52 away and
            // transparent, x = 1 is 6.52 away and gets the darker rim, and x = 2 is 5.52 away and
            // white. The shape is a filled disc, not open in the middle.
            float d = std::hypot(static_cast<float>(x) - 7.5f, static_cast<float>(y) - 7.5f);
            auto* p = &px[static_cast<size_t>((y * SIDE + x) * 4)];
            uint8_t shade = d > 6.0f ? 150 : 255;
            p[0] = p[1] = p[2] = shade;
            p[3] = d <= 7.5f ? 255 : 0;
        }
    }
    return MakeSprite(px);
}

// Points towards +x. Left and right differ, so a horizontal flip shows; top and bottom mirror each
// other, so a vertical one would not.
std::shared_ptr<Sprite> ArrowSprite() {
    std::vector<uint8_t> px(SIDE * SIDE * 4, 0);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            bool shaft = y >= 6 && y <= 9 && x < 10;
            // The head narrows with x: at 10 the limit is 6 * 0.8 = 4.8, which takes rows 3 to 12;
            // at 15 it is 0.8, which leaves rows 7 and 8.
            bool head =
                x >= 10 && std::abs(static_cast<float>(y) - 7.5f) <= static_cast<float>(SIDE - x) * 0.8f;
            auto* p = &px[static_cast<size_t>((y * SIDE + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = shaft || head ? 255 : 0;
        }
    }
    return MakeSprite(px);
}

// Stands 10 back so that objects at z = 0 lie in front of it. A half height of 2.4 in a 480 pixel
// high window gives 100 pixels a unit.
Camera& MakeOrthoCamera(const std::string& name, float halfHeight) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition({0, 0, -10});
    auto* cam = go->AddComponent<Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(halfHeight);
    cam->SetBackgroundColor({0.08f, 0.1f, 0.18f, 1});
    return *cam;
}

void BuildSpriteGrid() {
    MakeOrthoCamera("Camera", 2.4f);
    // One sprite shared by the sixteen objects: a texture for each would keep them from sharing
    // draws, and the test allows the whole scene four.
    auto ring = RingSprite();
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            // t runs from 0 to 1 over the cells: red falls, green rises and blue dips in the
            // middle, from (1, 0.4, 0.65) to (0, 1, 0.65).
            float t = static_cast<float>(row * 4 + col) / 15.0f;
            Color tint{1.0f - t, 0.4f + 0.6f * t, 0.3f + 0.7f * std::abs(0.5f - t), 1.0f};
            SpriteObject("Ring", ring,
                         {-0.9f + 0.6f * static_cast<float>(col), 1.8f - 0.6f * static_cast<float>(row)},
                         0.5f, tint);
        }
    }
    auto square = SquareSprite();
    // Created red, blue, green; sorted blue and green (order 1, creation order between them), red (2) on top.
    SpriteObject("Red", square, {-0.3f, -0.8f}, 0.8f, {0.9f, 0.15f, 0.15f, 1}, 2);
    SpriteObject("Blue", square, {0.0f, -1.0f}, 0.8f, {0.2f, 0.3f, 0.95f, 1}, 1);
    SpriteObject("Green", square, {0.3f, -1.2f}, 0.8f, {0.2f, 0.85f, 0.3f, 0.8f}, 1);
    auto arrow = ArrowSprite();
    SpriteObject("Arrow", arrow, {-0.6f, -2.0f}, 0.5f, Color::white());
    SpriteObject("Flipped", arrow, {0.6f, -2.0f}, 0.5f, {1, 0.8f, 0.2f, 1})
        .GetComponent<SpriteRenderer>()
        ->SetFlipX(true);
}

void BuildFourCameraSplit() {
    DefineWorldLayers();
    Quarter("Camera 1", {0.0f, 0.5f, 0.5f, 0.5f}, "World1", {0.25f, 0.1f, 0.1f, 1});
    Camera& persp = Quarter("Camera 2", {0.5f, 0.5f, 0.5f, 0.5f}, "World2", {0.1f, 0.25f, 0.1f, 1});
    // Quarter made this camera orthographic at z = -10. LookAt comes after the move, because the
    // direction depends on where the camera stands.
    persp.SetOrthographic(false);
    persp.SetFieldOfView(50.0f);
    persp.transform()->SetPosition({0, 2.2f, -4.5f});
    persp.transform()->LookAt({0, 0, 0});
    Quarter("Camera 3", {0.0f, 0.0f, 0.5f, 0.5f}, "World3", {0.1f, 0.1f, 0.25f, 1});
    Quarter("Camera 4", {0.5f, 0.0f, 0.5f, 0.5f}, "World4", {0.15f, 0.15f, 0.15f, 1});

    auto ring = RingSprite();
    SpriteObject("W1 ring", ring, {-0.5f, 0.5f}, 1.2f, {1, 0.6f, 0.2f, 1}, 0, "World1");
    SpriteObject("W1 ring 2", ring, {0.5f, -0.5f}, 1.0f, {0.3f, 0.8f, 1, 1}, 0, "World1");
    // Drawn by no camera: a layer none of them shows.
    SpriteObject("Hidden", ring, {0, 0}, 3.0f, Color::white(), 0, "Default");

    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> v;
    std::vector<Color> c;
    // The bits of i choose the corner: bit 0 is x, bit 1 y, bit 2 z. Corner 5 (binary 101) is (1,
    // -1, 1), coloured (1, 0.2, 1).
    for (int i = 0; i < 8; ++i) {
        v.push_back({(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f});
        c.push_back({(i & 1) ? 1.0f : 0.2f, (i & 2) ? 1.0f : 0.2f, (i & 4) ? 1.0f : 0.2f, 1});
    }
    mesh->SetVertices(v);
    // Two triangles a side, in the order -z, +z, -y, +y, -x, +x. They are wound alike: the cross
    // product of a triangle's first two edges points out of the cube. Swapping two indices turns
    // that triangle round.
    mesh->SetTriangles({0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                        2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5});
    mesh->SetColors(c);
    for (int i = 0; i < 2; ++i) {
        GameObject* cube = GameObject::Create("Cube");
        cube->SetLayer(Layers::NameToLayer("World2"));
        cube->transform()->SetPosition(
            {-1.0f + 2.4f * static_cast<float>(i), 0, 3.0f * static_cast<float>(i)});
        cube->transform()->SetEulerAngles({0, 30.0f, 0});
        cube->transform()->SetLocalScale({0.7f, 0.7f, 0.7f});
        cube->AddComponent<MeshRenderer>()->SetMesh(mesh);
    }
    Fog fog;
    fog.enabled = true;
    // The same colour as Camera 2's background, so the far cube fades into what lies behind it.
    fog.color = {0.1f, 0.25f, 0.1f, 1};
    fog.startDistance = 4.0f;  // the far cube fades; the orthographic worlds, 10 away, only a little
    fog.endDistance = 16.0f;
    RenderSettings::SetFog(fog);

    GameObject* star = GameObject::Create("Star");
    star->SetLayer(Layers::NameToLayer("World3"));
    auto* line = star->AddComponent<LineRenderer>();
    std::vector<Vector3> points;
    for (int i = 0; i < 5; ++i) {
        // Each point is 144 degrees on from the last, starting at the top: 90, 234, 18, 162, 306.
        // Joined in this order they make a five-pointed star, and the loop supplies its fifth
        // line.
        float a = static_cast<float>(i) * 4.0f * 3.14159265f / 5.0f + 1.5707963f;
        points.push_back({1.4f * std::cos(a), 1.4f * std::sin(a), 0});
    }
    line->SetPositions(points);
    line->SetLoop(true);
    line->SetWidth(0.12f);
    line->SetColor({1, 0.9f, 0.3f, 1});

    GameObject* burst = GameObject::Create("Burst");
    burst->SetLayer(Layers::NameToLayer("World4"));
    auto* ps = burst->AddComponent<ParticleSystem>();
    ps->main.startLifetime = 3.0f;
    ps->main.startSpeed = 0.6f;
    ps->main.startSize = 0.25f;
    ps->main.startColor = {0.6f, 0.9f, 1, 0.9f};
    ps->emission.rateOverTime = 40.0f;
    ps->Play();
    // Twenty steps of 0.05 are one second: about 40 particles, none yet at the end of its 3
    // seconds. They depend on the Random state, so the caller seeds it for a repeatable picture.
    for (int i = 0; i < 20; ++i) ps->Simulate(0.05f);
}

void BuildUiText() {
    Camera& cam = MakeOrthoCamera("Camera", 5.0f);
    cam.SetBackgroundColor({0.2f, 0.22f, 0.3f, 1});
    GameObject* canvasObject = GameObject::Create("Canvas", GameObject::TransformKind::RECT);
    canvasObject->AddComponent<CanvasScaler>();  // 1080 x 1920, follows the width
    canvasObject->AddComponent<Canvas>();
    Transform* root = canvasObject->transform();

    // Sizes from here on are in the scaler's units: 1080 across a 270 pixel window is 4 units a
    // pixel, so the title's 110 comes to 27.5 pixels.
    auto& panel = UiObject("Panel", root, {0.05f, 0.05f}, {0.95f, 0.95f});
    panel.gameObject()->AddComponent<Image>()->SetColor({0.05f, 0.05f, 0.08f, 0.85f});
    Transform* p = &panel;

    AddText(UiObject("Title", p, {0, 1}, {1, 1}, {0, 160}, {0, -100}), "Quadview", 110, FontStyle::BOLD,
            TextAnchor::MIDDLE_CENTER, Color::white());
    AddText(UiObject("English", p, {0, 1}, {1, 1}, {-80, 330}, {0, -360}),
            "Four worlds, one story. Turn the views until the pieces fit together.", 56, FontStyle::NORMAL,
            TextAnchor::UPPER_LEFT, {0.9f, 0.9f, 0.8f, 1}, 1.2f);
    AddText(UiObject("Italic", p, {0, 1}, {1, 1}, {-80, 90}, {0, -560}), "Italic, set to the right", 50,
            FontStyle::ITALIC, TextAnchor::MIDDLE_RIGHT, {0.7f, 0.9f, 1, 1});
    AddText(UiObject("Korean", p, {0, 1}, {1, 1}, {-80, 330}, {0, -800}),
            "네 개의 세계, 하나의 이야기. 조각이 맞을 때까지 시점을 돌려 보세요.", 56, FontStyle::NORMAL,
            TextAnchor::MIDDLE_CENTER, {1, 0.95f, 0.8f, 1});
    // Fourteen full-width syllables at size 50 take about 700 units, so the first word does not
    // fit on one line of this 420 wide box.
    AddText(UiObject("Long word", p, {0.5f, 1}, {0.5f, 1}, {420, 200}, {0, -1060}),
            "가나다라마바사아자차카타파하 끝", 50, FontStyle::BOLD, TextAnchor::UPPER_LEFT,
            {1, 0.8f, 0.5f, 1});

    for (int i = 0; i < 2; ++i) {
        auto& b = UiObject(i == 0 ? "Play" : "Locked", p, {0.5f, 0}, {0.5f, 0}, {360, 130},
                           {i == 0 ? -210.0f : 210.0f, 460});
        auto* image = b.gameObject()->AddComponent<Image>();
        image->SetColor({0.3f, 0.6f, 0.95f, 1});
        auto* button = b.gameObject()->AddComponent<Button>();
        ColorBlock colors = button->colors();
        colors.fadeDuration = 0.0f;  // no frames run here: show the state's colour at once
        button->SetColors(colors);
        // Done after SetColors, so the fade is already zero when the button changes state.
        if (i == 1)
            button->SetInteractable(false);
        AddText(UiObject("Label", &b, {0, 0}, {1, 1}), i == 0 ? "Play" : "잠김", 56, FontStyle::BOLD,
                TextAnchor::MIDDLE_CENTER, Color::white());
    }

    auto& slider = UiObject("Slider", p, {0.1f, 0}, {0.9f, 0}, {0, 40}, {0, 250});
    slider.gameObject()->AddComponent<Image>()->SetColor({0.3f, 0.3f, 0.35f, 1});
    auto& fillArea = UiObject("Fill Area", &slider, {0, 0}, {1, 1});
    auto& fill = UiObject("Fill", &fillArea, {0, 0}, {0, 1});
    fill.gameObject()->AddComponent<Image>()->SetColor({0.95f, 0.7f, 0.2f, 1});
    auto& handleArea = UiObject("Handle Slide Area", &slider, {0, 0}, {1, 1});
    auto& handle = UiObject("Handle", &handleArea, {0, 0}, {0, 1}, {60, 40});
    handle.gameObject()->AddComponent<Image>();
    auto* s = slider.gameObject()->AddComponent<Slider>();
    s->fillRect = &fill;
    s->handleRect = &handle;
    // Set once both rects are assigned. The fill has no width of its own, its anchors both being
    // at the left edge, until the slider places it by this value.
    s->SetValue(0.6f);
}

// Needs BuildUiText first: neither lookup is checked for null. The tests call Canvas::UpdateAll
// afterwards, before they render.
void ShowUiTextThroughCamera() {
    auto* canvas = GameObject::Find("Canvas")->GetComponent<Canvas>();
    canvas->renderMode = RenderMode::SCREEN_SPACE_CAMERA;
    canvas->worldCamera = GameObject::Find("Camera")->GetComponent<Camera>();
    canvas->planeDistance = 1.0f;
}

namespace {
// Looked up afresh at each call, because ClearScene resets the World that a kept reference would
// point into.
Text& TextOf(const char* name) {
    return *GameObject::Find(name)->GetComponent<Text>();
}
}  // namespace

// The list is built once, yet works on scene after scene: its functions capture nothing and find
// their text when applied. Each expects a fresh BuildUiText, as the changes would otherwise add
// up. Italic is aligned right, so the added underscore moves the whole line.
const std::vector<UiTextChange>& UiTextChanges() {
    static const std::vector<UiTextChange> changes{
        {"the title recoloured",
         [] {
             TextOf("Title").SetColor({1, 0.5f, 0.5f, 1});
         }},
        {"a cursor after a line", [] { TextOf("Italic").SetText(TextOf("Italic").text() + "_"); }},
        {"a letter typed in a wrapping text",
         [] { TextOf("English").SetText(TextOf("English").text() + "s"); }},
        {"a line cleared", [] { TextOf("Italic").SetText(""); }},
    };
    return changes;
}

Camera& BuildEffectStage() {
    Camera& cam = MakeOrthoCamera("Camera", 2.4f);
    auto ring = RingSprite();
    auto square = SquareSprite();
    SpriteObject("Sun", ring, {0, 1.0f}, 1.4f, {1, 1, 0.9f, 1});
    SpriteObject("Left", square, {-0.7f, -0.6f}, 0.9f, {0.9f, 0.2f, 0.2f, 1});
    SpriteObject("Right", square, {0.7f, -0.6f}, 0.9f, {0.2f, 0.5f, 1, 1});
    // The scale of 0.3 is replaced at once, since SpriteObject takes one scale for both axes and
    // the bar is 2.4 by 0.2.
    SpriteObject("Bar", square, {0, -1.8f}, 0.3f, {0.3f, 1, 0.4f, 1})
        .transform()
        ->SetLocalScale({2.4f, 0.2f, 1});
    return cam;
}

// Draws nothing itself (mask 0) and filters what the cameras below it left. Only depth is cleared,
// as clearing the colour would wipe their picture before the blur; the depth of 20 places it after
// cameras with a lower one.
Camera& AddBlurCamera() {
    Camera& cam = MakeOrthoCamera("Blur Camera", 2.4f);
    cam.SetClearFlags(CameraClearFlags::DEPTH);
    cam.SetCullingMask(0);
    cam.SetDepth(20);
    cam.gameObject()->AddComponent<BlurEffect>();
    return cam;
}

}  // namespace engine::testing
