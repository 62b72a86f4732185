#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/BuildSettings.h"
#include "engine/scene/SceneManager.h"
#include "game/common/MixerGroups.h"
#include "game/common/SceneTheme.h"
#include "game/common/StageName.h"
#include "game/menu/MainMenuManager.h"
#include "game/midnight/MidnightManager.h"
#include "game/presentation/AudioMixerManager.h"
#include "game/presentation/ColorManager.h"
#include "game/presentation/FPSCounter.h"
#include "game/presentation/ImageEffectManager.h"
#include "game/presentation/UICameraManager.h"
#include "game/progress/SaveAndLoad.h"
#include "game/registry/ComponentRegistry.h"
#include "game/stage/HintButtonManager.h"
#include "game/stage/ScriptManager.h"
#include "game/ui/SceneLoadingCanvas.h"
#include "tests/support/EngineHarness.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::testing::EngineHarness;
using engine::testing::ReadFile;
using engine::testing::SourceDir;

// The group a sound belongs in, by its clip: music to the music slider's group, the glitch crackle to
// its own, everything else (clicks, blinks, midnight sounds, clips given at run time) to the sound
// effects'.
std::string GroupOfClip(const std::string& clip) {
    const struct {
        const char* clipPrefix;
        const char* group;
    } table[] = {{"Sounds/Music/", MUSIC_GROUP},
                 {"Sounds/Midnight/Midnight Music", MUSIC_GROUP},
                 {"Sounds/Ending/Ending Theme", MUSIC_GROUP},
                 {"Sounds/Glitch", GLITCH_GROUP}};
    for (const auto& row : table)
        if (clip.starts_with(row.clipPrefix))
            return row.group;
    return SOUND_EFFECT_GROUP;
}

// The scene's object of that name, shown or not yet (a stage that an e-mail shows later).
GameObject* Named(const std::string& name) {
    GameObject* found = nullptr;
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    engine::World::Get().ForEachObject([&](const GameObject& go) {
        if (go.scene() == scene && go.name == name)
            found = const_cast<GameObject*>(&go);
        return !found;
    });
    return found;
}

enum class SceneKind { STAGE, MIDNIGHT, MENU, TOOL };

// A stage scene is a puzzle scene, the question stages among the midnight ones too.
SceneKind KindOf(const std::string& title) {
    const StageName name(title);
    if (title == StageName::MAIN_SCENE)
        return SceneKind::MENU;
    if (!name.HasPrefix())
        return SceneKind::TOOL;
    if (name.IsMidnight() && !Named("Game Manager"))
        return SceneKind::MIDNIGHT;
    return SceneKind::STAGE;
}

template <typename T>
bool On(const std::string& object) {
    GameObject* go = Named(object);
    return go && go->GetComponent<T>();
}

// What each kind of scene carries, as the game's parts find it: by object name.
struct Need {
    const char* what;
    std::function<bool()> met;
};
std::vector<Need> NeedsOf(SceneKind kind) {
    const Need mixer{"an AudioMixerManager applying the stored volumes",
                     [] { return On<AudioMixerManager>("Audio Mixer Manager"); }};
    switch (kind) {
        case SceneKind::STAGE:
            return {
                mixer,
                {"the ImageEffectManager on \"Game Manager\"",
                 [] { return On<ImageEffectManager>("Game Manager"); }},
                {"a camera manager on \"UI Camera\" and on every world's \"Camera\"",
                 [] {
                     bool all = On<UICameraManager>("UI Camera");
                     for (const char* world : {"World1", "World2", "World3", "World4"}) {
                         GameObject* w = Named(world);
                         engine::Transform* camera = w ? w->transform()->Find("Camera") : nullptr;
                         all = all && camera && camera->gameObject()->GetComponent<UICameraManager>();
                     }
                     return all;
                 }},
                {"a ColorManager on \"Color Manager\"", [] { return On<ColorManager>("Color Manager"); }}};
        case SceneKind::MIDNIGHT:
            return {mixer, {"the MidnightManager", [] { return On<MidnightManager>("Midnight Manager"); }}};
        case SceneKind::MENU:
            return {mixer,
                    {"the ImageEffectManager on \"Main Menu Manager\"",
                     [] { return On<ImageEffectManager>("Main Menu Manager"); }},
                    {"a camera manager on \"UI Camera\"", [] { return On<UICameraManager>("UI Camera"); }}};
        case SceneKind::TOOL:
            return {};
    }
    return {};
}

// The loading cover's theme that a stage wears: the cover and the stage agree on it.
const ColorManager& CoverTheme(const std::string& title) {
    SceneLoadingCanvas& cover = *SceneLoadingCanvas::Instance();
    switch (ThemeOfStage(title)) {
        case SceneTheme::YELLOW:
            return *cover.yellow;
        case SceneTheme::BLUE:
            return *cover.blue;
        case SceneTheme::PINK:
            return *cover.pink;
        case SceneTheme::RQ_GREY:
            return *cover.RQGrey;
        default:
            return *cover.green;
    }
}

bool HasFrameRateMeter(const engine::Scene* scene) {
    bool found = false;
    engine::World::Get().ForEachObject([&](const GameObject& go) {
        found = found || (go.scene() == scene && go.GetComponent<FPSCounter>());
        return !found;
    });
    return found;
}

