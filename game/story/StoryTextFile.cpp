/*
 * Builds a story file's content path from its name and returns the text loaded from it.
 */
#include "game/story/StoryTextFile.h"

#include "engine/resources/Resources.h"
#include "game/common/ContentText.h"
#include "game/stage/ScriptFile.h"

namespace game {

std::string ReadStoryText(const std::string& fileName, std::string& path) {
    // Set before the load, so the caller has the path even when this throws.
    path = ScriptFilePath(fileName);
    auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset)
        throw ContentTextError(path, 0, "the story text file is not in the content");
    return asset->text;
}

}  // namespace game
