/*
 * Keeps the ordered list of scene titles read from the content root; Load needs the root set and
 * the text loader registered. A missing file means an empty list, not an error.
 */
#include "engine/scene/BuildSettings.h"

#include <algorithm>

#include "engine/core/JsonExcerpt.h"
#include "engine/resources/Resources.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/SceneLoadError.h"

namespace engine {

namespace {
std::vector<std::string> titles;
}

void BuildSettings::Load() {
    titles.clear();
    auto text = Resources::Load<TextAsset>("Scenes/build");
    if (!text)
        return;
    auto doc = ParseJsonFile(text->text, "Scenes/build.json");
    // A document that isn't an object shares the error path of a missing list.
    auto list = doc.is_object() ? doc.find("scenes") : doc.end();
    if (list == doc.end() || !list->is_array()) {
        throw SceneLoadError("Scenes/build.json: expected {\"scenes\": [\"title\", ...]}");
    }
    // Filled aside, so a bad title leaves the list empty rather than half read.
    std::vector<std::string> read;
    for (const auto& t : *list) {
        if (!t.is_string())
            throw SceneLoadError(
                "Scenes/build.json: a scene title must be a string (value: " + JsonExcerpt(t) + ")");
        read.push_back(t.get<std::string>());
    }
    titles = std::move(read);
}

const std::vector<std::string>& BuildSettings::scenes() {
    return titles;
}

int BuildSettings::IndexOf(const std::string& title) {
    auto it = std::find(titles.begin(), titles.end(), title);
    // A title listed twice gives its first position.
    return it == titles.end() ? -1 : static_cast<int>(it - titles.begin());
}

}  // namespace engine
