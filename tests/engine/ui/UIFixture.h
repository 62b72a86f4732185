#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "tests/engine/ui/UIPointer.h"

namespace engine::testing {

// Writes every pointer event it gets as "Down A" (A its object's name) to one shared list; takes
// no drags, as a button.
class TapRecorder : public Behaviour,
                    public IPointerEnterHandler,
                    public IPointerExitHandler,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IPointerClickHandler {
public:
    static std::vector<std::string>& calls() {
        static std::vector<std::string> list;
        return list;
    }
    void OnPointerEnter(PointerEventData&) override { Record("Enter"); }
    void OnPointerExit(PointerEventData&) override { Record("Exit"); }
    void OnPointerDown(PointerEventData&) override { Record("Down"); }
    void OnPointerUp(PointerEventData&) override { Record("Up"); }
    void OnPointerClick(PointerEventData&) override { Record("Click"); }

protected:
    void Record(const char* event) { calls().push_back(std::string(event) + " " + gameObject()->name); }
};

// A TapRecorder that takes drags too.
class PointerRecorder : public TapRecorder,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override { Record("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Record("Drag"); }
    void OnEndDrag(PointerEventData&) override { Record("EndDrag"); }
};

// Handles clicks only, so other events pass it by.
class ClickRecorder : public Behaviour, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override {
        TapRecorder::calls().push_back("Click " + gameObject()->name);
    }
};

// An overlay canvas scaled from 1080 x 1920 on a screen of that size, and helpers to lay rects on it.
class UIFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TapRecorder::calls().clear();
        canvasObject = GameObject::Create("Canvas", GameObject::TransformKind::RECT);
        canvasObject->AddComponent<CanvasScaler>();
        canvas = canvasObject->AddComponent<Canvas>();
    }
    void TearDown() override {
        World::Get().Reset();
        Time::Reset();
        Input::Reset();
        EventSystem::Get().Reset();
        Screen::width = 1080;
        Screen::height = 1920;
    }

    // A rect under `parent` (the canvas when null), anchored at the parent's centre unless told.
    static RectTransform* MakeRect(const std::string& name, GameObject* parent, Vector2 size,
                                   Vector2 anchoredPosition = {}) {
        GameObject* go = GameObject::Create(name, GameObject::TransformKind::RECT);
        go->transform()->SetParent(parent->transform(), false);
        RectTransform* rt = go->rectTransform();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(anchoredPosition);
        return rt;
    }
    // A raycast-target image with a recorder (of every event, or of taps only) under `parent`, else
    // under the canvas.
    template <typename R = PointerRecorder>
    GameObject* Target(const std::string& name, GameObject* parent, Vector2 size,
                       Vector2 anchoredPosition = {}) {
        GameObject* go = MakeRect(name, parent ? parent : canvasObject, size, anchoredPosition)->gameObject();
        go->AddComponent<Image>();
        go->AddComponent<R>();
        return go;
    }
    static std::vector<std::string>& calls() { return TapRecorder::calls(); }

    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

// Screen pixels of the fixture's canvas centre on a 1080 x 1920 screen.
constexpr Vector2 CENTRE{540.0f, 960.0f};

}  // namespace engine::testing
