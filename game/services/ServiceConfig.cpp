/*
 * Turns the JSON of the game-services configuration into a ServiceConfig, or throws
 * ServiceConfigError at the first field that does not fit. Load fetches the text resource and
 * hands it to Parse, which reads each field through the Require helpers. Their `where` argument
 * opens the error message, so it should say which part of the file is being read.
 */
#include "game/services/ServiceConfig.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/SceneLoadError.h"

namespace game {

namespace {

std::string RequireText(const nlohmann::json& object, const std::string& key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string() || it->get<std::string>().empty())
        throw ServiceConfigError(where + ": \"" + key + "\" needs a non-empty text");
    return it->get<std::string>();
}

std::string RequireIdentifier(const nlohmann::json& object, const std::string& key,
                              const std::string& where) {
    std::string id = RequireText(object, key, where);
    bool ok = id.size() == 16;
    // isalnum is undefined for a negative char, hence the cast to unsigned char.
    for (char c : id) ok = ok && (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_');
    if (!ok)
        throw ServiceConfigError(where + ": \"" + key + "\" is \"" + id +
                                 "\"; an identifier is 16 letters, digits, '-' or '_'");
    return id;
}

// The result refers into `object`, so Parse keeps `root` alive until the last field is copied out.
const nlohmann::json& RequireObject(const nlohmann::json& object, const std::string& key,
                                    const std::string& where) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_object())
        throw ServiceConfigError(where + ": \"" + key + "\" needs an object");
    return *it;
}

}  // namespace

ServiceConfig ServiceConfig::Parse(const std::string& json, const std::string& source) {
    nlohmann::json root;
    try {
        root = engine::ParseJsonFile(json, source);
    } catch (const engine::SceneLoadError& e) {
        // Rethrown so that callers have one exception type to catch, for bad JSON and bad fields
        // alike.
        throw ServiceConfigError(e.what());
    }
    if (!root.is_object())
        throw ServiceConfigError(source + ": the file needs one JSON object");
    ServiceConfig config;
    config.savedGame = RequireText(root, "savedGame", source);
    const auto& boards = RequireObject(root, "leaderboards", source);
    // An absent key gives: source, then ` leaderboards: "FIRST_PLAY" needs a non-empty text`.
    config.firstPlayLeaderboard = RequireIdentifier(boards, "FIRST_PLAY", source + " leaderboards");
    config.bestPlayLeaderboard = RequireIdentifier(boards, "BEST_PLAY", source + " leaderboards");
    const auto& achievements = RequireObject(root, "achievements", source);
    // Names are taken as they come, and an empty object is accepted; a missing achievement shows
    // up only when AchievementId is asked for it.
    for (auto it = achievements.begin(); it != achievements.end(); ++it)
        config.achievements[it.key()] = RequireIdentifier(achievements, it.key(), source + " achievements");
    return config;
}

ServiceConfig ServiceConfig::Load() {
    auto file = engine::Resources::Load<engine::TextAsset>(RESOURCE);
    if (!file)
        throw ServiceConfigError("The game-services configuration " + RESOURCE + " is not in the content");
    return Parse(file->text, RESOURCE);
}

// The reference stays valid only as long as this config and its map entry do.
const std::string& ServiceConfig::AchievementId(const std::string& configName) const {
    auto it = achievements.find(configName);
    if (it == achievements.end())
        throw ServiceConfigError(RESOURCE + ": no identifier for the achievement " + configName);
    return it->second;
}

}  // namespace game
