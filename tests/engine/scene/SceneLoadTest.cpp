#include "engine/core/Layers.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoadError.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/scene/SceneFixture.h"

namespace engine::testing {
namespace {

class SceneLoad : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterSceneTestTypes();
        Recorder::calls().clear();
    }
    EngineHarness h{FixturesDir() / "content"};
};

TEST_F(SceneLoad, EveryFieldKindIsReadFromTheSceneFile) {
    h.LoadScene("Refs");
    GameObject& holder = h.Require("Holder");
    EXPECT_EQ(holder.tag, "Player");
    EXPECT_EQ(holder.layer(), Layers::NameToLayer("World2"));
    EXPECT_EQ(holder.transform()->localPosition(), (Vector3{1, 2, 3}));
    EXPECT_NEAR(holder.transform()->localEulerAngles().y, 90, 1e-3);
    auto* k = holder.GetComponent<AllKinds>();
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->flag);
    EXPECT_EQ(k->number, 7);
    EXPECT_EQ(k->ratio, 0.5f);
    EXPECT_EQ(k->text, "안녕");
    EXPECT_EQ(k->size, (Vector2{3, 4}));
    EXPECT_EQ(k->offset, (Vector3{1, 2, 0}));
    EXPECT_NEAR(k->tint.a, 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(k->tint.r, 1.0f);
    EXPECT_NEAR(k->turn.eulerAngles().z, 90, 1e-3);
    EXPECT_EQ(k->mode, Mode::SMOOTH);
    EXPECT_EQ(k->target.get(), GameObject::Find("Banner/Title"));
    EXPECT_EQ(k->recorder.get(), GameObject::Find("Banner/Title")->GetComponent<Recorder>());
    ASSERT_NE(k->file, nullptr);
    EXPECT_EQ(k->file->text, "hello from a text file\n");
    ASSERT_NE(k->prefab, nullptr);
    EXPECT_EQ(k->numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(k->entries.size(), 2u);
    EXPECT_EQ(k->entries[0].target.get(), GameObject::Find("Holder/Kid"));
    EXPECT_EQ(k->entries[1].count, 0);
    EXPECT_EQ(k->single.count, 9);
    EXPECT_EQ(GameObject::Find("Canvas")->rectTransform()->rect().width, 1080);
}

TEST_F(SceneLoad, PrefabInstanceTakesOverridesAndResolvesItsOwnReferences) {
    h.LoadScene("Refs");
    GameObject& banner = h.Require("Banner");
    auto* k = banner.GetComponent<AllKinds>();
    EXPECT_EQ(k->number, 5) << "override";
    EXPECT_EQ(k->text, "overridden");
    EXPECT_EQ(k->target.get(), banner.transform()->Find("Title")->gameObject()) << "the template's own reference";
    EXPECT_EQ(banner.transform()->Find("Title")->gameObject()->GetComponent<Recorder>()->label, "changed");
    GameObject* content = banner.transform()->Find("Content")->gameObject();
    EXPECT_TRUE(content->activeSelf()) << "renamed and activated by the override";

    // A runtime copy of the template is unchanged by the scene's overrides.
    GameObject* copy = Instantiate(*h.Require("Holder").GetComponent<AllKinds>()->prefab);
    EXPECT_EQ(copy->name, "Panel(Clone)");
    EXPECT_EQ(copy->GetComponent<AllKinds>()->number, 1);
    EXPECT_FALSE(copy->transform()->Find("Body")->gameObject()->activeSelf());
    EXPECT_EQ(copy->GetComponent<AllKinds>()->target.get(), copy->transform()->Find("Title")->gameObject());
}

TEST_F(SceneLoad, LoadedObjectsAwakeOnceAndStartBeforeTheirFirstUpdate) {
    h.LoadScene("Refs");
    EXPECT_EQ(Recorder::calls(), (std::vector<std::string>{"Awake Title", "OnEnable Title"}));
    h.Step();
    EXPECT_EQ(Recorder::calls().at(2), "Start Title");
}

TEST_F(SceneLoad, SingleLoadReplacesTheSceneButKeepsDontDestroyOnLoadObjects) {
    h.LoadScene("Refs");
    GameObject* kept = GameObject::Create("Kept Service");
    DontDestroyOnLoad(kept);
    Ref<GameObject> holder = &h.Require("Holder");
    SceneManager::LoadScene(2);  // "Second" by build index
    EXPECT_EQ(holder.get(), nullptr);
    EXPECT_EQ(GameObject::Find("Banner"), nullptr);
    EXPECT_EQ(GameObject::Find("Kept Service"), kept);
    EXPECT_NE(GameObject::Find("Second Root"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "Second");
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex, 2);
    h.Step();
    EXPECT_EQ(GameObject::Find("Kept Service"), kept);
}

TEST_F(SceneLoad, AsyncLoadReportsProgressOverFramesAndSwitchesWhenDone) {
    h.LoadScene("Refs");
    SceneManager::rootsPerFrame = 1;
    auto op = SceneManager::LoadSceneAsync("Refs");
    std::vector<float> progress;
    while (!op->isDone) {
        h.Step();
        progress.push_back(op->progress);
        ASSERT_LT(progress.size(), 20u);
        if (!op->isDone) {
            EXPECT_EQ(GameObject::FindWithTag("Player"), &h.Require("Holder")) << "old scene runs on";
        }
    }
    SceneManager::rootsPerFrame = 8;
    EXPECT_GE(progress.size(), 4u) << "read, three objects, activation";
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(World::Get().objectCount(), 6u) << "one copy of the scene, nothing staged left";
}

TEST_F(SceneLoad, AsyncLoadWaitsForActivationWhenAskedTo) {
    auto op = SceneManager::LoadSceneAsync("Second");
    op->allowSceneActivation = false;
    h.Step(5);
    EXPECT_EQ(op->progress, 0.9f);
    EXPECT_EQ(GameObject::Find("Second Root"), nullptr);
    op->allowSceneActivation = true;
    h.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(GameObject::Find("Second Root"), nullptr);
}

// One broken file each: what the error must name.
struct BrokenScene {
    const char* label;
    const char* objects;
    std::vector<std::string> mentions;
};

class BrokenScenes : public ::testing::TestWithParam<BrokenScene> {
protected:
    void SetUp() override { RegisterSceneTestTypes(); }
};

TEST_P(BrokenScenes, ErrorNamesFileObjectFieldAndValueAndKeepsTheRunningScene) {
    TempDir content;
    WriteFile(content.path() / "Scenes/Good.json",
              R"({"kind": "scene", "objects": [{"name": "Still Here"}]})");
    WriteFile(content.path() / "Scenes/Bad.json",
              std::string(R"({"kind": "scene", "objects": [)") + GetParam().objects + "]}");
    WriteFile(content.path() / "prefabs/P.json", R"({"kind": "prefab", "root": {"name": "P"}})");
    WriteFile(content.path() / "Texts/T.txt", "text");
    EngineHarness h(content.path());
    h.LoadScene("Good");
    try {
        h.LoadScene("Bad");
        FAIL() << "loaded a broken scene";
    } catch (const SceneLoadError& e) {
        for (const auto& m : GetParam().mentions) EXPECT_NE(std::string(e.what()).find(m), std::string::npos) << e.what();
    }
    EXPECT_NE(GameObject::Find("Still Here"), nullptr);
    EXPECT_EQ(World::Get().objectCount(), 1u) << "nothing half-built stays";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenScenes,
    ::testing::Values(
        BrokenScene{"UnknownField",
                    R"({"name": "A", "children": [{"name": "B", "components": [{"type": "AllKinds", "speed": 3}]}]})",
                    {"Scenes/Bad", "object 'A/B'", "component AllKinds", "unknown field 'speed'", "3"}},
        BrokenScene{"WrongValueKind", R"({"name": "A", "components": [{"type": "AllKinds", "number": "seven"}]})",
                    {"Scenes/Bad", "object 'A'", "field 'number'", "\"seven\""}},
        BrokenScene{"BadEnumName", R"({"name": "A", "components": [{"type": "AllKinds", "mode": "FAST"}]})",
                    {"field 'mode'", "FAST", "OPTIMIZED, BALANCED, SMOOTH"}},
        BrokenScene{"MissingReference", R"({"name": "A", "components": [{"type": "AllKinds", "target": "Nowhere/X"}]})",
                    {"object 'A'", "field 'target'", "Nowhere/X"}},
        BrokenScene{"ComponentMissingOnTarget",
                    R"({"name": "A", "components": [{"type": "AllKinds", "recorder": "A"}]})",
                    {"field 'recorder'", "has no Recorder"}},
        BrokenScene{"MissingResource", R"({"name": "A", "components": [{"type": "AllKinds", "file": "Texts/None"}]})",
                    {"field 'file'", "Texts/None", "no such resource"}},
        BrokenScene{"WrongResourceKind", R"({"name": "A", "components": [{"type": "AllKinds", "prefab": "Texts/T"}]})",
                    {"field 'prefab'", "not a prefab"}},
        BrokenScene{"RecordInList",
                    R"({"name": "A", "components": [{"type": "AllKinds", "entries": [{}, {"count": 1.5}]}]})",
                    {"field 'entries[1].count'", "1.5"}},
        BrokenScene{"UnknownComponent", R"({"name": "A", "components": [{"type": "Nope"}]})",
                    {"object 'A'", "unknown component type 'Nope'"}},
        BrokenScene{"UnknownLayer", R"({"name": "A", "layer": "World9"})", {"object 'A'", "unknown layer", "World9"}},
        BrokenScene{"OverrideOfMissingChild", R"({"prefab": "prefabs/P", "overrides": {"P/Missing": {"active": false}}})",
                    {"override target 'P/Missing'", "prefabs/P"}},
        BrokenScene{"SyntaxError", R"({"name": "A",, })", {"Scenes/Bad.json:1:", "syntax error"}}),
    [](const ::testing::TestParamInfo<BrokenScene>& param) { return std::string(param.param.label); });

}  // namespace
}  // namespace engine::testing
