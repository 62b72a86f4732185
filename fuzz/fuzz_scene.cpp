// Scene and template files are edited by hand: whatever bytes they hold must build objects or give a
// load error, never crash or hang, and a refused file leaves no object behind. Templates the input
// names come from the shipped content, and components from the game's own registry.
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
#include "game/ComponentRegistry.h"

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
    {
        engine::World::ConstructionScope building;
        try {
            for (const nlohmann::json* o : objects) builder.Build(*o, nullptr, "");
            builder.ResolveReferences();
        } catch (const std::exception&) {
            // A refused file: what was built of it goes below, like a loaded one.
        }
        builder.DestroyBuilt();
    }
    world.FlushDestroys();
    if (world.objectCount() != before) {
        __builtin_trap();  // a build left objects behind
    }
    return 0;
}
