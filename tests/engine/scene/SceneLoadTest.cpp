/*
 * Loads scenes through the engine harness and checks the objects built, the switch from one scene
 * to another, and the errors for broken files. The SceneLoad tests use the fixture content and
 * step frames where a result needs them. The BrokenScenes cases write their own content, load a
 * good scene, then require a failed load to leave it running. The last test breaks the files read
 * while the harness itself is constructed.
 */
#include <cstdio>

#include "engine/core/Layers.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/scene/BuildSettings.h"
#include "engine/scene/SceneLoadError.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/scene/SceneFixture.h"

namespace engine::testing {
namespace {

// The harness member is constructed before SetUp, so the test types are registered after the
// engine starts but before a scene names them. The empty call list lets tests compare it exactly.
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
    // Compared with a tolerance because the angle is worked back from the stored rotation.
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
    // The references lead out of Holder's tree into Banner's, and must give the very object and
    // component found there.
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
    // The reference must follow the instance: it points at Banner's own Title, not at the
    // template's.
    EXPECT_EQ(k->target.get(), banner.transform()->Find("Title")->gameObject())
        << "the template's own reference";
    EXPECT_EQ(banner.transform()->Find("Title")->gameObject()->GetComponent<Recorder>()->label, "changed");
    GameObject* content = banner.transform()->Find("Content")->gameObject();
    EXPECT_TRUE(content->activeSelf()) << "renamed and activated by the override";

    // A runtime copy of the template is unchanged by the scene's overrides.
    GameObject* copy = Instantiate(*h.Require("Holder").GetComponent<AllKinds>()->prefab);
    // Instantiate names the copy after the template plus "(Clone)"; the scene's instance of it is
    // called Banner.
    EXPECT_EQ(copy->name, "Panel(Clone)");
    EXPECT_EQ(copy->GetComponent<AllKinds>()->number, 1);
    // The template's child is an inactive "Body"; only Banner's copy became an active "Content".
    // Seeing the old name and state here shows that overrides are applied to the instance.
    EXPECT_FALSE(copy->transform()->Find("Body")->gameObject()->activeSelf());
    EXPECT_EQ(copy->GetComponent<AllKinds>()->target.get(), copy->transform()->Find("Title")->gameObject());
}

TEST_F(SceneLoad, LoadedObjectsAwakeOnceAndStartBeforeTheirFirstUpdate) {
    h.LoadScene("Refs");
    // Awake and OnEnable have already run when the load returns, while Start waits for the first
    // step. Comparing the whole list also rules out a second call.
    EXPECT_EQ(Recorder::calls(), (std::vector<std::string>{"Awake Title", "OnEnable Title"}));
    h.Step();
    EXPECT_EQ(Recorder::calls().at(2), "Start Title");
}

TEST_F(SceneLoad, SingleLoadReplacesTheSceneButKeepsDontDestroyOnLoadObjects) {
    h.LoadScene("Refs");
    GameObject* kept = GameObject::Create("Kept Service");
    DontDestroyOnLoad(kept);
    // A Ref reads as null once its object is destroyed, so it can be asked after the load, when a
    // raw pointer would dangle.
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
    // One root per frame spreads the load over several steps: one to read, three for the roots and
    // one to activate. The setting is static, so it is put back to 8 below for later tests.
    SceneManager::rootsPerFrame = 1;
    auto op = SceneManager::LoadSceneAsync("Refs");
    std::vector<float> progress;
    while (!op->isDone) {
        h.Step();
        progress.push_back(op->progress);
        // Ends a load that never finishes as a failure at the twentieth step instead of looping
        // forever.
        ASSERT_LT(progress.size(), 20u);
        if (!op->isDone) {
            // Refs is loading over itself, so a second Holder tagged Player is on its way. Lookups
            // by tag and by name must agree on one object until the switch.
            EXPECT_EQ(GameObject::FindWithTag("Player"), &h.Require("Holder")) << "old scene runs on";
        }
    }
    SceneManager::rootsPerFrame = 8;
    EXPECT_GE(progress.size(), 4u) << "read, three objects, activation";
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.0f);
    // The six are Holder, its Kid, Banner, its Title and Content, and Canvas. A leftover old or
    // staged copy would raise the count.
    EXPECT_EQ(World::Get().objectCount(), 6u) << "one copy of the scene, nothing staged left";
}

TEST_F(SceneLoad, AsyncLoadWaitsForActivationWhenAskedTo) {
    auto op = SceneManager::LoadSceneAsync("Second");
    op->allowSceneActivation = false;
    h.Step(5);
    // Progress stops at 0.9 while activation is withheld, however many frames pass; the last tenth
    // belongs to the switch itself.
    EXPECT_EQ(op->progress, 0.9f);
    EXPECT_EQ(GameObject::Find("Second Root"), nullptr);
    op->allowSceneActivation = true;
    h.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(GameObject::Find("Second Root"), nullptr);
}

