#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/SdlUnavailable.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/autoplay/StagePoints.h"
#include "game/input/ScreenTouch.h"
#include "game/registry/ComponentRegistry.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/TempDir.h"

namespace game::testing {
namespace {

using engine::Vector2;
using engine::testing::Picture;

// The real window, its clock stepped a sixtieth of a second a frame so that pictures repeat.
class SteppedWindow : public engine::SdlPlatform {
public:
    using SdlPlatform::SdlPlatform;
    double Now() override { return now_ += 1.0 / 60.0; }
    void WaitForNextFrame() override {}

private:
    double now_ = 0.0;
};

// Shipped stages drawn by the game in the real window (under Xvfb in CI), compared with the
// references in tests/fixtures/golden.
class StagePictureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (window_ || !whyNot_.empty())
            return;
        try {
            engine::SdlPlatformDesc desc;
            desc.window = {540, 960, "Quadview stage pictures", true};
            desc.audio = false;
            window_ = new SteppedWindow(desc);  // never closed: see the engine's golden images
        } catch (const engine::SdlUnavailable& e) {
            whyNot_ = e.what();
        }
    }
    void SetUp() override {
        if (!window_)
            GTEST_SKIP() << "no display for the stage pictures: " << whyNot_;
    }
    void TearDown() override { engine_.reset(); }

    void Open(const std::string& scene, int width, int height) {
        SDL_Window* w = SDL_GetWindowFromID(1);
        ASSERT_NE(w, nullptr);
        SDL_SetWindowSize(w, width, height);
        for (int i = 0; i < 200; ++i) {
            int dw = 0, dh = 0;
            SDL_GL_GetDrawableSize(w, &dw, &dh);
            if (dw == width && dh == height)
                break;
            SDL_Delay(10);
            SDL_PumpEvents();
        }
        RegisterGameTypes();
        engine_ = std::make_unique<engine::Engine>(engine::EngineDesc{
            window_, engine::testing::SourceDir() / "content", dir_.path() / "prefs.sqlite"});
        window_->FollowScreenShape();
        engine::SceneManager::LoadScene(scene);
        Frames(30);
        // Past a stage's opening (a boot blinks the shelf in): its script has begun.
        for (int i = 0; i < 2000 && !engine::GameObject::Find("Script Overlay Panel"); ++i) Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Frame();
    }
    void Press(Vector2 at) {
        engine::Input::Feed({engine::InputEvent::Kind::MOUSE_DOWN, 0, at});
        Frames(1);
    }
    void MoveTo(Vector2 at) {
        engine::Input::Feed({engine::InputEvent::Kind::MOUSE_MOVE, 0, at});
        Frames(1);
    }
    void Release(Vector2 at) {
        engine::Input::Feed({engine::InputEvent::Kind::MOUSE_UP, 0, at});
        Frames(2);
    }
    void Drag(Vector2 from, Vector2 to) {
        Press(from);
        for (int i = 1; i <= 8; ++i) MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / 8.0f));
        Release(to);
    }

    Picture Draw() {
        Picture p;
        p.rgba = window_->Capture(p.width, p.height);
        return p;
    }
    // The part of the picture a UI rectangle covers.
    Picture Crop(const Picture& whole, const engine::RectTransform& rect) {
        const engine::Camera& ui = *engine::GameObject::Find("UI Camera")->GetComponent<engine::Camera>();
        Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (const auto& c : rect.GetWorldCorners()) {
            const auto s = ui.WorldToScreenPoint(c);
            lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
            hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
        }
        const int x0 = std::clamp(static_cast<int>(lo.x), 0, whole.width);
        const int y0 = std::clamp(static_cast<int>(lo.y), 0, whole.height);
        const int x1 = std::clamp(static_cast<int>(hi.x + 0.5f), x0, whole.width);
        const int y1 = std::clamp(static_cast<int>(hi.y + 0.5f), y0, whole.height);
        Picture part;
        part.width = x1 - x0;
        part.height = y1 - y0;
        for (int y = y0; y < y1; ++y) {
            const auto row = whole.rgba.begin() + (static_cast<ptrdiff_t>(y) * whole.width + x0) * 4;
            part.rgba.insert(part.rgba.end(), row, row + static_cast<ptrdiff_t>(part.width) * 4);
        }
        return part;
    }
    void ExpectGolden(const std::string& name, const Picture& picture) {
        const std::string why = engine::testing::MatchGolden(name, picture);
        EXPECT_TRUE(why.empty()) << why;
    }

    static inline SteppedWindow* window_ = nullptr;
    static inline std::string whyNot_;
    engine::testing::TempDir dir_;
    std::unique_ptr<engine::Engine> engine_;
};

class ShelfPicture : public StagePictureTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShelfPicture, EveryItemFitsItsSlot) {
    Open(GetParam(), 540, 960);
    std::string name = std::string("shelf_") + GetParam();
    std::replace(name.begin(), name.end(), ' ', '_');
    ExpectGolden(name, Crop(Draw(), *engine::GameObject::Find("Item Shelf")->rectTransform()));
}

INSTANTIATE_TEST_SUITE_P(ShippedStages, ShelfPicture,
                         ::testing::Values("Puzzle Sandbox", "Stage101", "Stage102", "Stage103"),
                         [](const auto& p) {
                             std::string n = p.param;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

// A selected one-unit item keeps its handles around it, not over it.
TEST_F(StagePictureTest, SelectedOneUnitItemWithItsHandles) {
    Open("Puzzle Sandbox", 540, 960);
    const Vector2 at = ScreenPointInWorld(2, {4.5f, 4.5f});
    const auto& slot = *engine::GameObject::Find("Item Shelf")->transform()->GetChild(0);
    Drag(ScreenPointOfRectCentre(slot), at);
    Press(at);
    Release(at);
    auto* touch = engine::GameObject::Find("Game Manager")->GetComponent<ScreenTouch>();
    ASSERT_NE(touch->curSelectedItem.get(), nullptr);
    ExpectGolden("selected_item_handles", Draw());
}

struct SizeCase {
    int width;
    int height;
};

class Stage103Picture : public StagePictureTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(Stage103Picture, TheLayoutAgreesAtEveryWindowShape) {
    const SizeCase& c = GetParam();
    Open("Stage103", c.width, c.height);
    ExpectGolden("stage103_" + std::to_string(c.width) + "x" + std::to_string(c.height), Draw());
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, Stage103Picture,
                         ::testing::Values(SizeCase{540, 960}, SizeCase{1080, 2400}, SizeCase{900, 900},
                                           SizeCase{360, 640}),
                         [](const auto& p) {
                             return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

}  // namespace
}  // namespace game::testing
