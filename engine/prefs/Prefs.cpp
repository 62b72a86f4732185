/*
 * Keeps typed settings as rows of one SQLite table, reached through a single connection that the
 * whole program shares. Open hands the file to StoreFile, which checks it and owns the connection;
 * a query made before that, or after Close, throws std::logic_error. Each read or write prepares
 * its own short-lived statement, and SQLite failures end in an exception carrying the store's
 * path. Outside WriteTransaction every write is its own commit; inside it, all of them share the
 * outer transaction.
 */
#include "engine/prefs/Prefs.h"

#include <sqlite3.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace engine {

namespace {

// These numbers are stored in the kind column, so changing one would make existing rows read as
// another kind.
enum Kind { KIND_INT = 0, KIND_FLOAT = 1, KIND_STRING = 2 };

// db is borrowed from file and is valid only as long as that object lives, so the two are set and
// cleared together.
struct Store {
    std::unique_ptr<StoreFile> file;
    sqlite3* db = nullptr;
    std::filesystem::path path;
    int transactionDepth = 0;
};
Store store;

// Reads the connection's last error, so call it before anything else uses the connection.
[[noreturn]] void Fail(const std::string& what) {
    std::string msg = "Preference store " + store.path.string() + ": " + what;
    if (store.db)
        msg += std::string(" (") + sqlite3_errmsg(store.db) + ")";
    throw std::runtime_error(msg);
}

sqlite3* Db() {
    if (!store.db)
        throw std::logic_error("Preference store is not open: call Prefs::Open first");
    return store.db;
}

// One prepared statement, finalized on leaving scope. When preparing fails the destructor does not
// run, but SQLite has then left stmt null, so nothing leaks.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(const char* sql) {
        if (sqlite3_prepare_v2(Db(), sql, -1, &stmt, nullptr) != SQLITE_OK)
            Fail(std::string("prepare ") + sql);
    }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the bytes, so the string may go
    // away before Step.
    void BindText(int i, const std::string& s) {
        sqlite3_bind_text(stmt, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    // True means a row is ready to read, false that the statement has finished; a successful
    // INSERT or DELETE therefore returns false.
    bool Step() {
        int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        Fail("step");
    }
};

void Exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(Db(), sql, nullptr, nullptr, &err) != SQLITE_OK) {
        // Copied before the free below, which releases the text err points to.
        std::string what = err ? err : "unknown error";
        sqlite3_free(err);
        Fail(std::string(sql) + ": " + what);
    }
}

// The value column has no declared type, so each value keeps the type it was bound with. The last
// `true` marks told_kept_aside as added later: a file with only prefs gets that table created,
// while one with only told_kept_aside is refused as another version's.
const StoreLayout& Layout() {
    static const StoreLayout layout{
        "Preference file",
        {{"prefs",
          {"key", "kind", "value"},
          "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"},
         {"told_kept_aside",
          {"path"},
          "CREATE TABLE IF NOT EXISTS told_kept_aside (path TEXT PRIMARY KEY NOT NULL)",
          true}}};
    return layout;
}

// bindValue must fill parameter 3. A key keeps a single row whatever its kind: SetInt("a", 1) and
// then SetFloat("a", 0.5f) leave one row, of kind 1.
void SetValue(const std::string& key, int kind, auto bindValue) {
    Statement s(
        "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value;");
    s.BindText(1, key);
    sqlite3_bind_int(s.stmt, 2, kind);
    bindValue(s.stmt);
    s.Step();
}

// Runs fn on the value column when the key holds a value of that kind.
template <typename T>
T GetValue(const std::string& key, int kind, T defaultValue, auto read) {
    Statement s("SELECT value FROM prefs WHERE key = ?1 AND kind = ?2;");
    s.BindText(1, key);
    sqlite3_bind_int(s.stmt, 2, kind);
    // The value is read while the statement is alive, since text columns point into its memory.
    return s.Step() ? read(s.stmt) : defaultValue;
}

}  // namespace

std::filesystem::path Prefs::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset, here and for HOME.
    if (xdg && *xdg)
        return std::filesystem::path(xdg) / "quadview" / "prefs.sqlite";
    const char* home = std::getenv("HOME");
    // Never the current folder: a game started from elsewhere would lose its progress.
    if (!home || !*home)
        throw std::runtime_error(
            "neither XDG_DATA_HOME nor HOME is set, so there is no folder to keep the preferences in: set "
            "one of them");
    return std::filesystem::path(home) / ".local" / "share" / "quadview" / "prefs.sqlite";
}

