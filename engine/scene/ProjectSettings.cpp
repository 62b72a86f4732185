#include "engine/scene/ProjectSettings.h"

#include "engine/core/Layers.h"
#include "engine/resources/Resources.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/SceneLoadError.h"

namespace engine {

void ProjectSettings::Load() {
    Layers::Reset();
    auto text = Resources::Load<TextAsset>("ProjectSettings");
    if (!text) return;
    auto doc = ParseJsonFile(text->text, "ProjectSettings.json");
    if (auto layers = doc.find("layers"); layers != doc.end()) {
        for (const auto& [index, name] : layers->items()) {
            int i = -1;
            try {
                i = std::stoi(index);
            } catch (const std::exception&) {
            }
            if (i < 0 || i >= Layers::COUNT || !name.is_string()) {
                throw SceneLoadError("ProjectSettings.json: layer \"" + index + "\": expected an index 0-31 and a name");
            }
            Layers::Define(i, name.get<std::string>());
        }
    }
}

}  // namespace engine
