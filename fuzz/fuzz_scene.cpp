// Scene and template files are edited by hand: whatever bytes they hold must build objects that can
// wake and run a frame, or give a load error that leaves no object behind; never a crash or a hang.
// Templates the input names come from the shipped content, components from the game's registry.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/SceneLoadError.h"
#include "game/registry/ComponentRegistry.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogToStderr(false);
    engine::RegisterEngineTypes();
    game::RegisterGameTypes();
    engine::Resources::SetRoot(QV_FUZZ_CONTENT_DIR);
    engine::ProjectSettings::Load();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    nlohmann::json doc;
    try {
        doc = engine::ParseJsonFile(bytes, "Scenes/Fuzz.json");
    } catch (const engine::SceneLoadError&) {
        return 0;
    }
    // A scene's objects, or a template's root.
    std::vector<const nlohmann::json*> objects;
    if (doc.is_object() && doc.contains("objects") && doc["objects"].is_array()) {
        for (const auto& o : doc["objects"]) objects.push_back(&o);
    } else if (doc.is_object() && doc.contains("root")) {
        objects.push_back(&doc["root"]);
    }
    engine::World& world = engine::World::Get();
    const std::size_t before = world.objectCount();
    engine::ObjectBuilder builder("Scenes/Fuzz");
    std::vector<engine::GameObject*> roots;
    {
        engine::World::ConstructionScope building;
        try {
            for (const nlohmann::json* o : objects) roots.push_back(builder.Build(*o, nullptr, ""));
            builder.ResolveReferences();
        } catch (const std::exception&) {
            builder.DestroyBuilt();
            world.FlushDestroys();
            if (world.objectCount() != before) {
                __builtin_trap();  // a refused file left objects behind
            }
            return 0;
        }
    }
    // Built: the components wake and run a frame, as in a loaded scene; what they throw is logged.
    for (engine::GameObject* root : roots) {
        if (root->alive())
            world.Awaken(root);
    }
    world.RunStarts();
    world.RunUpdate();
    world.RunLateUpdate();
    builder.DestroyBuilt();
    world.FlushDestroys();
    return 0;
}