void Prefs::Open(const std::filesystem::path& file, Access access) {
    Close();
    // Set before opening, so Path() names this file even when StoreFile refuses it.
    store.path = file;
    store.file = std::make_unique<StoreFile>(file, Layout(), access);
    store.db = store.file->db();
}

std::vector<std::filesystem::path> Prefs::TakeKeptAside(const std::filesystem::path& storeFile) {
    // The files on disk are the record: a note kept in a store that was itself damaged would be lost.
    std::vector<std::filesystem::path> untold;
    for (const auto& path : StoreFile::KeptAside(storeFile)) {
        Statement told("INSERT OR IGNORE INTO told_kept_aside (path) VALUES (?1);");
        told.BindText(1, path.string());
        told.Step();
        // An ignored insert changes 0 rows and a new one 1, so a path is returned only the first
        // time it is recorded.
        if (sqlite3_changes(Db()) > 0)
            untold.push_back(path);
    }
    return untold;
}

void Prefs::WriteTransaction(const std::function<void()>& change) {
    // SQLite refuses a BEGIN inside a transaction, so a nested change just runs. If it throws, the
    // rollback happens only once the exception leaves the outermost change.
    if (store.transactionDepth > 0) {
        change();
        return;
    }
    // IMMEDIATE: the write lock is taken before the first read, so no other program writes between.
    Exec("BEGIN IMMEDIATE;");
    // Raised only after BEGIN succeeded, so a failed BEGIN leaves the depth at 0.
    ++store.transactionDepth;
    try {
        change();
    } catch (...) {
        --store.transactionDepth;
        // Not through Exec, which would throw on a failed rollback and hide the original
        // exception.
        sqlite3_exec(Db(), "ROLLBACK;", nullptr, nullptr, nullptr);
        throw;
    }
    --store.transactionDepth;
    Exec("COMMIT;");
}

// Destroying the StoreFile closes the connection. The path stays, so Path() still names the last
// store; closing twice does no harm.
void Prefs::Close() {
    store.file.reset();
    store.db = nullptr;
    store.transactionDepth = 0;
}

bool Prefs::IsOpen() {
    return store.db != nullptr;
}

const std::filesystem::path& Prefs::Path() {
    return store.path;
}

int Prefs::GetInt(const std::string& key, int defaultValue) {
    return GetValue(key, KIND_INT, defaultValue, [](sqlite3_stmt* s) { return sqlite3_column_int(s, 0); });
}

float Prefs::GetFloat(const std::string& key, float defaultValue) {
    return GetValue(key, KIND_FLOAT, defaultValue,
                    [](sqlite3_stmt* s) { return static_cast<float>(sqlite3_column_double(s, 0)); });
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    return GetValue(key, KIND_STRING, defaultValue, [](sqlite3_stmt* s) {
        // A NULL value gives a null pointer and 0 bytes, hence an empty string. Taking the length
        // from SQLite keeps any zero bytes inside the text.
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
    });
}

void Prefs::SetInt(const std::string& key, int value) {
    SetValue(key, KIND_INT, [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
}

void Prefs::SetFloat(const std::string& key, float value) {
    // The float widens to a double and narrows back on reading without loss.
    SetValue(key, KIND_FLOAT, [value](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); });
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    SetValue(key, KIND_STRING, [&value](sqlite3_stmt* s) {
        sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

// Ignores the kind: for a key holding a string this is true, though GetInt returns its default.
bool Prefs::HasKey(const std::string& key) {
    Statement s("SELECT 1 FROM prefs WHERE key = ?1;");
    s.BindText(1, key);
    return s.Step();
}

void Prefs::DeleteKey(const std::string& key) {
    Statement s("DELETE FROM prefs WHERE key = ?1;");
    s.BindText(1, key);
    s.Step();
}

// Leaves told_kept_aside alone, so copies already reported are not reported again.
void Prefs::DeleteAll() {
    Exec("DELETE FROM prefs;");
}

std::vector<Prefs::Entry> Prefs::All() {
    Statement s("SELECT key, kind, value FROM prefs ORDER BY key;");
    std::vector<Entry> out;
    while (s.Step()) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 0));
        switch (sqlite3_column_int(s.stmt, 1)) {
            case KIND_INT:
                out.push_back({key, sqlite3_column_int(s.stmt, 2)});
                break;
            case KIND_FLOAT:
                out.push_back({key, static_cast<float>(sqlite3_column_double(s.stmt, 2))});
                break;
            // Any kind other than int or float is read as text.
            default: {
                auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 2));
                out.push_back({key, std::string(text ? text : "",
                                                static_cast<size_t>(sqlite3_column_bytes(s.stmt, 2)))});
            }
        }
    }
    return out;
}

}  // namespace engine