// One broken file each: what the error must name.
struct BrokenScene {
    // Also becomes the test's name, so it must be unique and hold only characters googletest
    // accepts there.
    const char* label;
    // Raw text for the inside of the scene's "objects" list; it need not be valid JSON.
    std::string objects;
    std::vector<std::string> mentions;
    size_t longest = 400;  // an offending value is shown as an excerpt
};

// Nested("[", "", "]", 3) gives "[[[]]]", and zero levels give inner alone. It loops instead of
// recursing, so 100000 levels cost only string length. The 300 nested objects open two JSON levels
// each, about 600, which stays under the parser's 1024 and reaches the limit of 256 objects.
std::string Nested(const std::string& open, const std::string& inner, const std::string& close, int levels) {
    std::string out;
    for (int i = 0; i < levels; ++i) out += open;
    out += inner;
    for (int i = 0; i < levels; ++i) out += close;
    return out;
}

class BrokenScenes : public ::testing::TestWithParam<BrokenScene> {
protected:
    void SetUp() override { RegisterSceneTestTypes(); }
};

TEST_P(BrokenScenes, ErrorNamesFileObjectFieldAndValueAndKeepsTheRunningScene) {
    TempDir content;
    WriteFile(content.path() / "Scenes/Good.json",
              R"({"kind": "scene", "objects": [{"name": "Still Here"}]})");
    // Joined as text, so syntax errors reach the loader untouched. The wrapper puts 30 characters
    // before the case's own, and reported columns count them: the number in FloatBeyondDouble ends
    // at the case's 64th character, hence 1:94.
    WriteFile(content.path() / "Scenes/Bad.json",
              std::string(R"({"kind": "scene", "objects": [)") + GetParam().objects + "]}");
    WriteFile(content.path() / "prefabs/P.json", R"({"kind": "prefab", "root": {"name": "P"}})");
    // Three shapes of cycle follow: a template with itself as a child, one whose root is an
    // instance of itself, and A and B holding each other.
    WriteFile(content.path() / "prefabs/Self.json",
              R"({"kind": "prefab", "root": {"name": "Self", "children": [{"prefab": "prefabs/Self"}]}})");
    WriteFile(content.path() / "prefabs/Root.json",
              R"({"kind": "prefab", "root": {"name": "R", "prefab": "prefabs/Root"}})");
    WriteFile(content.path() / "prefabs/A.json",
              R"({"kind": "prefab", "root": {"name": "A", "children": [{"prefab": "prefabs/B"}]}})");
    WriteFile(content.path() / "prefabs/B.json",
              R"({"kind": "prefab", "root": {"name": "B", "children": [{"prefab": "prefabs/A"}]}})");
    WriteFile(content.path() / "Texts/T.txt", "text");
    // Resource paths carry no extension, so these two files answer to the same path,
    // "Texts/Twice".
    WriteFile(content.path() / "Texts/Twice.txt", "one");
    WriteFile(content.path() / "Texts/Twice.md", "two");
    // The folder has no ProjectSettings.json or build.json, and the engine must start without
    // them.
    EngineHarness h(content.path());
    h.LoadScene("Good");
    try {
        h.LoadScene("Bad");
        FAIL() << "loaded a broken scene";
    } catch (const SceneLoadError& e) {
        const std::string line = e.what();
        for (const auto& m : GetParam().mentions) EXPECT_NE(line.find(m), std::string::npos) << line;
        EXPECT_LT(line.size(), GetParam().longest);
        std::printf("%s: %s\n", GetParam().label, line.c_str());
    }
    EXPECT_NE(GameObject::Find("Still Here"), nullptr);
    // The one object is Good's. Cases such as UnknownField fail inside a child, and their partly
    // built parents must not remain in the world.
    EXPECT_EQ(World::Get().objectCount(), 1u) << "nothing half-built stays";
}

