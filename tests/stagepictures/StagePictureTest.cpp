/*
 * Runs game scenes in a real SDL window and checks the pixels against stored pictures, theme
 * colours or each other. One window, with a clock that advances by a fixed step, is shared by the
 * whole process, while each test boots its own engine over a content folder and drops it at the
 * end. Tests open a scene, step frames, feed mouse events, capture the window and often crop the
 * capture to one UI rectangle. Some tests first build a private copy of the content with stages
 * generated from JSON designs, and that copy must be complete before the engine boots over it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/SdlUnavailable.h"
#include "engine/render/Camera.h"
#include "engine/render/GlitchEffect.h"
#include "engine/resources/RegisterResourceTypes.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/autoplay/StagePoints.h"
#include "game/input/ScreenTouch.h"
#include "game/presentation/ImageEffectManager.h"
#include "game/progress/SaveAndLoad.h"
#include "game/registry/ComponentRegistry.h"
#include "game/shapes/ShapeTable.h"
#include "game/solver/ItemLibrary.h"
#include "game/stage/ScriptManager.h"
#include "game/ui/SceneLoadingCanvas.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/TempDir.h"
#include "tools/stagegen/SolidDrawing.h"
#include "tools/stagegen/StageDesign.h"
#include "tools/stagegen/StageScene.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using engine::Vector2;
using engine::testing::Picture;

// The real window, its clock stepped a sixtieth of a second a frame so that pictures repeat.
class SteppedWindow : public engine::SdlPlatform {
public:
    using SdlPlatform::SdlPlatform;
    // Time depends only on how often this is called, not on the machine's speed: the first call
    // returns 1/60, the sixtieth about 1.0.
    double Now() override { return now_ += 1.0 / 60.0; }
    // Stepped time needs no pacing, so frames follow each other without a wait.
    void WaitForNextFrame() override {}

private:
    double now_ = 0.0;
};

// Shipped stages drawn by the game in the real window (under Xvfb in CI), compared with the
// references in tests/fixtures/golden.
class StagePictureTest : public ::testing::Test {
protected:
    // Runs once for each suite derived from this fixture. The first call makes the window or
    // records why there is none; later suites find one of the two set and reuse that outcome.
    static void SetUpTestSuite() {
        if (window_ || !whyNot_.empty())
            return;
        try {
            engine::SdlPlatformDesc desc;
            desc.window = {540, 960, "Quadview stage pictures", true};
            desc.audio = false;
            window_ = new SteppedWindow(desc);  // never closed: see the engine's golden images
        } catch (const engine::SdlUnavailable& e) {
            // Only a missing display is turned into a skip, with this text as its reason; other
            // exceptions still fail the suite.
            whyNot_ = e.what();
        }
    }
    void SetUp() override {
        if (!window_)
            GTEST_SKIP() << "no display for the stage pictures: " << whyNot_;
    }
    // The engine ends with each test while the window stays open for the next one.
    void TearDown() override { engine_.reset(); }

    // Boots the game in the window over `content`, ready for a scene to be loaded.
    void Boot(int width, int height, const fs::path& content = engine::testing::SourceDir() / "content") {
        // SDL numbers windows from 1, so this relies on the game's window being the first one made
        // in the process.
        SDL_Window* w = SDL_GetWindowFromID(1);
        ASSERT_NE(w, nullptr);
        SDL_SetWindowSize(w, width, height);
        // A resize may reach the window only after some events have been handled, so the drawable
        // size is polled, at most 200 times with 10 ms between, about two seconds.
        for (int i = 0; i < 200; ++i) {
            int dw = 0, dh = 0;
            SDL_GL_GetDrawableSize(w, &dw, &dh);
            if (dw == width && dh == height)
                break;
            SDL_Delay(10);
            SDL_PumpEvents();
        }
        RegisterGameTypes();
        // The preferences live in the test's own temporary folder, so settings saved by one test
        // do not reach another.
        engine_ = std::make_unique<engine::Engine>(
            engine::EngineDesc{window_, content, dir_.path() / "prefs.sqlite"});
        window_->FollowScreenShape();
    }
    // Boots, loads the scene, then steps until the script panel is found. A scene in which it
    // never turns up uses the full 2000 extra frames and then carries on.
    void Open(const std::string& scene, int width, int height,
              const fs::path& content = engine::testing::SourceDir() / "content") {
        Boot(width, height, content);
        engine::SceneManager::LoadScene(scene);
        Frames(30);
        // Past a stage's opening (a boot blinks the shelf in): its script has begun.
        for (int i = 0; i < 2000 && !engine::GameObject::Find("Script Overlay Panel"); ++i) Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Frame();
    }
    // Each pointer helper steps at least one frame after its event, so a press, a move and a
    // release are handled in separate frames.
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
    // Moves in eighths of the way and ends exactly on the target: from x 100 to x 180 the pointer
    // visits 110, 120 and so on to 180, and is released there.
    void Drag(Vector2 from, Vector2 to) {
        Press(from);
        for (int i = 1; i <= 8; ++i) MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / 8.0f));
        Release(to);
    }

    Picture Draw() {
        Picture p;
        // Capture fills in the width and height through its arguments, so the picture needs no
        // size beforehand.
        p.rgba = window_->Capture(p.width, p.height);
        return p;
    }
    // The part of the picture a UI rectangle covers, drawn through the UI camera or over everything.
    Picture Crop(const Picture& whole, const engine::RectTransform& rect) {
        const engine::Camera& ui = *engine::GameObject::Find("UI Camera")->GetComponent<engine::Camera>();
        const auto* canvas = rect.gameObject()->GetComponentInParent<engine::Canvas>();
        // Corners on an overlay canvas are already in screen pixels; those on other canvases must
        // first be projected through the UI camera.
        const bool overlay = canvas && canvas->renderMode == engine::RenderMode::SCREEN_SPACE_OVERLAY;
        // The box starts inside out, so the first corner sets both ends and the others widen it.
        Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (const auto& c : rect.GetWorldCorners()) {
            const auto s = overlay ? c : ui.WorldToScreenPoint(c);
            lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
            hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
        }
        // The low edge is cut down and the high edge rounded: 10.7 to 20.6 becomes 10 to 21. The
        // high edge is clamped to no less than the low one, so a rectangle outside the picture
        // gives an empty crop, not a negative size.
        const int x0 = std::clamp(static_cast<int>(lo.x), 0, whole.width);
        const int y0 = std::clamp(static_cast<int>(lo.y), 0, whole.height);
        const int x1 = std::clamp(static_cast<int>(hi.x + 0.5f), x0, whole.width);
        const int y1 = std::clamp(static_cast<int>(hi.y + 0.5f), y0, whole.height);
        Picture part;
        part.width = x1 - x0;
        part.height = y1 - y0;
        for (int y = y0; y < y1; ++y) {
            // Four bytes a pixel: with a width of 540, y 2 and x0 10 the row starts at byte (1080
            // + 10) * 4 = 4360.
            const auto row = whole.rgba.begin() + (static_cast<ptrdiff_t>(y) * whole.width + x0) * 4;
            part.rgba.insert(part.rgba.end(), row, row + static_cast<ptrdiff_t>(part.width) * 4);
        }
        return part;
    }
    void ExpectGolden(const std::string& name, const Picture& picture) {
        // An empty answer means the picture matched; otherwise the text says why it did not.
        const std::string why = engine::testing::MatchGolden(name, picture);
        EXPECT_TRUE(why.empty()) << why;
    }

    // Static members of the base fixture, so all suites derived from it share one window and one
    // reason for skipping.
    static inline SteppedWindow* window_ = nullptr;
    static inline std::string whyNot_;
    // Declared before the engine, so it is destroyed after it and the folder outlives whatever the
    // engine has open there.
    engine::testing::TempDir dir_;
    std::unique_ptr<engine::Engine> engine_;
};

class ShelfPicture : public StagePictureTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShelfPicture, EveryItemFitsItsSlot) {
    Open(GetParam(), 540, 960);
    std::string name = std::string("shelf_") + GetParam();
    // Keeps spaces out of the reference's name: "Puzzle Sandbox" is compared with
    // "shelf_Puzzle_Sandbox".
    std::replace(name.begin(), name.end(), ' ', '_');
    ExpectGolden(name, Crop(Draw(), *engine::GameObject::Find("Item Shelf")->rectTransform()));
}

INSTANTIATE_TEST_SUITE_P(ShippedStages, ShelfPicture,
                         ::testing::Values("Puzzle Sandbox", "Stage101", "Stage102", "Stage103"),
                         [](const auto& p) {
                             // GoogleTest allows only letters, digits and underscores in a
                             // parameter's name, so the space has to go here too.
                             std::string n = p.param;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

// Stage303's left camera is dark: the world that does not count is drawn darkened, grid and label dimmed.
TEST_F(StagePictureTest, AWorldTheStageLeavesOutIsDrawnDark) {
    Open("Stage303", 540, 960);
    ExpectGolden("disabled_world_Stage303",
                 Crop(Draw(), *engine::GameObject::Find("Viewport Panel")->rectTransform()));
}

// A selected one-unit item keeps its handles around it, not over it.
TEST_F(StagePictureTest, SelectedOneUnitItemWithItsHandles) {
    Open("Puzzle Sandbox", 540, 960);
    const Vector2 at = ScreenPointInWorld(2, {4.5f, 4.5f});
    const auto& slot = *engine::GameObject::Find("Item Shelf")->transform()->GetChild(0);
    // The drag puts the first slot's item into the world; the press and release at the same point
    // after it are the tap that selects it.
    Drag(ScreenPointOfRectCentre(slot), at);
    Press(at);
    Release(at);
    auto* touch = engine::GameObject::Find("Game Manager")->GetComponent<ScreenTouch>();
    // Without this check a missed tap would show up only as a puzzling difference in the picture.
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

// A shipped stage's design.
nlohmann::json ShippedDesign(const std::string& stage) {
    return nlohmann::json::parse(engine::testing::ReadFile(engine::testing::SourceDir() / "content-src" /
                                                           "stages" / (stage + ".json")));
}

// The shipped content in `dir`, with stages made from designs as the stage generator makes them: a
// day's stage as it will look before that day's stages exist.
fs::path ContentWithStages(const fs::path& dir,
                           const std::vector<std::pair<std::string, nlohmann::json>>& stages) {
    const fs::path shipped = engine::testing::SourceDir() / "content";
    const fs::path content = dir / "content";
    // Works on a copy, so the generated stages replace or join files there and the shipped folder
    // stays as it is.
    fs::copy(shipped, content, fs::copy_options::recursive);
    const auto read = [](const fs::path& file) { return engine::testing::ReadFile(file); };
    const auto stageTemplate =
        nlohmann::ordered_json::parse(read(shipped / "Scenes" / "Puzzle Stage Template.json"));
    const auto cover = nlohmann::ordered_json::parse(read(shipped / "prefabs" / "Scene Loading Canvas.json"));
    // The types and the root must be set before the shape table and the item library below are
    // read.
    engine::RegisterResourceTypes();  // the item files, read as the stage generator reads them
    engine::Resources::SetRoot(shipped);
    const std::vector<game::ShapeRow> shapes = game::LoadShapeTable(shipped / "Shapes");
    game::ItemLibrary items(shapes);
    for (const auto& [stage, design] : stages) {
        // Scene, goals and mesh come from the same design, so they agree with each other. Each
        // stream is a temporary that closes at the end of its statement, so the files are complete
        // when this function returns.
        std::ofstream(content / "Scenes" / (stage + ".json"))
            << tools::SceneFileText(tools::StageScene(stage, design, stageTemplate, shapes, cover));
        std::ofstream(content / "Stages" / (stage + ".txt"))
            << tools::GoalFileText(tools::ProjectDesign(design, items), items);
        std::ofstream(content / (tools::SolidMeshPath(stage) + ".json"))
            << tools::MeshFileText(tools::SolidMesh(design, shapes));
    }
    return content;
}

// The colour most pixels of a picture have.
std::array<int, 3> MostCommonColour(const Picture& p) {
    // Counts by red, green and blue and leaves alpha out. The picture must have at least one
    // pixel; on a tie the smallest colour in map order wins.
    std::map<std::array<int, 3>, int> counts;
    for (size_t i = 0; i + 3 < p.rgba.size(); i += 4) ++counts[{p.rgba[i], p.rgba[i + 1], p.rgba[i + 2]}];
    return std::max_element(counts.begin(), counts.end(),
                            [](auto& a, auto& b) { return a.second < b.second; })
        ->first;
}

// Scales the expected channels from 0..1 to 0..255 and allows 3 either way: 0.5 becomes 127.5 and
// accepts 125 to 130.
void ExpectColour(const std::array<int, 3>& seen, engine::Color expected, const std::string& what) {
    const float want[3] = {expected.r, expected.g, expected.b};
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(seen[static_cast<size_t>(c)], want[c] * 255.0f, 3.0f) << what;
}

// A day-3 and a day-7 stage, drawn: their buttons, split handle and shelf in their own day's theme, the
// loading cover's yellow and pink.
TEST_F(StagePictureTest, StagesOfTwoDaysShowTheirOwnThemes) {
    // Both stages use one design, so a difference in their colours comes from the stage's name and
    // not from its content.
    const nlohmann::json design = ShippedDesign("Stage103");
    const fs::path content = ContentWithStages(dir_.path(), {{"Stage303", design}, {"Stage703", design}});
    const struct {
        const char* stage;
        // A pointer to a member, because the canvas to read the theme from exists only once the
        // stage is open.
        engine::Ref<ColorManager> SceneLoadingCanvas::*theme;
    } cases[] = {{"Stage303", &SceneLoadingCanvas::yellow}, {"Stage703", &SceneLoadingCanvas::pink}};
    for (const auto& c : cases) {
        Open(c.stage, 540, 960, content);
        const Picture picture = Draw();
        const ColorManager& theme = *(SceneLoadingCanvas::Instance()->*c.theme);
        ExpectColour(MostCommonColour(
                         Crop(picture, *engine::GameObject::Find("Viewport Center Image")->rectTransform())),
                     theme.mainColor, std::string(c.stage) + ": Viewport Center Image");
        // The opening script's overlay is up: the button shows its theme through its locked look.
        const engine::Color home =
            engine::GameObject::Find("Home Button")->GetComponent<engine::Image>()->color();
        // Adding 0.5 before the cut rounds to the nearest step: 0.5 gives 128, not 127.
        ExpectColour({static_cast<int>(home.r * 255.0f + 0.5f), static_cast<int>(home.g * 255.0f + 0.5f),
                      static_cast<int>(home.b * 255.0f + 0.5f)},
                     theme.mainColor, std::string(c.stage) + ": Home Button");
        ExpectColour(
            MostCommonColour(Crop(picture, *engine::GameObject::Find("Item Shelf")->rectTransform())),
            theme.darkColor, std::string(c.stage) + ": Item Shelf");
        // The next Boot constructs its engine before the assignment would destroy the old one, so
        // without this reset two engines would be alive at once.
        engine_.reset();
    }
}

// A blinking stage of day 3 made from a shipped design: three cameras blink in, the last one's end
// (event 1) starts the opening script a second later and the random glitches at once.
nlohmann::json BlinkingDesign() {
    nlohmann::json design = ShippedDesign("Stage103");
    // Replaces the shipped controller whole. The intro manager is named by its object, so the name
    // must match the object added below, and the event index must match the last camera's record.
    design["controller"] = {{"type", "BlinkingStageManager"},
                            {"firstScriptFileName", "Stage103"},
                            {"nextStageName", "Stage104"},
                            {"goalCanvas", "Canvas Group/Goal Canvas"},
                            {"introBlinkingManager", "Intro Blinks"},
                            {"firstEventIndex", 1}};
    nlohmann::json blinks = nlohmann::json::array();
    for (int world = 2; world <= 4; ++world) {
        blinks.push_back({{"target", "Puzzle Stage/World" + std::to_string(world) + "/Camera"},
                          {"delay", 0.4 * (world - 1)},
                          {"activeTime", 0.08},
                          {"inactiveTime", 0.12},
                          {"eventIndex", world == 4 ? 1 : 0},
                          {"count", 3},
                          {"glitch", true}});
    }
    design["objects"] = {{{"name", "Intro Blinks"},
                          {"components", {{{"type", "BlinkingManager"}, {"blinkingObjectList", blinks}}}}}};
    return design;
}

// Once a blinking stage's opening blinks are over, every camera flagged for random glitches shows one
// within its longest pause (the pauses start a second before the opening script does).
TEST_F(StagePictureTest, ABlinkingStagesRandomGlitchesAppearWithinTheirIntervals) {
    const std::string stage = "Stage302";
    Boot(540, 960, ContentWithStages(dir_.path(), {{stage, BlinkingDesign()}}));
    // Saved after the boot, which opens this test's preferences, and before the scene loads, so
    // the setting is in place when its components start. That is why Open is not used here.
    SaveAndLoad::SaveSerialized(SaveAndLoad::ENABLE_SFX, std::string("true"));
    engine::SceneManager::LoadScene(stage);
    engine::GameObject& manager = *engine::GameObject::Find("Game Manager");
    auto& script = *manager.GetComponent<ScriptManager>();
    ASSERT_NE(manager.GetComponent<ImageEffectManager>(), nullptr) << stage << ": no glitches can start";
    auto& effects = *manager.GetComponent<ImageEffectManager>();
    // Stops on the frame in which the first line begins to type, since the pauses' start is
    // reckoned back from that moment.
    for (int i = 0; i < 3000 && !script.isDisplayingLine; ++i) Frames(1);
    ASSERT_TRUE(script.isDisplayingLine) << stage << ": the opening script never started";
    const double pausesStarted = engine::Time::time - 1.0;

    // Zero stands for "no glitch yet"; the clock is well past zero by now, so a real time cannot
    // be mistaken for it.
    std::array<double, ImageEffectManager::SLOTS> firstGlitch{};
    std::array<bool, ImageEffectManager::SLOTS> wasOn{};
    // Takes the present state first, so an effect that is already on does not count as a new
    // glitch.
    for (size_t i = 0; i < wasOn.size(); ++i) wasOn[i] = effects.UICM[i] && effects.UICM[i]->ge->enabled();
    // The watch lasts for the longest pause plus 0.1 s, which leaves room for the two frames of
    // tolerance allowed below.
    const float longest = *std::max_element(effects.glitchWaitTime.begin(), effects.glitchWaitTime.end());
    Picture glitched, after;
    while (engine::Time::time < pausesStarted + longest + 0.1) {
        Frames(1);
        for (size_t i = 0; i < wasOn.size(); ++i) {
            const bool on = effects.UICM[i] && effects.UICM[i]->ge->enabled();
            // Only the change from off to on counts, and only the first in each slot. The first of
            // all the slots also supplies the glitched picture.
            if (on && !wasOn[i] && firstGlitch[i] == 0.0) {
                firstGlitch[i] = engine::Time::time;
                if (glitched.rgba.empty())
                    glitched = Draw();
            }
            // The comparison picture is taken when an effect first goes off after the glitched one
            // was captured.
            if (!on && wasOn[i] && after.rgba.empty() && !glitched.rgba.empty())
                after = Draw();
            wasOn[i] = on;
        }
    }
    const double frame = 1.0 / 60.0;
    for (size_t i = 0; i < firstGlitch.size(); ++i) {
        // Slots not flagged for random glitches have no timing to keep.
        if (!effects.doRandomGlitch[i])
            continue;
        ASSERT_TRUE(effects.UICM[i]) << "slot " << i;
        EXPECT_GT(firstGlitch[i], 0.0) << "slot " << i << " never glitched";
        // Each slot is held to its own pause: no glitch before the shared minimum and none after
        // the slot's own wait. Two frames, about 0.033 s, are allowed at each end, as the start is
        // known only to the frame.
        EXPECT_GE(firstGlitch[i], pausesStarted + UICameraManager::RANDOM_GLITCH_MIN_WAIT_TIME - 2 * frame)
            << i;
        EXPECT_LE(firstGlitch[i], pausesStarted + effects.glitchWaitTime[i] + 2 * frame) << i;
    }
    // This picture is taken only once the glitched one exists, so checking it covers both.
    ASSERT_FALSE(after.rgba.empty());
    EXPECT_GT(engine::testing::DifferingFraction(glitched, after, 24), 0.002) << "the glitch shows";
}

}  // namespace
}  // namespace game::testing
