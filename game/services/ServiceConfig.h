#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace game {

class ServiceConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The identifiers the game services issued for this game: the saved game's name, the two
// leaderboards and the achievements by their configuration names. Read from
// "Services\Game Services" in the content.
struct ServiceConfig {
    static inline const std::string RESOURCE = "Services\\Game Services";

    std::string savedGame;
    std::string firstPlayLeaderboard;
    std::string bestPlayLeaderboard;
    std::map<std::string, std::string> achievements;  // configuration name → identifier

    // Throws ServiceConfigError naming `source` and the key: a missing or empty field, an identifier
    // that is not 16 letters, digits, '-' or '_'; or naming `source`, the line and the column: JSON
    // that does not parse as strictly as a scene's (a number beyond a double, a key given twice in
    // one object, nesting too deep).
    static ServiceConfig Parse(const std::string& json, const std::string& source);
    // Throws ServiceConfigError when the resource is absent or does not parse.
    static ServiceConfig Load();

    // The identifier of a configuration name; throws ServiceConfigError for an unknown name.
    const std::string& AchievementId(const std::string& configName) const;
};

}  // namespace game
