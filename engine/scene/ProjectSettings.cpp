#include "engine/scene/ProjectSettings.h"

#include "engine/core/Application.h"
#include "engine/core/Layers.h"
#include "engine/resources/Resources.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/SceneLoadError.h"

namespace engine {

void ProjectSettings::Load() {
    Layers::Reset();
    Screen::designAspect = 0.0f;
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
    if (auto shape = doc.find("screenShape"); shape != doc.end()) {
        if (!shape->is_array() || shape->size() != 2 || !(*shape)[0].is_number() || !(*shape)[1].is_number() ||
            (*shape)[0].get<float>() <= 0.0f || (*shape)[1].get<float>() <= 0.0f) {
            throw SceneLoadError("ProjectSettings.json: screenShape: expected [width, height], both above 0, not " +
                                 shape->dump());
        }
        Screen::designAspect = (*shape)[0].get<float>() / (*shape)[1].get<float>();
    }
}

}  // namespace engine