// The number cases fail at different stages. 1e39 fits a double but exceeds a float's 3.4e38, so
// the field refuses it, while 1e400 exceeds a double and already fails in the parser.
// 18446744073709551615 is 2^64 - 1, far beyond an int. 4294967296 is 2^32, which cut to 32 bits
// would pass as layer 0. In the nesting cases 1000 brackets parse and reach the field, but 100000
// stop at the parser's limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenScenes,
    ::testing::Values(
        BrokenScene{
            "UnknownField",
            R"({"name": "A", "children": [{"name": "B", "components": [{"type": "AllKinds", "speed": 3}]}]})",
            {"Scenes/Bad", "object 'A/B'", "component AllKinds", "unknown field 'speed'", "3"}},
        BrokenScene{"WrongValueKind",
                    R"({"name": "A", "components": [{"type": "AllKinds", "number": "seven"}]})",
                    {"Scenes/Bad", "object 'A'", "field 'number'", "\"seven\""}},
        BrokenScene{"BadEnumName",
                    R"({"name": "A", "components": [{"type": "AllKinds", "mode": "FAST"}]})",
                    {"field 'mode'", "FAST", "OPTIMIZED, BALANCED, SMOOTH"}},
        BrokenScene{"MissingReference",
                    R"({"name": "A", "components": [{"type": "AllKinds", "target": "Nowhere/X"}]})",
                    {"object 'A'", "field 'target'", "Nowhere/X"}},
        BrokenScene{"ComponentMissingOnTarget",
                    R"({"name": "A", "components": [{"type": "AllKinds", "recorder": "A"}]})",
                    {"field 'recorder'", "has no Recorder"}},
        BrokenScene{"MissingResource",
                    R"({"name": "A", "components": [{"type": "AllKinds", "file": "Texts/None"}]})",
                    {"field 'file'", "Texts/None", "no such resource"}},
        BrokenScene{"WrongResourceKind",
                    R"({"name": "A", "components": [{"type": "AllKinds", "prefab": "Texts/T"}]})",
                    {"field 'prefab'", "not a prefab"}},
        BrokenScene{"RecordInList",
                    R"({"name": "A", "components": [{"type": "AllKinds", "entries": [{}, {"count": 1.5}]}]})",
                    {"field 'entries[1].count'", "1.5"}},
        BrokenScene{"UnknownComponent",
                    R"({"name": "A", "components": [{"type": "Nope"}]})",
                    {"object 'A'", "unknown component type 'Nope'"}},
        BrokenScene{
            "UnknownLayer", R"({"name": "A", "layer": "World9"})", {"object 'A'", "unknown layer", "World9"}},
        BrokenScene{"OverrideOfMissingChild",
                    R"({"prefab": "prefabs/P", "overrides": {"P/Missing": {"active": false}}})",
                    {"override target 'P/Missing'", "prefabs/P"}},
        BrokenScene{"SyntaxError", R"({"name": "A",, })", {"Scenes/Bad.json:1:", "syntax error"}},
        BrokenScene{"DuplicateKey",
                    "{\"name\": \"A\",\n \"name\": \"B\"}",
                    {"Scenes/Bad.json:2:", "the key \"name\" is given twice in one object"}},
        BrokenScene{
            "FloatBeyondRange",
            R"({"name": "A", "components": [{"type": "AllKinds", "ratio": 1e39}]})",
            {"object 'A'", "field 'ratio'", "expected a finite number within the range of a float", "1e+39"}},
        BrokenScene{"FloatBeyondDouble",
                    R"({"name": "A", "components": [{"type": "AllKinds", "ratio": 1e400}]})",
                    {"Scenes/Bad.json:1:94", "number overflow parsing '1e400'"}},
        BrokenScene{"IntBeyondRange",
                    R"({"name": "A", "components": [{"type": "AllKinds", "number": 18446744073709551615}]})",
                    {"field 'number'", "number out of range", "18446744073709551615"}},
        BrokenScene{
            "LayerIndexBeyond31", R"({"name": "A", "layer": 32})", {"object 'A'", "unknown layer", "32"}},
        BrokenScene{
            "LayerIndexHuge", R"({"name": "A", "layer": 4294967296})", {"object 'A'", "unknown layer"}},
        BrokenScene{"TemplateContainsItself",
                    R"({"prefab": "prefabs/Self"})",
                    {"prefabs/Self would contain itself", "prefabs/Self -> prefabs/Self"}},
        BrokenScene{
            "RootInstanceOfItself", R"({"prefab": "prefabs/Root"})", {"prefabs/Root would contain itself"}},
        BrokenScene{"TemplatesContainEachOther",
                    R"({"prefab": "prefabs/A"})",
                    {"prefabs/A would contain itself", "Scenes/Bad -> prefabs/A -> prefabs/B -> prefabs/A"}},
        BrokenScene{"ObjectsNestedTooDeep",
                    Nested(R"({"name": "N", "children": [)", R"({"name": "N"})", "]}", 300),
                    {"is nested deeper than 256 levels", "object under 'N/N/N/N"},
                    2000},
        BrokenScene{"ValueNestedTooDeep",
                    R"({"name": "A", "components": [{"type": "AllKinds", "number": )" +
                        Nested("[", "", "]", 100000) + "}]}",
                    {"Scenes/Bad.json:1:", "nested deeper than 1024 levels"}},
        BrokenScene{"HugeValueShownAsExcerpt",
                    R"({"name": "A", "components": [{"type": "AllKinds", "number": )" +
                        Nested("[", "", "]", 1000) + "}]}",
                    {"field 'number'", "expected a whole number", "[[[[", "..."}},
        BrokenScene{"LongTextShownAsExcerpt",
                    R"({"name": "A", "components": [{"type": "AllKinds", "number": ")" +
                        std::string(100000, 'x') + "\"}]}",
                    {"field 'number'", "xxxx..."}},
        BrokenScene{"ResourceOfTwoFiles",
                    R"({"name": "A", "components": [{"type": "AllKinds", "file": "Texts/Twice"}]})",
                    {"field 'file'", "\"Texts/Twice\" is ambiguous: Twice.md, Twice.txt share its name"}}),
    [](const ::testing::TestParamInfo<BrokenScene>& param) { return std::string(param.param.label); });

