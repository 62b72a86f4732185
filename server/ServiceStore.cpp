/*
 * Maps each service operation to named prepared statements run on the caller's connection, and
 * turns the rows into plain structs. Columns are read by position, so a SELECT or RETURNING list
 * and the reads below it must change together. Where two requests may race, the decision is left
 * to the database through ON CONFLICT or a version test in the WHERE clause, and the number of
 * returned rows tells which way it went. Times are set and compared by the database's clock and
 * come back as Unix seconds.
 */
#include "server/ServiceStore.h"

namespace server::store {

namespace {

std::string Number(int64_t v) {
    return std::to_string(v);
}

std::string Real(double v) {
    char text[64];
    // 17 significant digits are enough to read back exactly the same double; 0.1 is sent as
    // 0.10000000000000001.
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// A text[] parameter: each element quoted, with '"' and '\' escaped.
std::string TextArray(const std::vector<std::string>& items) {
    // The items a and b"c become {"a","b\"c"}. The quotes also keep commas, braces and the word
    // NULL as plain text, and an empty list gives {}, which matches no row.
    std::string out = "{";
    for (size_t i = 0; i < items.size(); ++i) {
        if (i)
            out += ',';
        out += '"';
        for (char c : items[i]) {
            if (c == '"' || c == '\\')
                out += '\\';
            out += c;
        }
        out += '"';
    }
    return out + "}";
}

SavedGame ReadSavedGameRow(const PgResult& r, const std::string& name) {
    SavedGame game;
    game.name = name;
    // No row leaves version 0, the very number CommitSavedGame expects as the base of a first
    // write.
    if (r.Rows() == 0)
        return game;
    game.version = r.Int(0, 0);
    game.bytes = r.Bytes(0, 1);
    game.description = r.Text(0, 2);
    game.playedSeconds = r.Real(0, 3);
    game.updatedAt = r.Int(0, 4);
    return game;
}

}  // namespace

std::optional<Account> CreateAccount(PgConnection& db, const std::string& displayName,
                                     const std::string& playerId, const std::string& passwordHash) {
    // The conflict clause names display_name only: a taken name gives no row, while a clash on
    // another unique column still fails the statement and throws.
    PgResult r = db.Run("create_account",
                        "INSERT INTO accounts (player_id, display_name, password_hash) VALUES ($1, $2, $3) "
                        "ON CONFLICT (display_name) DO NOTHING RETURNING id",
                        {playerId, displayName, passwordHash});
    if (r.Rows() == 0)
        return std::nullopt;
    // The hash is left out of the returned account, so it travels no further than the INSERT.
    return Account{r.Int(0, 0), playerId, displayName, ""};
}

std::optional<Account> FindAccount(PgConnection& db, const std::string& displayName) {
    PgResult r =
        db.Run("find_account",
               "SELECT id, player_id, display_name, password_hash FROM accounts WHERE display_name = $1",
               {displayName});
    if (r.Rows() == 0)
        return std::nullopt;
    return Account{r.Int(0, 0), r.Text(0, 1), r.Text(0, 2), r.Text(0, 3)};
}

int64_t CreateSession(PgConnection& db, int64_t accountId, const std::vector<uint8_t>& tokenHash,
                      int64_t lifetimeSeconds) {
    // Both statements share a transaction, so a failed insert also brings the expired rows back.
    // now() is the transaction's start time, the same for the delete and for the new expiry.
    return InTransaction(db, [&] {
        db.Run("drop_expired_sessions", "DELETE FROM sessions WHERE account_id = $1 AND expires_at <= now()",
               {Number(accountId)});
        PgResult r = db.Run("create_session",
                            "INSERT INTO sessions (token_hash, account_id, expires_at) "
                            "VALUES ($1, $2, now() + make_interval(secs => $3)) "
                            "RETURNING extract(epoch FROM expires_at)::bigint",
                            {ByteaParam(tokenHash), Number(accountId), Number(lifetimeSeconds)});
        return r.Int(0, 0);
    });
}

std::optional<Session> FindSession(PgConnection& db, const std::vector<uint8_t>& tokenHash) {
    // Expired rows may still be in the table, because they are deleted only when their account
    // opens another session. The test on expires_at is therefore what ends a session, and it is
    // the exact opposite of the one in CreateSession.
    PgResult r = db.Run("find_session",
                        "SELECT a.id, a.player_id, a.display_name, extract(epoch FROM s.expires_at)::bigint "
                        "FROM sessions s JOIN accounts a ON a.id = s.account_id "
                        "WHERE s.token_hash = $1 AND s.expires_at > now()",
                        {ByteaParam(tokenHash)});
    if (r.Rows() == 0)
        return std::nullopt;
    return Session{{r.Int(0, 0), r.Text(0, 1), r.Text(0, 2), ""}, r.Int(0, 3)};
}

void DeleteSession(PgConnection& db, const std::vector<uint8_t>& tokenHash) {
    // An unknown hash deletes nothing and is no error, so signing out twice does no harm.
    db.Run("delete_session", "DELETE FROM sessions WHERE token_hash = $1", {ByteaParam(tokenHash)});
}

SavedGame ReadSavedGame(PgConnection& db, int64_t accountId, const std::string& name) {
    PgResult r = db.Run("read_saved_game",
                        "SELECT version, bytes, description, played_seconds, "
                        "extract(epoch FROM updated_at)::bigint FROM saved_games "
                        "WHERE account_id = $1 AND name = $2",
                        {Number(accountId), name});
    return ReadSavedGameRow(r, name);
}

std::variant<int64_t, Stale> CommitSavedGame(PgConnection& db, int64_t accountId, const std::string& name,
                                             int64_t baseVersion, const std::vector<uint8_t>& bytes,
                                             const std::string& description, double playedSeconds) {
    // One statement either way: the version test and the write cannot be split by another commit.
    PgResult r = baseVersion == 0
                     ? db.Run("commit_first_saved_game",
                              "INSERT INTO saved_games (account_id, name, version, bytes, description, "
                              "played_seconds) VALUES ($1, $2, 1, $3, $4, $5) "
                              "ON CONFLICT (account_id, name) DO NOTHING RETURNING version",
                              {Number(accountId), name, ByteaParam(bytes), description, Real(playedSeconds)})
                     : db.Run("commit_saved_game",
                              "UPDATE saved_games SET version = version + 1, bytes = $4, description = $5, "
                              "played_seconds = $6, updated_at = now() "
                              "WHERE account_id = $1 AND name = $2 AND version = $3 RETURNING version",
                              {Number(accountId), name, Number(baseVersion), ByteaParam(bytes), description,
                               Real(playedSeconds)});
    // With base 3 the row goes to version 4 only if it still holds 3. When two requests both carry
    // base 3, the second finds 4, matches no row and gets Stale.
    if (r.Rows() == 1)
        return r.Int(0, 0);
    // This is a second statement, so it may show a version newer than the one that beat this
    // write. If a nonzero base met no row at all, the result is a game with version 0.
    return Stale{ReadSavedGame(db, accountId, name)};
}

int64_t PostScore(PgConnection& db, const std::string& leaderboard, const Account& account, int64_t value) {
    // Lower is better: with a best of 120, posting 100 stores 100 and a new time, while 130
    // changes neither and returns 120. An equal score keeps its earlier time. DO UPDATE yields a
    // row in both cases, so reading row 0 below needs no test.
    PgResult r =
        db.Run("post_score",
               "INSERT INTO scores (leaderboard, account_id, player_id, value) VALUES ($1, $2, $3, $4) "
               "ON CONFLICT (leaderboard, account_id) DO UPDATE SET "
               "value = least(scores.value, excluded.value), "
               "posted_at = CASE WHEN excluded.value < scores.value THEN now() "
               "ELSE scores.posted_at END "
               "RETURNING value",
               {leaderboard, Number(account.id), account.playerId, Number(value)});
    return r.Int(0, 0);
}

std::vector<RankedEntry> TopScores(PgConnection& db, const std::string& leaderboard, int limit) {
    // rank() over the index's order streams: the first rows are ranked without reading the rest.
    PgResult r =
        db.Run("top_scores",
               "SELECT player_id, value, rank() OVER (ORDER BY value) FROM scores WHERE leaderboard = $1 "
               "ORDER BY value, player_id LIMIT $2",
               {leaderboard, Number(limit)});
    std::vector<RankedEntry> rows;
    // The rank orders by value alone; player_id only fixes the order among equals, so a limit that
    // cuts through a tie cuts at the same place each time.
    for (int i = 0; i < r.Rows(); ++i) rows.push_back({r.Int(i, 2), r.Text(i, 0), r.Int(i, 1)});
    return rows;
}

std::optional<RankedEntry> PlayerEntry(PgConnection& db, const std::string& leaderboard, int64_t accountId) {
    // Counts strictly smaller values so that the rank agrees with rank() in TopScores: among 90,
    // 90 and 120 the last has two below it and gets 3.
    PgResult r = db.Run("player_entry",
                        "SELECT s.player_id, s.value, 1 + (SELECT count(*) FROM scores b "
                        "WHERE b.leaderboard = s.leaderboard AND b.value < s.value) "
                        "FROM scores s WHERE s.leaderboard = $1 AND s.account_id = $2",
                        {leaderboard, Number(accountId)});
    if (r.Rows() == 0)
        return std::nullopt;
    return RankedEntry{r.Int(0, 2), r.Text(0, 0), r.Int(0, 1)};
}

std::vector<std::pair<std::string, std::string>> Profiles(PgConnection& db,
                                                          const std::vector<std::string>& playerIds) {
    // array_position keeps the order of the request. A repeated id gives one row, at its first
    // place, and an unknown id gives none, so callers must match by id and not by index.
    PgResult r = db.Run("profiles",
                        "SELECT player_id, display_name FROM accounts WHERE player_id = ANY ($1::text[]) "
                        "ORDER BY array_position($1::text[], player_id)",
                        {TextArray(playerIds)});
    std::vector<std::pair<std::string, std::string>> out;
    for (int i = 0; i < r.Rows(); ++i) out.emplace_back(r.Text(i, 0), r.Text(i, 1));
    return out;
}

std::pair<int64_t, bool> Unlock(PgConnection& db, int64_t accountId, const std::string& achievement) {
    // Inserting first, instead of looking first, lets just one of two simultaneous unlocks be told
    // it is new. The other gets no row back and reads the stored time below.
    PgResult inserted = db.Run("unlock",
                               "INSERT INTO achievements (account_id, achievement) VALUES ($1, $2) "
                               "ON CONFLICT (account_id, achievement) DO NOTHING "
                               "RETURNING extract(epoch FROM unlocked_at)::bigint",
                               {Number(accountId), achievement});
    if (inserted.Rows() == 1)
        return {inserted.Int(0, 0), true};
    PgResult kept = db.Run("unlocked_at",
                           "SELECT extract(epoch FROM unlocked_at)::bigint FROM achievements "
                           "WHERE account_id = $1 AND achievement = $2",
                           {Number(accountId), achievement});
    return {kept.Int(0, 0), false};
}

std::map<std::string, int64_t> Achievements(PgConnection& db, int64_t accountId) {
    PgResult r = db.Run("achievements",
                        "SELECT achievement, extract(epoch FROM unlocked_at)::bigint FROM achievements "
                        "WHERE account_id = $1",
                        {Number(accountId)});
    std::map<std::string, int64_t> out;
    // The map sorts by achievement name, so the query needs no ORDER BY. An account without
    // unlocks gives an empty map.
    for (int i = 0; i < r.Rows(); ++i) out[r.Text(i, 0)] = r.Int(i, 1);
    return out;
}

}  // namespace server::store
