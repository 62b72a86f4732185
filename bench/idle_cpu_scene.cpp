/*
 * Builds a fixed scene out of engine objects: four cameras that split the window, a grid of pieces
 * for each, and a canvas of labels and buttons on top. Layer names are defined first, because
 * cameras and pieces look them up to decide who sees what. The small helpers create the shared
 * sprite and the canvas children. Nothing is returned to the caller; the scene runs through the
 * components attached here.
 */
#include "bench/idle_cpu_scene.h"

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace bench {

namespace {
// Turns its object by 90 degrees a second whatever the frame rate: at 60 frames a second a step is
// 1.5 degrees.
class Turner : public engine::Behaviour {
protected:
    void Update() override { transform()->Rotate({0, 0, 90.0f * engine::Time::deltaTime}); }
};

std::shared_ptr<engine::Sprite> PieceSprite() {
    constexpr int side = 32;
    // Starting at 255 leaves alpha opaque, since the loop below writes only the three colour
    // channels: 90 in a rim two pixels wide, 235 inside.
    std::vector<uint8_t> px(side * side * 4, 255);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            bool rim = x < 2 || y < 2 || x >= side - 2 || y >= side - 2;
            auto* p = &px[static_cast<size_t>((y * side + x) * 4)];
            p[0] = p[1] = p[2] = rim ? 90 : 235;
        }
    }
    auto tex = std::make_shared<engine::Texture2D>(side, side, std::move(px));
    return engine::Sprite::Create(tex, {0, 0, side, side}, {0.5f, 0.5f}, side);
}

// Creates a child whose two anchors are the same point, so callers give a plain size and an offset
// from that point. The returned reference belongs to the new object, and callers use it to add
// components or further children.
engine::RectTransform& UiChild(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                               engine::Vector2 size, engine::Vector2 position) {
    engine::GameObject* go = engine::GameObject::Create(name, engine::GameObject::TransformKind::RECT);
    go->transform()->SetParent(parent, false);
    auto* rt = go->rectTransform();
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return *rt;
}

// Adds the text to the object that owns rt, and returns it so that a caller can style it further,
// as the title does with bold.
engine::Text& Label(engine::RectTransform& rt, const std::string& s, int size) {
    auto* t = rt.gameObject()->AddComponent<engine::Text>();
    t->SetText(s);
    t->SetFontSize(size);
    t->SetAlignment(engine::TextAnchor::MIDDLE_CENTER);
    return *t;
}
}  // namespace

void BuildFourWorldStage(bool animate) {
    for (int w = 0; w < 4; ++w) engine::Layers::Define(8 + w, "World" + std::to_string(w + 1));
    auto piece = PieceSprite();
    const engine::Color tints[4] = {
        {0.9f, 0.5f, 0.4f, 1}, {0.5f, 0.8f, 0.5f, 1}, {0.5f, 0.6f, 0.95f, 1}, {0.9f, 0.8f, 0.4f, 1}};
    for (int w = 0; w < 4; ++w) {
        std::string layer = "World" + std::to_string(w + 1);
        engine::GameObject* camObject = engine::GameObject::Create("Camera " + layer);
        camObject->transform()->SetPosition({0, 0, -10});
        auto* cam = camObject->AddComponent<engine::Camera>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(2.0f);
        // Worlds 0 and 1 take the top half, 2 and 3 the bottom; odd ones go right. World 2 gets
        // the corner (0, 0).
        cam->SetRect({static_cast<float>(w % 2) * 0.5f, w < 2 ? 0.5f : 0.0f, 0.5f, 0.5f});
        // The pieces of all four worlds stand at the same positions, so this mask alone keeps each
        // camera to its own twelve.
        cam->SetCullingMask(engine::Layers::GetMask(layer));
        cam->SetBackgroundColor({0.1f + 0.04f * static_cast<float>(w), 0.1f, 0.16f, 1});
        for (int i = 0; i < 12; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Piece");
            go->SetLayer(engine::Layers::NameToLayer(layer));
            go->transform()->SetPosition(
                {-0.75f + 0.5f * static_cast<float>(i % 4), 1.0f - 0.6f * static_cast<float>(i / 4), 0});
            go->transform()->SetLocalScale({0.4f, 0.4f, 1});
            auto* r = go->AddComponent<engine::SpriteRenderer>();
            // One sprite, and so one texture, serves all 48 pieces; the tint gives each world its
            // colour.
            r->SetSprite(piece);
            r->SetColor(tints[w]);
            // The single moving piece is in the second column and second row of the first world,
            // at (-0.25, 0.4).
            if (animate && w == 0 && i == 5)
                go->AddComponent<Turner>();
        }
    }
    engine::GameObject* canvasObject =
        engine::GameObject::Create("Canvas", engine::GameObject::TransformKind::RECT);
    canvasObject->AddComponent<engine::CanvasScaler>();
    canvasObject->AddComponent<engine::Canvas>();
    engine::Transform* root = canvasObject->transform();
    Label(UiChild("Title", root, {0.5f, 1}, {1000, 120}, {0, -80}), "Stage 101", 72)
        .SetFontStyle(engine::FontStyle::BOLD);
    Label(UiChild("Hint", root, {0.5f, 0}, {1000, 100}, {0, 300}), "Turn the views until the pieces fit.",
          48);
    const char* names[3] = {"Undo", "Hint", "Menu"};
    // The buttons are centred at x = -340, 0 and 340; at 300 wide, that leaves gaps of 40 between
    // them.
    for (int i = 0; i < 3; ++i) {
        auto& b =
            UiChild(names[i], root, {0.5f, 0}, {300, 120}, {-340.0f + 340.0f * static_cast<float>(i), 130});
        b.gameObject()->AddComponent<engine::Image>()->SetColor({0.25f, 0.45f, 0.85f, 1});
        b.gameObject()->AddComponent<engine::Button>();
        // The caption is a child of the same size as the button, centred on it, so it is placed
        // relative to the button and not the canvas.
        auto& text = UiChild("Label", &b, {0.5f, 0.5f}, {300, 120}, {});
        Label(text, names[i], 52);
    }
}

}  // namespace bench
