// A full pointer-event dispatch (press, move past the drag threshold, release) over a canvas of 300
// elements: 20 panels, each an image with a label and 13 buttons, the way a menu screen is built.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// The parent comes first because the anchored position is measured against the parent's rectangle.
GameObject* Rect(const std::string& name, GameObject* parent, Vector2 size, Vector2 at) {
    GameObject* go = GameObject::Create(name, GameObject::TransformKind::RECT);
    go->transform()->SetParent(parent->transform(), false);
    go->rectTransform()->SetSizeDelta(size);
    go->rectTransform()->SetAnchoredPosition(at);
    return go;
}

// Raised by the listener of each button and handed to DoNotOptimize after the loop. It is not set
// back between runs.
int clicks = 0;

// 20 panels in a 4 x 5 grid, each with a label and 13 buttons in two columns: 300 graphics.
void BuildCanvas() {
    GameObject* root = GameObject::Create("Canvas", GameObject::TransformKind::RECT);
    root->AddComponent<engine::CanvasScaler>();
    root->AddComponent<engine::Canvas>();
    for (int p = 0; p < 20; ++p) {
        // Panel centres lie 270 apart across and 384 apart upwards, which leaves a gap of 10
        // between panels of 260 by 374. Panel 7 is in column 3, row 1, at (405, -384).
        Vector2 panelAt{-405.0f + 270.0f * static_cast<float>(p % 4),
                        -768.0f + 384.0f * static_cast<float>(p / 4)};
        GameObject* panel = Rect("Panel " + std::to_string(p), root, {260, 374}, panelAt);
        panel->AddComponent<engine::Image>();
        Rect("Label", panel, {240, 40}, {0, 160})->AddComponent<engine::Text>()->SetText("Panel");
        for (int b = 0; b < 13; ++b) {
            // The integer division gives the row and the remainder the column: button 5 sits at
            // (60, 40), and button 12 is alone in the last row at (-60, -120).
            Vector2 at{-60.0f + 120.0f * static_cast<float>(b % 2),
                       120.0f - 40.0f * static_cast<float>(b / 2)};
            GameObject* button = Rect("Button " + std::to_string(b), panel, {110, 36}, at);
            button->AddComponent<engine::Image>();
            button->AddComponent<engine::Button>()->onClick.AddListener([] { ++clicks; });
        }
    }
}

// Callers feed their event before this, and the input's frame is begun before the event system
// processes it.
void Frame() {
    engine::Input::BeginFrame();
    engine::EventSystem::Get().Process();
}

void BM_PointerDispatch(benchmark::State& state) {
    BuildCanvas();
    using K = engine::InputEvent::Kind;
    Vector2 press{540.0f, 960.0f};
    // Press, move and release each get a frame of their own, so one iteration's time covers three
    // frames.
    for (auto _ : state) {
        engine::Input::Feed({K::TOUCH_DOWN, 0, press});
        Frame();
        engine::Input::Feed({K::TOUCH_MOVE, 0, press + Vector2{0, 30}});
        Frame();
        engine::Input::Feed({K::TOUCH_UP, 0, press + Vector2{0, 30}});
        Frame();
    }
    benchmark::DoNotOptimize(clicks);
    // World, event system and input are shared by the whole process, so they are reset for the
    // next run, which builds the canvas anew.
    engine::World::Get().Reset();
    engine::EventSystem::Get().Reset();
    engine::Input::Reset();
}
BENCHMARK(BM_PointerDispatch)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
