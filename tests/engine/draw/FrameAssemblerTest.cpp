#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/FrameAssembler.h"
#include "engine/render/BloomEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/GlitchEffect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NoiseEffect.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/gl/GoldenScenes.h"

namespace engine::testing {
namespace {

// The golden images' scenes on their 270 x 480 screen, assembled without a display. The fonts load
// when a text is first laid out.
class FrameAssemblerTest : public ::testing::Test {
protected:
    // With a deferred launch the loading runs only when the result is first asked for, on the
    // thread that asks.
    FrameAssembler frame{std::async(std::launch::deferred, FontSet::Load, std::string())};
    const PixelRect screen{0, 0, 270, 480};

    void SetUp() override {
        // The screen size is shared by the whole program, so TearDown has to put it back for the
        // tests that follow.
        Screen::width = screen.width;
        Screen::height = screen.height;
        Random::InitState(11);
    }
    void TearDown() override {
        ClearScene();
        Screen::width = 1080;
        Screen::height = 1920;
    }
};

TEST_F(FrameAssemblerTest, PreparesOnlyFramesWhosePictureChanged) {
    Camera& cam = BuildEffectStage();
    frame.Prepare(true);
    EXPECT_FALSE(frame.Prepare(false)) << "nothing changed";
    Transform* sun = cam.gameObject()->transform();
    sun->SetPosition(sun->position());
    EXPECT_FALSE(frame.Prepare(false)) << "a transform set to where it was";
    sun->SetPosition(sun->position() + Vector3{0.1f, 0, 0});
    EXPECT_TRUE(frame.Prepare(false)) << "the camera moved";
    auto* bloom = cam.gameObject()->AddComponent<BloomEffect>();
    EXPECT_TRUE(frame.Prepare(false)) << "an effect came on";
    EXPECT_FALSE(frame.Prepare(false));
    bloom->intensity = 0.2f;  // a plain field: nobody is told
    EXPECT_TRUE(frame.Prepare(false)) << "an effect's setting changed";
    cam.gameObject()->AddComponent<NoiseEffect>();
    // Takes in the newly added effect, so that the next call has only the grain to judge.
    frame.Prepare(false);
    EXPECT_FALSE(frame.Prepare(false)) << "the same step of the grain";
    // Moves the clock by hand by exactly one step of the grain; nothing else in the scene changes.
    Time::realtimeSinceStartup += 1.0 / NoiseEffect::GRAIN_STEPS_PER_SECOND;
    EXPECT_TRUE(frame.Prepare(false)) << "the grain's next step";
    Screen::width = 300;
    EXPECT_TRUE(frame.Prepare(false)) << "a resized screen";
}

// The switch of the whole stack takes every effect out of the picture, and brings them back.
TEST_F(FrameAssemblerTest, APostProcessLayerSwitchesTheCamerasWholeStack) {
    Camera& cam = BuildEffectStage();
    cam.gameObject()->AddComponent<BloomEffect>();
    cam.gameObject()->AddComponent<NoiseEffect>();
    auto* layer = cam.gameObject()->AddComponent<PostProcessLayer>();
    frame.Prepare(true);
    EXPECT_EQ(cam.imageEffects().size(), 2u);
    layer->SetEnabled(false);
    EXPECT_TRUE(cam.imageEffects().empty());
    EXPECT_TRUE(frame.Prepare(false)) << "the effects went off";
    Time::realtimeSinceStartup += 1.0 / NoiseEffect::GRAIN_STEPS_PER_SECOND;
    EXPECT_FALSE(frame.Prepare(false)) << "the grain is off with the stack";
    layer->SetEnabled(true);
    EXPECT_EQ(cam.imageEffects().size(), 2u);
    EXPECT_TRUE(frame.Prepare(false)) << "the effects came back";
}

// Glyphs asked for ahead are in the atlas after the next frame, in each style asked for, also
// when nothing on the screen changed; a style not asked for is left to first use.
TEST_F(FrameAssemblerTest, RasterizesTheGlyphsAFontWasAskedForAtTheNextFrame) {
    BuildEffectStage();
    frame.Prepare(true);
    Font::Default()->RequestCharactersInTexture("Hi \xEB\x82\x98", 40, FontStyle::NORMAL);
    Font::Default()->RequestCharactersInTexture("Hi", 40, FontStyle::ITALIC);
    EXPECT_FALSE(frame.glyphs().Has(U'H', 40, FontStyle::NORMAL));
    frame.Prepare(false);
    for (char32_t c : {U'H', U'i', U'\uB098'}) EXPECT_TRUE(frame.glyphs().Has(c, 40, FontStyle::NORMAL));
    EXPECT_TRUE(frame.glyphs().Has(U'H', 40, FontStyle::ITALIC));
    EXPECT_FALSE(frame.glyphs().Has(U'\uB098', 40, FontStyle::ITALIC));
    EXPECT_FALSE(frame.glyphs().Has(U'H', 41, FontStyle::NORMAL));
    EXPECT_TRUE(Font::TakeGlyphRequests().empty()) << "the requests were taken";
}

TEST_F(FrameAssemblerTest, MarksWhatChangedInsideTheCameraThatShowsIt) {
    BuildFourCameraSplit();
    Canvas::UpdateAll();
    ASSERT_TRUE(frame.Prepare(false));
    EXPECT_EQ(frame.dirty().bounds(), screen) << "the first frame is drawn whole";
    // Half the screen each way, 270 / 2 by 480 / 2: the part that camera 1 draws to.
    const PixelRect quarter{0, 240, 135, 240};
    GameObject::Find("W1 ring")->transform()->SetPosition({0.2f, 0.3f, 0});
    Canvas::UpdateAll();
    ASSERT_TRUE(frame.Prepare(false));
    PixelRect ring = frame.dirty().bounds();
    // The intersection equals the ring's rectangle only if that lies wholly inside the quarter.
    EXPECT_EQ(ring.Intersect(quarter), ring) << "camera 1's quarter only";
    EXPECT_LT(ring.width * ring.height, quarter.width * quarter.height / 2) << "where the ring was and is";

    GameObject::Find("Camera 1")->transform()->SetPosition({0.1f, 0, -10});
    ASSERT_TRUE(frame.Prepare(false));
    EXPECT_EQ(frame.dirty().bounds(), quarter) << "all that camera 1 shows moved";

    // Nothing in the scene moved since the last frame; forgetting it is enough to make the whole
    // screen dirty again.
    frame.Forget();
    ASSERT_TRUE(frame.Prepare(false)) << "the target lost the picture: drawn again";
    EXPECT_EQ(frame.dirty().bounds(), screen);
}

TEST_F(FrameAssemblerTest, MarksOnlyWhatChangedInTheOverlay) {
    BuildUiText();
    Canvas::UpdateAll();
    frame.Prepare(false);
    GameObject::Find("Title")->GetComponent<Text>()->SetColor({1, 0.5f, 0.5f, 1});
    ASSERT_TRUE(frame.Prepare(false));
    PixelRect dirty = frame.dirty().bounds();
    EXPECT_FALSE(dirty.empty());
    // A twentieth of the 270 x 480 screen is 6480 pixels, far less than a redraw of everything
    // would mark.
    EXPECT_LT(dirty.width * dirty.height, screen.width * screen.height / 20) << "the title's glyphs only";
    Text& right = *GameObject::Find("Italic")->GetComponent<Text>();
    right.SetText(right.text() + "_");  // set to the right: every glyph of the line moves
    ASSERT_TRUE(frame.Prepare(false));
    dirty = frame.dirty().bounds();
    EXPECT_LT(dirty.width * dirty.height, screen.width * screen.height / 20) << "that line only";
}

// Over everything or through its camera, a canvas where a text changes marks that text's glyphs.
TEST_F(FrameAssemblerTest, MarksOnlyWhatChangedInACanvas) {
    for (bool throughCamera : {false, true}) {
        for (const UiTextChange& change : UiTextChanges()) {
            SCOPED_TRACE(std::string(change.what) + (throughCamera ? ", through a camera" : ", overlay"));
            // The scene is built anew for each change and cleared at the end of the round, so no
            // change sees the effects of another.
            BuildUiText();
            if (throughCamera)
                ShowUiTextThroughCamera();
            Canvas::UpdateAll();
            // Sets the picture that the change is measured against, so its own result is of no
            // interest.
            frame.Prepare(true);
            change.apply();
            Canvas::UpdateAll();
            ASSERT_TRUE(frame.Prepare(false));
            PixelRect dirty = frame.dirty().bounds();
            EXPECT_FALSE(dirty.empty());
            EXPECT_LT(dirty.width * dirty.height, screen.width * screen.height / 20)
                << "that text's glyphs only";
            ClearScene();
        }
    }
}

// A touch area over everything, with no colour of its own, is in no frame: it would cost every
// pixel it covers each time what lies below it is drawn.
TEST_F(FrameAssemblerTest, AnImageWithNoAlphaIsNotDrawn) {
    BuildUiText();
    Canvas::UpdateAll();
    frame.Prepare(true);
    const size_t vertices = frame.list().vertices.size();
    GameObject* area = GameObject::Create("Touch Area", GameObject::TransformKind::RECT);
    area->transform()->SetParent(GameObject::Find("Panel")->transform(), false);
    area->rectTransform()->SetAnchorMin({0, 0});
    area->rectTransform()->SetAnchorMax({1, 1});
    Image* image = area->AddComponent<Image>();
    image->SetColor({1, 1, 1, 0});
    Canvas::UpdateAll();
    EXPECT_FALSE(frame.Prepare(false)) << "the picture is the same";
    EXPECT_EQ(frame.list().vertices.size(), vertices);
    image->SetColor({1, 1, 1, 0.01f});
    ASSERT_TRUE(frame.Prepare(false));
    EXPECT_EQ(frame.list().vertices.size(), vertices + 6);
}

// What a filtered camera's picture depends on: the keys change, and its whole area is marked, only
// when what it filters changes. An overlay changing over it, or a glitch coming and going, leaves
// its picture and its still effects' result as they were.
TEST_F(FrameAssemblerTest, AFilteredCameraIsMarkedWholeOnlyWhenWhatItFiltersChanges) {
    BuildUiText();
    Camera& cam = *GameObject::Find("Camera")->GetComponent<Camera>();
    cam.gameObject()->AddComponent<BloomEffect>();
    Canvas::UpdateAll();
    frame.Prepare(true);
    const FrameAssembler::PassKeys before = frame.passKeys()[0];
    GameObject::Find("Title")->GetComponent<Text>()->SetColor({1, 0.5f, 0.5f, 1});
    ASSERT_TRUE(frame.Prepare(false));
    PixelRect dirty = frame.dirty().bounds();
    EXPECT_LT(dirty.width * dirty.height, screen.width * screen.height / 20) << "the overlay's title only";
    auto glitch = cam.gameObject()->AddComponent<GlitchEffect>();
    for (bool on : {true, false}) {
        glitch->SetEnabled(on);
        ASSERT_TRUE(frame.Prepare(false));
        EXPECT_EQ(frame.dirty().bounds(), screen) << "the glitch " << (on ? "came" : "went");
        EXPECT_EQ(frame.passKeys()[0].picture, before.picture);
        EXPECT_EQ(frame.passKeys()[0].still, before.still);
    }
    cam.gameObject()->GetComponent<BloomEffect>()->intensity = 2.0f;
    ASSERT_TRUE(frame.Prepare(false));
    EXPECT_EQ(frame.passKeys()[0].picture, before.picture);
    EXPECT_NE(frame.passKeys()[0].still, before.still) << "a still effect's setting changed";
}

// A camera that does not clear filters what lies below it: changed there, it is marked whole
// with a new picture key, even where the change was small.
TEST_F(FrameAssemblerTest, ACameraThatFiltersWhatLiesBelowIsMarkedWholeWhenThatChanges) {
    BuildEffectStage();
    AddBlurCamera();
    frame.Prepare(true);
    ASSERT_EQ(frame.list().passes.size(), 3u);  // the stage, the blur, the overlay
    const uint64_t blurred = frame.passKeys()[1].picture;
    Transform* bar = GameObject::Find("Bar")->transform();
    bar->SetPosition(bar->position() + Vector3{0.05f, 0, 0});
    ASSERT_TRUE(frame.Prepare(false));
    EXPECT_EQ(frame.dirty().bounds(), screen);
    EXPECT_NE(frame.passKeys()[1].picture, blurred);
    EXPECT_FALSE(frame.Prepare(false));
}

// A mesh seen through neither writes nor needs depth (the lines behind it show) and lets half of what
// is behind each face show; put back, it is drawn opaque again.
TEST_F(FrameAssemblerTest, AMeshSeenThroughBlendsAtHalfItsAlpha) {
    BuildFourCameraSplit();
    auto meshVertices = [&](bool opaque) {
        std::vector<uint8_t> alphas;
        const DrawList& list = frame.list();
        for (const DrawBatch& b : list.batches)
            if (b.opaque == opaque && !b.texture)
                for (uint32_t k = b.first; k < b.first + b.count; ++k) alphas.push_back(list.vertices[k].a);
        return alphas;
    };
    auto seeThrough = [](bool on) {
        for (Renderer* r : Renderer::enabledRenderers())
            if (auto* mesh = dynamic_cast<MeshRenderer*>(r))
                mesh->SetSeeThrough(on);
    };
    frame.Prepare(true);
    const size_t meshed = meshVertices(true).size();
    ASSERT_GT(meshed, 0u);
    seeThrough(true);
    ASSERT_TRUE(frame.Prepare(false)) << "the picture changed";
    EXPECT_TRUE(meshVertices(true).empty());
    const std::vector<uint8_t> blended = meshVertices(false);
    EXPECT_EQ(std::count_if(blended.begin(), blended.end(), [](uint8_t a) { return a == 127 || a == 128; }),
              static_cast<long>(meshed));
    seeThrough(false);
    frame.Prepare(false);
    EXPECT_EQ(meshVertices(true).size(), meshed);
}

// A framed image draws its edges only: four strips whose area is the rect's less the inside, none of
// them over the middle.
TEST_F(FrameAssemblerTest, AFramedImageDrawsOnlyItsEdges) {
    GameObject* canvasObject = GameObject::Create("Canvas", GameObject::TransformKind::RECT);
    canvasObject->AddComponent<CanvasScaler>();
    canvasObject->AddComponent<Canvas>();
    GameObject* framed = GameObject::Create("Frame", GameObject::TransformKind::RECT);
    framed->transform()->SetParent(canvasObject->transform(), false);
    framed->rectTransform()->SetSizeDelta({400, 200});  // anchored at the middle
    auto* image = framed->AddComponent<Image>();
    image->frameWidth = 20;
    Canvas::UpdateAll();
    frame.Prepare(true);
    const auto& v = frame.list().vertices;
    ASSERT_EQ(v.size(), 4u * 6u) << "four quads of two triangles";
    float area = 0, minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (size_t t = 0; t < v.size(); t += 3) {
        area += std::abs((v[t + 1].x - v[t].x) * (v[t + 2].y - v[t].y) -
                         (v[t + 2].x - v[t].x) * (v[t + 1].y - v[t].y)) /
                2;
        for (size_t k = t; k < t + 3; ++k) {
            minX = std::min(minX, v[k].x), maxX = std::max(maxX, v[k].x);
            minY = std::min(minY, v[k].y), maxY = std::max(maxY, v[k].y);
        }
    }
    const float whole = (maxX - minX) * (maxY - minY);
    EXPECT_NEAR(area / whole, 1.0f - (360.0f * 160.0f) / (400.0f * 200.0f), 1e-3f);
    const float midX = (minX + maxX) / 2, midY = (minY + maxY) / 2;
    for (size_t q = 0; q < v.size(); q += 6) {
        float qMinX = 1e9f, qMaxX = -1e9f, qMinY = 1e9f, qMaxY = -1e9f;
        for (size_t k = q; k < q + 6; ++k) {
            qMinX = std::min(qMinX, v[k].x), qMaxX = std::max(qMaxX, v[k].x);
            qMinY = std::min(qMinY, v[k].y), qMaxY = std::max(qMaxY, v[k].y);
        }
        EXPECT_FALSE(midX > qMinX && midX < qMaxX && midY > qMinY && midY < qMaxY) << "quad " << q / 6;
    }

    image->frameWidth = 100;  // wider than half the height: the whole rect
    image->SetColor({1, 1, 1, 0.5f});
    Canvas::UpdateAll();
    frame.Prepare(true);
    EXPECT_EQ(frame.list().vertices.size(), 6u);
}

}  // namespace
}  // namespace engine::testing
