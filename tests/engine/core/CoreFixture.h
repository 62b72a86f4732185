/*
 * Gives each test its own engine harness and a static call list that Recorder components write to.
 * Tests build objects with Make, advance frames through the harness and read the list.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/TypeRegistry.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/Recorder.h"

namespace engine::testing {

// A running headless engine over the fixture content, an empty scene, and a clean call list.
class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The names are registered before the scene is loaded, so a scene or prefab could already
        // refer to them.
        TypeRegistry::Register<Recorder>("Recorder");
        TypeRegistry::Register<DerivedRecorder>("DerivedRecorder");
        Recorder::calls().clear();
        h.LoadScene("Empty");
    }
    void TearDown() override { Recorder::calls().clear(); }

    static Recorder* Make(const std::string& name, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name);
        if (parent)
            go->transform()->SetParent(parent->transform(), false);
        // Added after parenting, so the component joins an object that is already in its place in
        // the hierarchy.
        return go->AddComponent<Recorder>();
    }
    // Empties the list as it returns it, so the next check sees only later calls.
    static std::vector<std::string> TakeCalls() { return std::exchange(Recorder::calls(), {}); }

    EngineHarness h{FixturesDir() / "content"};
};

using Calls = std::vector<std::string>;

}  // namespace engine::testing
