/*
 * Keeps accounts, the current sign-in, saved games, scores and achievements in one SQLite database
 * opened through engine::StoreFile. Each query is a Statement that is prepared, bound, stepped and
 * finalized, and writes that depend on an earlier read run with it inside InTransaction. Callers
 * know an account by text such as "local-7" while the tables hold the number 7; IdOf and NumberOf
 * convert between the two. Failures to prepare or step a statement surface as runtime_error naming
 * the file, malformed ids and names as invalid_argument.
 */
#include "game/services/LocalServiceDb.h"

#include <sqlite3.h>

#include <stdexcept>

#include "engine/core/Utf8.h"
#include "game/scores/ScoreRules.h"

namespace game {

namespace {

// Built once, on the first call. Each entry gives a table, its required columns and the SQL that
// creates it; a new column belongs in both. IF NOT EXISTS leaves an existing table as it is, so a
// changed CREATE text alone does not alter files that already have the table. The primary keys
// carry rules used below: one session row, one saved game per account and name, one score per
// leaderboard and account.
const engine::StoreLayout& Layout() {
    // The columns each table must have are the ones the statements below use.
    static const engine::StoreLayout layout{
        "Services file",
        {{"accounts",
          {"id", "name", "display_name"},
          "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL "
          "UNIQUE, display_name TEXT NOT NULL)"},
         {"session",
          {"slot", "account_id"},
          "CREATE TABLE IF NOT EXISTS session (slot INTEGER PRIMARY KEY CHECK (slot = 1), account_id INTEGER "
          "REFERENCES accounts(id))"},
         {"saved_games",
          {"account_id", "name", "version", "bytes", "description", "played_seconds"},
          "CREATE TABLE IF NOT EXISTS saved_games (account_id INTEGER NOT NULL, name TEXT NOT NULL, version "
          "INTEGER NOT NULL, bytes BLOB NOT NULL, description TEXT NOT NULL, played_seconds REAL NOT NULL, "
          "PRIMARY KEY (account_id, name))"},
         {"scores",
          {"leaderboard", "account_id", "value"},
          "CREATE TABLE IF NOT EXISTS scores (leaderboard TEXT NOT NULL, account_id INTEGER NOT NULL, value "
          "INTEGER NOT NULL, PRIMARY KEY (leaderboard, account_id))"},
         {"achievements",
          {"account_id", "achievement", "unlocked_at"},
          "CREATE TABLE IF NOT EXISTS achievements (account_id INTEGER NOT NULL, achievement TEXT NOT NULL, "
          "unlocked_at INTEGER NOT NULL, PRIMARY KEY (account_id, achievement))"}}};
    return layout;
}

const std::string ID_PREFIX = "local-";

// "local-42" gives 42. rfind with position 0 looks only at the start, so it is a prefix test. An
// id without the prefix throws, and so does stoll when no number follows or it does not fit.
int64_t NumberOf(const std::string& accountId) {
    if (accountId.rfind(ID_PREFIX, 0) != 0)
        throw std::invalid_argument("not a local account id: " + accountId);
    return std::stoll(accountId.substr(ID_PREFIX.size()));
}
std::string IdOf(int64_t number) {
    return ID_PREFIX + std::to_string(number);
}

// "Services file <path>: ", so that every error names the file.
std::string Where(sqlite3* db) {
    const char* file = sqlite3_db_filename(db, "main");
    // SQLite gives a null or empty name for a database that has no file.
    return std::string("Services file ") + (file && *file ? file : ":memory:") + ": ";
}

// One prepared statement; values are bound, never spliced into the SQL.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        // When this throws, the destructor does not run; nothing leaks, because SQLite leaves
        // stmt_ null after a failed prepare.
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            throw std::runtime_error(Where(db) + sqlite3_errmsg(db) + " in " + sql);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1, result columns from 0. SQLITE_TRANSIENT makes SQLite copy the
    // value, so a temporary may be bound. The returned reference allows Bind and Step to be
    // chained on an unnamed Statement, which lives until the end of the full expression.
    Statement& Bind(int i, const std::string& s) {
        sqlite3_bind_text(stmt_, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int i, int64_t v) {
        sqlite3_bind_int64(stmt_, i, v);
        return *this;
    }
    Statement& Bind(int i, double v) {
        sqlite3_bind_double(stmt_, i, v);
        return *this;
    }
    Statement& Bind(int i, const std::vector<uint8_t>& b) {
        sqlite3_bind_blob(stmt_, i, b.data(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // True while there is a row to read, false when the statement has finished. Anything else
    // throws, a locked file or a broken constraint included. The column readers below are
    // meaningful only after a true.
    bool Step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throw std::runtime_error(Where(db_) + sqlite3_errmsg(db_));
    }
    int64_t Int(int col) { return sqlite3_column_int64(stmt_, col); }
    double Real(int col) { return sqlite3_column_double(stmt_, col); }
    std::string Text(int col) {
        const auto* p = sqlite3_column_text(stmt_, col);
        return p ? reinterpret_cast<const char*>(p) : "";
    }
    std::vector<uint8_t> Blob(int col) {
        // SQLite returns null for a NULL or zero-length blob, and both become an empty vector. The
        // bytes are copied because the pointer ends with the next step or the finalize.
        const auto* p = static_cast<const uint8_t*>(sqlite3_column_blob(stmt_, col));
        return p ? std::vector<uint8_t>(p, p + sqlite3_column_bytes(stmt_, col)) : std::vector<uint8_t>{};
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// BEGIN IMMEDIATE … COMMIT, rolled back when the body throws.
template <typename F>
auto InTransaction(sqlite3* db, F&& body) {
    // IMMEDIATE takes the write lock now, before the body reads. No other connection can then
    // write between the body's SELECT and the write that depends on it. SQLite does not nest
    // BEGIN, so a body must not call another method that uses InTransaction.
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(Where(db) + sqlite3_errmsg(db));
    try {
        // The body must return a value, since it is stored here; bodies with nothing to say return
        // 0. A normal return commits, even when the body decided to write nothing.
        auto result = body();
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(Where(db) + sqlite3_errmsg(db));
        return result;
    } catch (...) {
        // Also reached when COMMIT itself fails. The rollback's own result is ignored so that the
        // first error is the one passed on.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Expects a statement standing on a row whose columns are id, name and display_name, in that
// order; the SELECTs that feed it must keep to it.
LocalServiceDb::Account ReadAccount(Statement& s) {
    return {IdOf(s.Int(0)), s.Text(1), s.Text(2)};
}

// Replaces the whole row for this account and name, so the earlier bytes are gone. It checks no
// version: Commit does that first, in the same transaction.
void WriteSavedGame(sqlite3* db, int64_t account, const std::string& name, int64_t version,
                    const std::vector<uint8_t>& bytes, const std::string& description, double playedSeconds) {
    Statement(
        db,
        "INSERT OR REPLACE INTO saved_games (account_id, name, version, bytes, description, played_seconds) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .Bind(1, account)
        .Bind(2, name)
        .Bind(3, version)
        .Bind(4, bytes)
        .Bind(5, description)
        .Bind(6, playedSeconds)
        .Step();
}

}  // namespace

// file_ owns the connection and db_ only points to it, so db_ must not be closed separately or
// used after file_ is gone.
LocalServiceDb::LocalServiceDb(const std::filesystem::path& file, engine::StoreFile::Access access)
    : file_(std::make_unique<engine::StoreFile>(file, Layout(), access)), db_(file_->db()) {}

LocalServiceDb::LocalServiceDb() : file_(std::make_unique<engine::StoreFile>(Layout())), db_(file_->db()) {}

LocalServiceDb::~LocalServiceDb() = default;

const std::filesystem::path& LocalServiceDb::path() const {
    return file_->path();
}

LocalServiceDb::Account LocalServiceDb::EnsureAccount(const std::string& name) {
    // Stored text must read back as text: the tools and the leaderboards show it.
    if (!engine::IsValidUtf8(name))
        throw std::invalid_argument(Where(db_) + "an account name must be UTF-8 text; nothing was stored");
    return InTransaction(db_, [&] {
        // name is UNIQUE, so for a known name the insert is ignored and the account keeps its id
        // and display name. The SELECT then finds the row in both cases, which is why its Step
        // result needs no test. Calling this twice with "Ann" gives the same id.
        Statement(db_, "INSERT OR IGNORE INTO accounts (name, display_name) VALUES (?1, ?1)")
            .Bind(1, name)
            .Step();
        Statement s(db_, "SELECT id, name, display_name FROM accounts WHERE name = ?1");
        s.Bind(1, name).Step();
        return ReadAccount(s);
    });
}

std::vector<LocalServiceDb::Account> LocalServiceDb::Accounts() {
    Statement s(db_, "SELECT id, name, display_name FROM accounts ORDER BY id");
    std::vector<Account> out;
    while (s.Step()) out.push_back(ReadAccount(s));
    return out;
}

std::optional<LocalServiceDb::Account> LocalServiceDb::AccountById(const std::string& id) {
    // An id of another form is answered as unknown here, where NumberOf would throw; LoadUsers
    // simply skips it.
    if (id.rfind(ID_PREFIX, 0) != 0)
        return std::nullopt;
    Statement s(db_, "SELECT id, name, display_name FROM accounts WHERE id = ?1");
    if (!s.Bind(1, NumberOf(id)).Step())
        return std::nullopt;
    return ReadAccount(s);
}

// The inner join yields nobody both when the session table is empty and when its account no longer
// exists.
std::optional<LocalServiceDb::Account> LocalServiceDb::SignedIn() {
    Statement s(
        db_, "SELECT a.id, a.name, a.display_name FROM session JOIN accounts a ON a.id = session.account_id");
    if (!s.Step())
        return std::nullopt;
    return ReadAccount(s);
}

// Clearing and setting form one transaction: if the id is malformed or the insert fails, the
// earlier sign-in comes back. Without an id the table stays empty, which means signed out.
void LocalServiceDb::SetSignedIn(const std::optional<std::string>& accountId) {
    InTransaction(db_, [&] {
        Statement(db_, "DELETE FROM session").Step();
        if (accountId)
            Statement(db_, "INSERT INTO session (slot, account_id) VALUES (1, ?1)")
                .Bind(1, NumberOf(*accountId))
                .Step();
        return 0;
    });
}

LocalServiceDb::SavedGame LocalServiceDb::OpenSavedGame(const std::string& accountId,
                                                        const std::string& name) {
    SavedGame game;
    game.accountId = accountId;
    game.name = name;
    Statement current(db_,
                      "SELECT version, bytes, description, played_seconds FROM saved_games "
                      "WHERE account_id = ?1 AND name = ?2");
    // Without a row, the game keeps the initial values of SavedGame apart from the account and
    // name set above.
    if (current.Bind(1, NumberOf(accountId)).Bind(2, name).Step()) {
        game.version = current.Int(0);
        game.bytes = current.Blob(1);
        game.description = current.Text(2);
        game.playedSeconds = current.Real(3);
    }
    return game;
}

LocalServiceDb::CommitResult LocalServiceDb::Commit(const std::string& accountId, const std::string& name,
                                                    int64_t baseVersion, const std::vector<uint8_t>& bytes,
                                                    const std::string& description, double playedSeconds) {
    // Converted before the transaction, so a malformed id throws without taking the write lock.
    const int64_t account = NumberOf(accountId);
    return InTransaction(db_, [&] {
        Statement current(db_, "SELECT version FROM saved_games WHERE account_id = ?1 AND name = ?2");
        // A game with no row counts as version 0, so a first commit needs base 0 and stores
        // version 1. With version 4 stored, base 4 writes 5, while base 3 returns a conflict with
        // 4 and leaves the row untouched.
        const int64_t version = current.Bind(1, account).Bind(2, name).Step() ? current.Int(0) : 0;
        // Written over a version the writer never read, it would drop what that version added.
        if (version != baseVersion)
            return CommitResult{true, version};
        WriteSavedGame(db_, account, name, version + 1, bytes, description, playedSeconds);
        return CommitResult{false, version + 1};
    });
}

// The version goes with the row: the next commit under this name needs base 0 and begins again at
// 1.
bool LocalServiceDb::DeleteSavedGame(const std::string& accountId, const std::string& name) {
    Statement(db_, "DELETE FROM saved_games WHERE account_id = ?1 AND name = ?2")
        .Bind(1, NumberOf(accountId))
        .Bind(2, name)
        .Step();
    // Counts the rows of the DELETE just run, so it must be read before another write on this
    // connection.
    return sqlite3_changes(db_) > 0;
}

// Loads the games of all accounts, bytes included. The order follows the account number, not its
// text: local-2 comes before local-10. The columns are selected in the order in which the
// SavedGame is filled below.
std::vector<LocalServiceDb::SavedGame> LocalServiceDb::SavedGames() {
    Statement s(db_,
                "SELECT account_id, name, version, bytes, description, played_seconds FROM saved_games "
                "ORDER BY account_id, name");
    std::vector<SavedGame> out;
    while (s.Step()) out.push_back({IdOf(s.Int(0)), s.Text(1), s.Int(2), s.Blob(3), s.Text(4), s.Real(5)});
    return out;
}

// Keeps one score per account and leaderboard, the best so far. Returns false when the stored
// score stands; IsBetterScore alone decides what counts as better.
bool LocalServiceDb::SubmitScore(const std::string& leaderboardId, const std::string& accountId,
                                 int64_t score) {
    const int64_t account = NumberOf(accountId);
    return InTransaction(db_, [&] {
        Statement best(db_, "SELECT value FROM scores WHERE leaderboard = ?1 AND account_id = ?2");
        // Step must come first: it tells whether there is a row for Int(0) to read. Without one,
        // the && stops there and the first score is stored.
        if (best.Bind(1, leaderboardId).Bind(2, account).Step() && !scores::IsBetterScore(score, best.Int(0)))
            return false;
        Statement(db_, "INSERT OR REPLACE INTO scores (leaderboard, account_id, value) VALUES (?1, ?2, ?3)")
            .Bind(1, leaderboardId)
            .Bind(2, account)
            .Bind(3, score)
            .Step();
        return true;
    });
}

// The rows come in no promised order; LocalGameServices leaves the ranking to RankScores.
std::vector<std::pair<std::string, int64_t>> LocalServiceDb::Scores(const std::string& leaderboardId) {
    Statement s(db_, "SELECT account_id, value FROM scores WHERE leaderboard = ?1");
    s.Bind(1, leaderboardId);
    std::vector<std::pair<std::string, int64_t>> out;
    while (s.Step()) out.emplace_back(IdOf(s.Int(0)), s.Int(1));
    return out;
}

// Read from the scores themselves, so a leaderboard appears only once it has a score.
std::vector<std::string> LocalServiceDb::Leaderboards() {
    Statement s(db_, "SELECT DISTINCT leaderboard FROM scores ORDER BY leaderboard");
    std::vector<std::string> out;
    while (s.Step()) out.push_back(s.Text(0));
    return out;
}

// The first unlock wins: reported at 1000 and again at 2000, the achievement keeps 1000, because
// the second insert meets the primary key and is ignored.
void LocalServiceDb::Unlock(const std::string& accountId, const std::string& achievementId,
                            int64_t unixSeconds) {
    InTransaction(db_, [&] {
        Statement(
            db_,
            "INSERT OR IGNORE INTO achievements (account_id, achievement, unlocked_at) VALUES (?1, ?2, ?3)")
            .Bind(1, NumberOf(accountId))
            .Bind(2, achievementId)
            .Bind(3, unixSeconds)
            .Step();
        return 0;
    });
}

// Gives achievement id to unlock time, sorted by id through the map; empty when the account has
// none.
std::map<std::string, int64_t> LocalServiceDb::Unlocked(const std::string& accountId) {
    Statement s(db_, "SELECT achievement, unlocked_at FROM achievements WHERE account_id = ?1");
    s.Bind(1, NumberOf(accountId));
    std::map<std::string, int64_t> out;
    while (s.Step()) out[s.Text(0)] = s.Int(1);
    return out;
}

}  // namespace game