// The files read when the engine starts: one broken layer table or build list each, refused
// before anything is built.
TEST(BrokenStartFiles, AreRefusedNamingTheFileAndField) {
    const std::string deep = Nested("[", "", "]", 100000);
    // Each row gives the file to break, its text and a part of the error. Columns point at the
    // last character read: in the double "8" case that is the second key's closing quote, column
    // 30. In the deep list 11 characters come before the brackets and the outer object is level 1,
    // so the 1024th bracket, at column 1035, is the first beyond 1024 levels. "UI" clashes with
    // layer 5, a name that file does not define.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"ProjectSettings.json", R"({"layers": {"8abc": "World1"}})",
         "layer \"8abc\": expected an index 0-31"},
        {"ProjectSettings.json", R"({"layers": {"32": "World1"}})", "layer \"32\": expected an index 0-31"},
        {"ProjectSettings.json", R"({"layers": {"-1": "World1"}})", "layer \"-1\": expected an index 0-31"},
        {"ProjectSettings.json", R"({"layers": {"8": ""}})", "layer \"8\": expected a name (value: \"\")"},
        {"ProjectSettings.json", R"({"layers": {"8": "World1", "9": "World1"}})",
         "layer \"9\": the name \"World1\" is also layer 8"},
        {"ProjectSettings.json", R"({"layers": {"8": "UI"}})",
         "layer \"8\": the name \"UI\" is also layer 5"},
        {"ProjectSettings.json", R"({"layers": {"8": "World1", "8": "World2"}})",
         "ProjectSettings.json:1:30: the key \"8\" is given twice in one object"},
        {"ProjectSettings.json", R"({"screenShape": [9, 0]})",
         "screenShape: expected [width, height], both above 0 (value: [9,0])"},
        {"ProjectSettings.json", R"({"screenShape": "tall"})", "screenShape: expected [width, height]"},
        {"Scenes/build.json", R"({"scenes": ["A", 5]})", "a scene title must be a string (value: 5)"},
        {"Scenes/build.json", R"({"scenes": [)" + Nested("[", "", "]", 1000) + "]}", "(value: [[[[[[[[["},
        {"Scenes/build.json", R"({"scenes": )" + deep + "}",
         "Scenes/build.json:1:1035: nested deeper than 1024 levels"},
    };
    for (const auto& [file, text, error] : cases) {
        SCOPED_TRACE(text.substr(0, 80));
        TempDir content;
        // Both files start out valid and the case then replaces one, so the error can only come
        // from that one.
        WriteFile(content.path() / "ProjectSettings.json", R"({"layers": {"8": "World1"}})");
        WriteFile(content.path() / "Scenes/build.json", R"({"scenes": []})");
        WriteFile(content.path() / file, text);
        try {
            EngineHarness h(content.path());
            ADD_FAILURE() << "started";
        } catch (const SceneLoadError& e) {
            const std::string line = e.what();
            EXPECT_NE(line.find(error), std::string::npos) << line;
            EXPECT_LT(line.size(), 400u);
            std::printf("%s\n", line.c_str());
        }
        // Converted to a string because comparing two char pointers would compare addresses, not
        // text.
        if (std::string(file) == "ProjectSettings.json") {
            // Some cases give World1 a valid index before the faulty entry, so a table filled
            // while reading would answer 8 here.
            EXPECT_EQ(Layers::NameToLayer("World1"), -1) << "no half-defined layer table";
        } else {
            // In ["A", 5] the good title comes first and must not be kept either.
            EXPECT_TRUE(BuildSettings::scenes().empty()) << "no half-read list";
        }
    }
}

}  // namespace
}  // namespace engine::testing
