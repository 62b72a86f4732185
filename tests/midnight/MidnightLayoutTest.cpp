/*
 * Checks the layout of midnight scenes in screen pixels: zoom-in phrases must stay within the
 * screen's width, and the event line must not cover the top buttons. World corners become screen
 * rectangles first, through the scene's camera or, for an overlay canvas, as they are. The phrase
 * test samples these rectangles while the scene plays by itself; the button test compares them
 * right after loading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/autoplay/MidnightPointer.h"
#include "game/midnight/ZoomInText.h"
#include "game/progress/SaveAndLoad.h"
#include "tests/midnight/MidnightFixture.h"

namespace game {
namespace {

// The screen rectangle (x from left, y from the bottom) of a UI object drawn by `camera`, or of an
// overlay object when `camera` is null.
engine::Rect ScreenRect(const engine::GameObject& ui, const engine::Camera* camera) {
    // For an overlay object the world corners are taken as screen pixels already, so no projection
    // is applied.
    auto corners = ui.rectTransform()->GetWorldCorners();
    if (camera) {
        for (auto& c : corners) c = camera->WorldToScreenPoint(c);
    }
    // Corner 0 serves as the lower left and corner 2 as the upper right, so the result fits an
    // element that is not rotated on screen.
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

// The comparisons are strict, so rectangles that merely touch do not overlap: x from 0 to 10 and x
// from 10 to 20 gives false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

struct ZoomInScene {
    const char* title;
    const char* language;
};

class ZoomInFit : public ::testing::TestWithParam<ZoomInScene> {};

// Every phrase, at every moment of its zoom, stays inside the screen's width: a phrase that grows
// past an edge loses its first or last letters.
TEST_P(ZoomInFit, EveryPhraseStaysInsideTheScreen) {
    testing::MidnightFixture f;
    // Stored before Load, so that the language is in place when the scene starts and reads its
    // texts.
    SaveAndLoad::SaveSerialized(SaveAndLoad::LOCALIZATION, std::string(GetParam().language));
    f.Load(GetParam().title);
    const engine::Camera* camera =
        engine::GameObject::Find("Midnight Camera")->GetComponent<engine::Camera>();
    const float width = static_cast<float>(engine::Screen::width);
    int seen = 0;
    // Looks at the phrases every 6 frames, 0.1 s at the default rate, for at most 2400 frames or
    // 40 s. Once the scene changes the loop must stop, because `camera` belongs to the scene that
    // was loaded.
    for (int frame = 0; frame < 60 * 40 && engine::SceneManager::ActiveSceneName() == GetParam().title;
         frame += 6) {
        for (ZoomInText* phrase : ActiveComponents<ZoomInText>()) {
            ++seen;
            const engine::Transform* node = phrase->transform();
            // The rectangles measured are those of the phrase's children, which carry the text,
            // not that of the phrase's own node.
            for (int i = 0; i < node->childCount(); ++i) {
                const engine::GameObject* text = node->GetChild(i)->gameObject();
                const engine::Rect r = ScreenRect(*text, camera);
                // Half a pixel of slack on both sides absorbs rounding in the projection.
                ASSERT_GE(r.x, -0.5f) << text->name << " at frame " << frame;
                ASSERT_LE(r.x + r.width, width + 0.5f) << text->name << " at frame " << frame;
            }
        }
        f.h.Step(6);
    }
    // Without this count the test would pass on a scene that never showed a phrase.
    EXPECT_GT(seen, 0) << "no phrase was shown";
}

INSTANTIATE_TEST_SUITE_P(Scenes, ZoomInFit,
                         ::testing::Values(ZoomInScene{"StageM01", "ENG"}, ZoomInScene{"StageM01", "KOR"},
                                           ZoomInScene{"StageM03", "ENG"}, ZoomInScene{"StageM03", "KOR"},
                                           ZoomInScene{"StageM04", "ENG"}, ZoomInScene{"StageM04", "KOR"},
                                           ZoomInScene{"StageM05", "ENG"}, ZoomInScene{"StageM05", "KOR"},
                                           ZoomInScene{"StageM07", "ENG"}, ZoomInScene{"StageM07", "KOR"}),
                         [](const ::testing::TestParamInfo<ZoomInScene>& p) {
                             // Gives names such as StageM01KOR; they must be unique within the
                             // suite and hold no punctuation.
                             return std::string(p.param.title) + p.param.language;
                         });

// The line that tells how to play the scene sits clear of the buttons at the top of the screen.
TEST(MidnightLayout, EventLineClearsTheTopButtons) {
    for (const char* title : {"StageM03", "StageM06"}) {
        testing::MidnightFixture f;
        f.Load(title);
        const engine::Camera* camera =
            engine::GameObject::Find("Midnight Camera")->GetComponent<engine::Camera>();
        const engine::Transform* line = f.h.Require("Midnight Canvas").transform()->Find("Event Panel");
        ASSERT_NE(line, nullptr) << title;
        const engine::Rect lineRect = ScreenRect(*line->gameObject(), camera);
        for (const char* name : {"Home Button", "Skip Button"}) {
            const engine::Transform* button = f.h.Require("Midnight Button Canvas").transform()->Find(name);
            ASSERT_NE(button, nullptr) << title << ": " << name;
            // The event line is projected through the midnight camera, while the button goes in
            // with a null camera because its canvas is an overlay. Both rectangles end up in the
            // same pixel space.
            EXPECT_FALSE(Overlap(lineRect, ScreenRect(*button->gameObject(), nullptr)))
                << title << ": " << name;
        }
    }
}

}  // namespace
}  // namespace game
