/*
 * Checks how Event copes with a listener list that changes during a call, then the tint of a
 * Button, dragging a Slider, scrolling a ScrollRect and the argument check of Text. The fixtures
 * build a widget on UIFixture's canvas and the tests drive it with UIPointer. A pointer frame runs
 * input and event dispatch but no World update, so fades and inertia advance when a test sets
 * Time::unscaledDeltaTime and runs the update phase itself, after RunStarts.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

TEST(Event, ListenersMayRemoveThemselvesAndOthersDuringInvoke) {
    Event<int> event;
    std::vector<std::string> heard;
    // The ids are declared ahead so that the listeners can capture by reference what AddListener
    // returns only afterwards.
    Event<int>::ListenerId self = 0;
    Event<int>::ListenerId later = 0;
    self = event.AddListener([&](int v) {
        heard.push_back("self " + std::to_string(v));
        event.RemoveListener(self);
    });
    event.AddListener([&](int v) {
        heard.push_back("remover " + std::to_string(v));
        // On the second Invoke this id is already gone, so removing it again must do no harm.
        event.RemoveListener(later);
        event.AddListener([&](int w) { heard.push_back("added " + std::to_string(w)); });
    });
    later = event.AddListener([&](int v) { heard.push_back("later " + std::to_string(v)); });
    // The first call drops "later" before its turn, and the listener added meanwhile waits for the
    // next call. The second call reaches that one but not the one it adds itself, hence four
    // entries.
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_THAT(heard, ElementsAre("self 1", "remover 1", "remover 2", "added 2"));
    event.RemoveAllListeners();
    event.Invoke(3);
    EXPECT_EQ(heard.size(), 4u);
}

// A button whose four state colours differ in red (1, 0.5, 0.2, 0.4), so the tint tells which
// state it shows.
class ButtonColours : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        GameObject* go = MakeRect("Button", canvasObject, {200, 200})->gameObject();
        image = go->AddComponent<Image>();
        button = go->AddComponent<Button>();
        ColorBlock cb;
        cb.normalColor = {1, 1, 1, 1};
        cb.highlightedColor = {0.5f, 0.5f, 0.5f, 1};
        cb.pressedColor = {0.2f, 0.2f, 0.2f, 1};
        cb.disabledColor = {0.4f, 0.4f, 0.4f, 0.5f};
        // Multiplies alpha too: the disabled 0.5 ends up as 1.
        cb.colorMultiplier = 2;
        cb.fadeDuration = 0.1f;
        button->SetColors(cb);
        World::Get().RunStarts();
    }
    // Runs the graphic's fade for `seconds` of real time.
    static void Wait(float seconds) {
        // The whole wait is a single update step, on unscaled time.
        Time::unscaledDeltaTime = seconds;
        World::Get().RunUpdate();
    }
    Image* image = nullptr;
    Button* button = nullptr;
};

TEST_F(ButtonColours, TintFollowsThePointerAndFades) {
    Wait(0.1f);
    EXPECT_EQ(image->tint(), (Color{2, 2, 2, 2}));  // normal x multiplier
    UIPointer mouse;
    mouse.MoveTo(CENTRE);
    // Half of fadeDuration: red is half way from 2 to 1.
    Wait(0.05f);
    EXPECT_NEAR(image->tint().r, 1.5f, 1e-5f);  // half way to highlighted x 2
    Wait(0.05f);
    EXPECT_EQ(image->tint(), (Color{1, 1, 1, 2}));
    mouse.Press(CENTRE);
    Wait(0.1f);
    EXPECT_NEAR(image->tint().r, 0.4f, 1e-5f);
    mouse.MoveTo(CENTRE + Vector2{0, 500});  // held, but no longer over it
    Wait(0.1f);
    EXPECT_EQ(image->tint(), (Color{2, 2, 2, 2}));
    button->SetInteractable(false);
    Wait(0.1f);
    EXPECT_NEAR(image->tint().a, 1.0f, 1e-5f);
    EXPECT_EQ(image->color(), Color::white());  // the authored colour stays
}

// A horizontal slider 1000 units wide: a fill area with the fill, a slide area with a handle.
class SliderDrag : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        RectTransform* root = MakeRect("Slider", canvasObject, {1000, 40});
        RectTransform* fillArea = MakeRect("Fill Area", root->gameObject(), {0, 0});
        // With anchors at the parent's corners and a sizeDelta of 0, both areas are as large as
        // the slider itself.
        fillArea->SetAnchorMin({0, 0});
        fillArea->SetAnchorMax({1, 1});
        fill = MakeRect("Fill", fillArea->gameObject(), {0, 0});
        RectTransform* slideArea = MakeRect("Handle Slide Area", root->gameObject(), {0, 0});
        slideArea->SetAnchorMin({0, 0});
        slideArea->SetAnchorMax({1, 1});
        handle = MakeRect("Handle", slideArea->gameObject(), {40, 0});
        handle->gameObject()->AddComponent<Image>();
        root->gameObject()->AddComponent<Image>();
        slider = root->gameObject()->AddComponent<Slider>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }
    // The screen point at a share of the slider's length.
    static Vector2 At(float share) { return CENTRE + Vector2{-500 + 1000 * share, 0}; }

    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderDrag, PressAndDragSetTheValueAndTheVisuals) {
    UIPointer finger(0);
    finger.Press(At(0.25f));
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.25f);
    finger.MoveTo(At(0.25f) + Vector2{3, 0});  // sliders drag at once, under the threshold
    EXPECT_NEAR(slider->value(), 0.253f, 1e-5f);
    // Beyond the right end, so the value is held at 1.
    finger.MoveTo(At(1.4f));
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    finger.Release();
    // The press and the two moves changed the value once each; the release adds nothing.
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(SliderDrag, GrabbingTheHandleOffCentreDoesNotJump) {
    slider->SetValue(0.5f);
    // Only changes made by the pointer are to be counted from here on.
    changes.clear();
    UIPointer finger(0);
    // 15 from the handle's centre is inside its half width of 20. The offset is kept for the whole
    // drag; without it the press would give 0.515 and the move below 0.615.
    finger.Press(At(0.5f) + Vector2{15, 0});
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_TRUE(changes.empty());
    finger.MoveTo(At(0.6f) + Vector2{15, 0});
    EXPECT_NEAR(slider->value(), 0.6f, 1e-5f);
}

TEST_F(SliderDrag, WholeNumbersReversedRangeAndLock) {
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    slider->direction = Slider::Direction::RIGHT_TO_LEFT;
    UIPointer finger(0);
    finger.Tap(At(0.26f));
    EXPECT_FLOAT_EQ(slider->value(), 7.0f);  // 74 % from the right end, rounded
    // The fill hangs from the right end: 7 of 10 covers the share from 0.3 to 1.
    EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.3f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 1.0f);
    slider->SetInteractable(false);
    finger.Tap(At(0.9f));
    EXPECT_FLOAT_EQ(slider->value(), 7.0f);
    // The lock stops the pointer, not code: SetValue still works and is held to maxValue.
    slider->SetValue(42);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
}

// A 500 x 500 viewport over a 500 x 1500 column hung from its top edge.
class ScrollRectDrag : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        RectTransform* view = MakeRect("Scroll View", canvasObject, {500, 500});
        view->gameObject()->AddComponent<Image>();
        content = MakeRect("Content", view->gameObject(), {500, 1500});
        // With anchors and pivot at the top edge, anchoredPosition.y is the distance scrolled: 0
        // at the top, 1500 - 500 = 1000 at the bottom.
        content->SetAnchorMin({0.5f, 1});
        content->SetAnchorMax({0.5f, 1});
        content->SetPivot({0.5f, 1});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        // Without inertia the content rests where the finger left it, so positions can be compared
        // exactly.
        scroll->inertia = false;
    }
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectDrag, DraggingMovesTheContentWithinItsEnds) {
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1.0f);  // at the top
    UIPointer finger(0);
    finger.Drag(CENTRE, CENTRE + Vector2{80, 300}, 3);
    EXPECT_EQ(content->anchoredPosition(), (Vector2{0, 300}));  // under the finger, not across
    // 1 is the top and 0 the bottom: 1 - 300 / 1000.
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.7f);

    finger.Drag(CENTRE, CENTRE + Vector2{0, 2000}, 4);
    EXPECT_EQ(content->anchoredPosition(), (Vector2{0, 1000}));  // the bottom end
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.0f);
    finger.Drag(CENTRE, CENTRE - Vector2{0, 3000}, 4);
    EXPECT_EQ(content->anchoredPosition(), (Vector2{0, 0}));  // back to the top end, no further

    // A quarter up from the bottom: 0.75 * 1000 = 750.
    scroll->SetNormalizedPosition({0, 0.25f});
    EXPECT_EQ(content->anchoredPosition(), (Vector2{0, 750}));
}

TEST_F(ScrollRectDrag, DragOverAButtonScrollsInsteadOfClicking) {
    // At the view's centre: 500 below the content's top, 750 above its centre.
    GameObject* row = MakeRect("Row", content->gameObject(), {400, 100}, {0, 500})->gameObject();
    // The row's centre is 750 - 500 = 250 below the content's top, the middle of the 500 high view
    // while nothing is scrolled.
    row->AddComponent<Image>();
    int clicks = 0;
    row->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    UIPointer finger(0);
    // The button takes the press but the drag goes to the ScrollRect above it. The row travels
    // with the finger and is still under it at the release, so it is the drag that prevents the
    // click.
    finger.Drag(CENTRE, CENTRE + Vector2{0, 200}, 4);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(content->anchoredPosition().y, 200.0f);
    finger.Tap(CENTRE + Vector2{0, 200});  // where the row is now
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectDrag, InertiaGlidesOnAndStopsAtTheEnd) {
    scroll->inertia = true;
    World::Get().RunStarts();
    Time::unscaledDeltaTime = 1.0f / 60.0f;
    UIPointer finger(0);
    finger.Press(CENTRE);
    for (int i = 1; i <= 4; ++i) {
        // 40 px per frame of 1/60 s is a finger speed of 2400 px per second.
        finger.MoveTo(CENTRE + Vector2{0, 40.0f * static_cast<float>(i)});
        World::Get().RunLateUpdate();
    }
    finger.Release();
    float released = content->anchoredPosition().y;
    // No finger is down now, so any further movement comes from inertia.
    World::Get().RunLateUpdate();
    EXPECT_GT(content->anchoredPosition().y, released);
    // Ten seconds' worth of frames, enough for the glide to end; the velocity must then be exactly
    // zero.
    for (int i = 0; i < 600; ++i) World::Get().RunLateUpdate();
    EXPECT_LE(content->anchoredPosition().y, 1000.0f);
    EXPECT_EQ(scroll->velocity(), (Vector2{}));
}

TEST(TextTest, SettersRejectNegativeFontSizesByName) {
    GameObject* go = GameObject::Create("Label", GameObject::TransformKind::RECT);
    auto* text = go->AddComponent<Text>();
    EXPECT_THROW(
        {
            try {
                // The inner catch checks that the message names the object, then rethrows so that
                // EXPECT_THROW can check the type.
                text->SetFontSize(-2);
            } catch (const std::invalid_argument& e) {
                EXPECT_THAT(e.what(), ::testing::HasSubstr("Label"));
                throw;
            }
        },
        std::invalid_argument);
    // A plain TEST has no fixture to tear the world down, so it does so itself.
    World::Get().Reset();
}

}  // namespace
}  // namespace engine::testing
