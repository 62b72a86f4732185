/*
 * Builds one JSON object out of the services database, which is opened read-only once and then
 * queried table by table. Each account is followed by its own unlocks, which land in a flat
 * "achievements" array tagged with the account id. Saved games go through SavedGameJson, which
 * decodes the stored bytes with the same ToJson the other tool commands use. Names and
 * descriptions pass through TextJson, so text that is not UTF-8 cannot make the later dump throw.
 */
#include "tools/store/ServicesJson.h"

#include <ctime>

#include "game/services/LocalServiceDb.h"
#include "game/services/ScoreRanking.h"
#include "game/storedvalue/StoredValue.h"
#include "tools/store/StoredValueJson.h"
#include "tools/store/TextJson.h"

namespace tools {

namespace {
// Formats in UTC whatever the machine's time zone, so 0 gives "1970-01-01T00:00:00Z". That is 20
// characters and a terminator, well inside the buffer.
std::string UtcText(int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return buffer;
}

nlohmann::ordered_json SavedGameJson(const game::LocalServiceDb::SavedGame& saved) {
    nlohmann::ordered_json out{{"account", saved.accountId},
                               {"name", TextJson(saved.name)},
                               {"version", saved.version},
                               {"description", TextJson(saved.description)},
                               {"playedSeconds", saved.playedSeconds},
                               {"bytes", saved.bytes.size()}};
    // A package that does not decode costs only its own "package" entry: the fields above are
    // already in place and "unreadable" takes its position. Exceptions that are not a
    // std::runtime_error still leave the function and end the listing.
    try {
        out["package"] = ToJson(game::DeserializeStoredValue(saved.bytes));
    } catch (const std::runtime_error& error) {
        out["unreadable"] = error.what();
    }
    return out;
}
}  // namespace

nlohmann::ordered_json ServicesToJson(const std::filesystem::path& databaseFile) {
    // A private copy: an inspector never writes the file, nor rolls back a journal a killed game left.
    game::LocalServiceDb db(databaseFile, engine::StoreFile::Access::READ_ONLY);
    // Empty when nobody is signed in, so the comparison below tests it before reading the id.
    const auto signedIn = db.SignedIn();
    nlohmann::ordered_json out;
    out["database"] = databaseFile.string();
    out["accounts"] = nlohmann::ordered_json::array();
    out["achievements"] = nlohmann::ordered_json::array();
    for (const auto& account : db.Accounts()) {
        out["accounts"].push_back({{"id", account.id},
                                   {"name", TextJson(account.name)},
                                   {"displayName", TextJson(account.displayName)},
                                   {"signedIn", signedIn && signedIn->id == account.id}});
        for (const auto& [id, time] : db.Unlocked(account.id))
            out["achievements"].push_back({{"account", account.id},
                                           {"id", TextJson(id)},
                                           {"unlockedAt", time},
                                           {"unlockedAtUtc", UtcText(time)}});
    }
    out["savedGames"] = nlohmann::ordered_json::array();
    for (const auto& saved : db.SavedGames()) out["savedGames"].push_back(SavedGameJson(saved));
    out["leaderboards"] = nlohmann::ordered_json::array();
    for (const std::string& board : db.Leaderboards()) {
        nlohmann::ordered_json scores = nlohmann::ordered_json::array();
        const game::ScorePage page = game::RankScores(db.Scores(board), INT32_MAX, "");
        for (const auto& entry : page.scores)
            scores.push_back({{"rank", entry.rank}, {"player", entry.playerId}, {"score", entry.value}});
        out["leaderboards"].push_back({{"id", TextJson(board)}, {"scores", scores}});
    }
    return out;
}

}  // namespace tools
