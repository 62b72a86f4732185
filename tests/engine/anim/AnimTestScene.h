#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerReader.h"
#include "engine/anim/RegisterAnimTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "tests/support/LogCapture.h"

namespace engine::testing {

// A component with animatable fields of every kind, as a UI image or sprite renderer has.
class Tint : public Behaviour {
public:
    Color color = Color::white();
    float alpha = 1.0f;
    Vector2 offset;
    bool flag = false;
    int frame = 0;
    std::string label;

    void Reflect(FieldVisitor& v) override {
        Behaviour::Reflect(v);
        v("color", color);
        v("alpha", alpha);
        v("offset", offset);
        v("flag", flag);
        v("frame", frame);
        v("label", label);
    }
};

// Records the animation events it receives into a shared list.
class EventLog : public Behaviour {
public:
    std::vector<std::string>* calls = nullptr;

    void Reflect(FieldVisitor& v) override {
        Behaviour::Reflect(v);
        v.Method("Ping", [this] { Record("Ping"); });
        v.Method("Pong", [this] { Record("Pong"); });
        v.Method("DestroyIt", [this] {
            Record("DestroyIt");
            Destroy(gameObject());
        });
    }

private:
    void Record(const std::string& name) {
        if (calls)
            calls->push_back(name + "@" + gameObject()->name);
    }
};

// A fresh world with the module's types and the test components registered; the log is captured.
class AnimTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAnimTypes();
        TypeRegistry::Register<Tint>("Tint");
        TypeRegistry::Register<EventLog>("EventLog");
    }
    void TearDown() override {
        World::Get().Reset();
        Time::Reset();
    }

    // One frame's phases around the animation step, as the frame loop runs them.
    void Frame(float dt) {
        Time::deltaTime = dt;
        Time::time += dt;
        World& w = World::Get();
        w.RunStarts();
        w.RunUpdate();
        AnimationSystem::Update(dt);
        w.RunLateUpdate();
        w.FlushDestroys();
    }
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }

    // A root with a child "Panel" that has a grandchild "Title".
    GameObject* MakeObject(const std::string& name = "Banner") {
        GameObject* root = GameObject::Create(name);
        GameObject* panel = GameObject::Create("Panel");
        panel->transform()->SetParent(root->transform(), false);
        GameObject* title = GameObject::Create("Title");
        title->transform()->SetParent(panel->transform(), false);
        return root;
    }
    static GameObject* Child(GameObject* root, const std::string& path) {
        return root->transform()->Find(path)->gameObject();
    }

    // An animator on `go` running the controller written in `json`, and an event log beside it.
    Animator* Animate(GameObject* go, const std::string& json) {
        go->AddComponent<EventLog>()->calls = &calls;
        auto* animator = go->AddComponent<Animator>();
        animator->runtimeAnimatorController = ReadAnimatorController(json, "Animations/Test");
        return animator;
    }
    // A controller with one state playing the clip written in `clipJson`.
    static std::string OneState(const std::string& clipJson) {
        return R"({"states": [{"name": "S", "clip": )" + clipJson + "}]}";
    }

    LogCapture log;
    std::vector<std::string> calls;
};

}  // namespace engine::testing