class SceneWiring : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        SaveAndLoad::SaveSerialized(SaveAndLoad::ENABLE_SFX, std::string("true"));
    }
    EngineHarness h{SourceDir() / "content", 0.05};
};

TEST_F(SceneWiring, EveryBuiltSceneCarriesWhatItsKindNeeds) {
    std::set<SceneKind> kinds;
    for (const std::string& title : engine::BuildSettings::scenes()) {
        SCOPED_TRACE(title);
        h.LoadScene(title);
        const SceneKind kind = KindOf(title);
        kinds.insert(kind);
        // Each playable scene holds the meter; the first of a run keeps it, later copies go at their start.
        if (kind != SceneKind::TOOL)
            EXPECT_TRUE(HasFrameRateMeter(engine::SceneManager::GetActiveScene())) << "no FPSCounter";
        h.Step(2);
        for (const Need& need : NeedsOf(kind)) EXPECT_TRUE(need.met()) << "missing " << need.what;
        // A stage shown later (after an e-mail) is painted when it shows.
        if (kind == SceneKind::STAGE && On<ColorManager>("Color Manager") &&
            Named("Color Manager")->activeInHierarchy()) {
            const ColorManager& theme = *Named("Color Manager")->GetComponent<ColorManager>();
            const ColorManager& cover = CoverTheme(title);
            EXPECT_EQ(theme.mainColor, cover.mainColor);
            EXPECT_EQ(theme.darkColor, cover.darkColor);
            EXPECT_EQ(theme.isRQ, cover.isRQ);
            GameObject& manager = *Named("Game Manager");
            EXPECT_EQ(manager.GetComponent<ScriptManager>()->scriptColor, theme.mainColor);
            EXPECT_EQ(manager.GetComponent<HintButtonManager>()->hintColor, theme.darkColor);
        }
    }
    EXPECT_EQ(kinds.size(), 4u) << "the build holds stages, midnight scenes, the menu and tool scenes";
}

TEST_F(SceneWiring, EverySoundOfEveryBuiltSceneGoesThroughItsGroup) {
    int sources = 0;
    for (const std::string& title : engine::BuildSettings::scenes()) {
        h.LoadScene(title);
        h.Step(2);
        engine::World::Get().ForEachObject([&](const GameObject& go) {
            for (engine::AudioSource* source : go.GetComponents<engine::AudioSource>()) {
                ++sources;
                // A camera manager that has not woken yet still holds the crackle it will give its source.
                const auto* camera = go.GetComponent<UICameraManager>();
                const std::string clip = source->clip                    ? source->clip->path
                                         : camera && camera->glitchSound ? camera->glitchSound->path
                                                                         : "";
                // A source that has not woken yet (on an inactive object) has its group named only.
                auto group = source->outputAudioMixerGroup;
                if (!group && source->outputMixer) {
                    auto named = source->outputMixer->FindMatchingGroups(source->outputGroup);
                    group = named.empty() ? nullptr : named.front();
                }
                EXPECT_TRUE(group) << title << ": " << go.path() << " plays past the mixer";
                if (group) {
                    EXPECT_EQ(group->path, GroupOfClip(clip))
                        << title << ": " << go.path() << " (" << clip << ")";
                }
            }
            return true;
        });
    }
    EXPECT_GT(sources, 50);
}

// Sounds made later (items, wipeable panels, a design's objects) come from these files: a source
// there without its mixer group is refused.
TEST(SoundRouting, EverySourceInTheContentFilesNamesItsGroup) {
    int sources = 0;
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& object,
                                                                              const std::string& where) {
        const auto components = object.value("components", nlohmann::json::array());
        // A camera manager gives its glitch crackle to the source beside it.
        std::string crackle;
        for (const auto& component : components)
            if (component.value("type", "") == "UICameraManager")
                crackle = component.value("glitchSound", "");
        for (const auto& component : components) {
            if (component.value("type", "") != "AudioSource")
                continue;
            ++sources;
            EXPECT_EQ(component.value("outputMixer", ""), MAIN_AUDIO_MIXER) << where;
            EXPECT_EQ(component.value("outputGroup", ""), GroupOfClip(component.value("clip", crackle)))
                << where;
        }
        for (const auto& child : object.value("children", nlohmann::json::array()))
            walk(child, where + "/" + child.value("name", child.value("prefab", "?")));
    };
    for (const char* folder : {"Scenes", "prefabs"}) {
        for (const auto& entry : fs::recursive_directory_iterator(SourceDir() / "content" / folder)) {
            if (entry.path().extension() != ".json")
                continue;
            const auto file = nlohmann::json::parse(ReadFile(entry.path()));
            const std::string name = fs::relative(entry.path(), SourceDir() / "content").string();
            if (file.contains("root"))
                walk(file["root"], name);
            for (const auto& object : file.value("objects", nlohmann::json::array()))
                walk(object, name + ": " + object.value("name", object.value("prefab", "?")));
        }
    }
    EXPECT_GT(sources, 60);
}

}  // namespace
}  // namespace game
