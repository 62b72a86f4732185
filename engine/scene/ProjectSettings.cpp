/*
 * Turns the project settings JSON into the layer table and Screen::designAspect. Load first puts
 * both back to their defaults, then applies the two optional sections in turn: an absent one keeps
 * the default, a malformed one throws. Both targets are static state, so a failure in either
 * section resets both before the exception goes on.
 */
#include "engine/scene/ProjectSettings.h"

#include <charconv>

#include "engine/core/Application.h"
#include "engine/core/JsonExcerpt.h"
#include "engine/core/Layers.h"
#include "engine/resources/Resources.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/SceneLoadError.h"

namespace engine {

namespace {

void DefineLayers(const nlohmann::json& doc) {
    auto layers = doc.find("layers");
    if (layers == doc.end())
        return;
    if (!layers->is_object())
        throw SceneLoadError("ProjectSettings.json: \"layers\" must map an index 0-31 to a name (value: " +
                             JsonExcerpt(*layers) + ")");
    for (const auto& [index, name] : layers->items()) {
        int i = -1;
        // The number must use up the whole key: "8" gives 8, while "8a", "-1" and an empty key are
        // refused.
        auto [end, ec] = std::from_chars(index.data(), index.data() + index.size(), i);
        if (ec != std::errc() || end != index.data() + index.size() || i < 0 || i >= Layers::COUNT)
            throw SceneLoadError("ProjectSettings.json: layer \"" + index + "\": expected an index 0-31");
        if (!name.is_string() || name.get<std::string>().empty())
            throw SceneLoadError("ProjectSettings.json: layer \"" + index +
                                 "\": expected a name (value: " + JsonExcerpt(name) + ")");
        Layers::Define(i, name.get<std::string>());
    }
    // A name must pick one layer: with two, masks and lookups by name would disagree.
    for (int i = 0; i < Layers::COUNT; ++i) {
        // NameToLayer gives one index per name, so a duplicate shows where that index differs from
        // i. Checking the finished table, not each entry as it is read, also catches a clash with
        // a layer that was there before the file was applied.
        std::string_view name = Layers::LayerToName(i);
        if (!name.empty() && Layers::NameToLayer(name) != i) {
            throw SceneLoadError("ProjectSettings.json: layer \"" + std::to_string(i) + "\": the name \"" +
                                 std::string(name) + "\" is also layer " +
                                 std::to_string(Layers::NameToLayer(name)));
        }
    }
}

void DefineScreenShape(const nlohmann::json& doc) {
    auto shape = doc.find("screenShape");
    if (shape == doc.end())
        return;
    if (!shape->is_array() || shape->size() != 2 || !(*shape)[0].is_number() || !(*shape)[1].is_number() ||
        (*shape)[0].get<float>() <= 0.0f || (*shape)[1].get<float>() <= 0.0f) {
        throw SceneLoadError(
            "ProjectSettings.json: screenShape: expected [width, height], both above 0 (value: " +
            JsonExcerpt(*shape) + ")");
    }
    // Width over height: [9, 16] gives 0.5625. The checks above rule out a zero height.
    Screen::designAspect = (*shape)[0].get<float>() / (*shape)[1].get<float>();
}

}  // namespace

void ProjectSettings::Load() {
    Layers::Reset();
    Screen::designAspect = 0.0f;
    auto text = Resources::Load<TextAsset>("ProjectSettings");
    if (!text)
        return;
    try {
        const nlohmann::json doc = ParseJsonFile(text->text, "ProjectSettings.json");
        DefineLayers(doc);
        DefineScreenShape(doc);
    } catch (...) {
        Layers::Reset();  // no half-defined layer table
        Screen::designAspect = 0.0f;
        throw;
    }
}

}  // namespace engine
