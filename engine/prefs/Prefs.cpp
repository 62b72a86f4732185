#include "engine/prefs/Prefs.h"

#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

namespace {

enum Kind { KIND_INT = 0, KIND_FLOAT = 1, KIND_STRING = 2 };

struct Store {
    sqlite3* db = nullptr;
    std::filesystem::path path;
};
Store store;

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

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(const char* sql) {
        if (sqlite3_prepare_v2(Db(), sql, -1, &stmt, nullptr) != SQLITE_OK)
            Fail(std::string("prepare ") + sql);
    }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    void BindText(int i, const std::string& s) {
        sqlite3_bind_text(stmt, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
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
        std::string what = err ? err : "unknown error";
        sqlite3_free(err);
        Fail(std::string(sql) + ": " + what);
    }
}

// How long a Get or Set waits for another program (a second game, an inspector, a shell) to let go of
// the file before it gives up.
constexpr int BUSY_WAIT_MS = 5000;

// What opening a file found. Only DAMAGED may be set aside: a busy or foreign file is someone's data.
enum class Verdict { OK, BUSY, DAMAGED, FOREIGN, OTHER };

Verdict FromCode(int rc) {
    switch (rc & 0xff) {
        case SQLITE_OK:
            return Verdict::OK;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Verdict::BUSY;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return Verdict::DAMAGED;
        default:
            return Verdict::OTHER;
    }
}

// Runs sql, handing the first column of each row to `row`.
Verdict Query(const char* sql, std::string& why, std::function<void(const char*)> row = nullptr) {
    auto cb = [](void* fn, int, char** vals, char**) {
        auto& f = *static_cast<std::function<void(const char*)>*>(fn);
        if (f)
            f(vals[0] ? vals[0] : "");
        return 0;
    };
    char* err = nullptr;
    int rc = sqlite3_exec(store.db, sql, cb, &row, &err);
    if (rc != SQLITE_OK)
        why = err ? err : sqlite3_errstr(rc);
    sqlite3_free(err);
    return FromCode(rc);
}

// Opens the file and checks it is a preference database; on anything but OK the store is closed again.
Verdict TryOpen(const std::filesystem::path& file, bool readOnly, std::string& why) {
    int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int rc = sqlite3_open_v2(file.c_str(), &store.db, flags, nullptr);
    Verdict verdict = FromCode(rc);
    if (rc != SQLITE_OK)
        why = store.db ? sqlite3_errmsg(store.db) : "cannot open";
    if (verdict == Verdict::OK) {
        sqlite3_busy_timeout(store.db, BUSY_WAIT_MS);
        // FULL: a Set returns only after its commit reached the disk.
        if (!readOnly)
            verdict = Query("PRAGMA synchronous=FULL;", why);
    }
    if (verdict == Verdict::OK) {
        // quick_check reads every page: a damaged file is caught here, not at a later Get.
        std::string result;
        verdict = Query("PRAGMA quick_check;", why, [&](const char* v) { result = v; });
        if (verdict == Verdict::OK && result != "ok") {
            verdict = Verdict::DAMAGED;
            why = "integrity check: " + result;
        }
    }
    if (verdict == Verdict::OK) {
        int tables = 0;
        bool ours = false;
        verdict = Query("SELECT name FROM sqlite_schema WHERE type = 'table';", why, [&](const char* name) {
            ++tables;
            ours = ours || std::string(name) == "prefs";
        });
        if (verdict == Verdict::OK && !ours && (tables > 0 || readOnly)) {
            verdict = Verdict::FOREIGN;
            why = tables > 0 ? "its tables hold no preferences" : "it holds no preferences";
        } else if (verdict == Verdict::OK) {
            // A new file's tables in one commit: each commit waits for the disk several times.
            // Deferred, so a file that has them takes no write lock.
            if (!readOnly)
                verdict = Query("BEGIN;", why);
            if (verdict == Verdict::OK)
                verdict = Query(
                    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT "
                    "NULL, value);",
                    why);
            // The table must have our columns, or this is someone else's database.
            if (verdict == Verdict::OK &&
                Query("SELECT key, kind, value FROM prefs LIMIT 0;", why) != Verdict::OK)
                verdict = Verdict::FOREIGN;
        }
        if (verdict == Verdict::OK && !readOnly)
            verdict = Query(
                "CREATE TABLE IF NOT EXISTS told_kept_aside (path TEXT PRIMARY KEY NOT NULL); COMMIT;", why);
    }
    if (verdict != Verdict::OK) {
        sqlite3_close(store.db);
        store.db = nullptr;
    }
    return verdict;
}

// Moves the damaged file to a name no other file has, so two set-asides in one second keep both.
std::filesystem::path SetAside(const std::filesystem::path& file, const std::string& why) {
    auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::filesystem::path aside;
    for (int n = 1;; ++n) {
        aside = file;
        aside += ".unreadable-" + std::to_string(stamp) + (n == 1 ? "" : "-" + std::to_string(n));
        // link fails when the name is taken: claiming it is atomic, even against another process.
        if (::link(file.c_str(), aside.c_str()) == 0)
            break;
        if (errno == EEXIST)
            continue;
        // A filesystem without hard links: a rename to a name checked to be free.
        if (std::filesystem::exists(aside))
            continue;
        std::error_code ec;
        std::filesystem::rename(file, aside, ec);
        if (ec)
            Fail("unreadable (" + why + ") and cannot be moved aside: " + ec.message());
        break;
    }
    std::error_code ec;
    if (std::filesystem::exists(file))
        std::filesystem::remove(file, ec);
    if (ec)
        Fail("unreadable (" + why + "), kept as " + aside.string() +
             " but cannot be removed: " + ec.message());
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::filesystem::path side = file;
        side += suffix;
        std::filesystem::path sideAside = aside;
        sideAside += suffix;
        if (std::filesystem::exists(side))
            std::filesystem::rename(side, sideAside, ec);
    }
    return aside;
}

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
    return s.Step() ? read(s.stmt) : defaultValue;
}

}  // namespace

std::filesystem::path Prefs::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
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
    store.path = file;
    if (file.empty())
        Fail("no file named");
    if (std::filesystem::is_directory(file))
        Fail("is a directory, not a preference file");
    const bool readOnly = access == Access::READ_ONLY;
    if (readOnly && !std::filesystem::exists(file))
        Fail("no such file");
    if (!readOnly && file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    std::string why;
    switch (TryOpen(file, readOnly, why)) {
        case Verdict::OK:
            return;
        case Verdict::BUSY:
            Fail("is in use by another program and stayed locked for " + std::to_string(BUSY_WAIT_MS / 1000) +
                 " s (" + why + "); close the other program and start again");
        case Verdict::FOREIGN:
            Fail("is another program's database (" + why + "); left untouched");
        case Verdict::OTHER:
            Fail(std::filesystem::exists(file) ? "cannot be opened: " + why : "cannot create: " + why);
        case Verdict::DAMAGED:
            break;
    }
    if (readOnly)
        Fail("is damaged (" + why + ")");
    // Keep the damaged file for the player or a developer to recover; never write over it.
    const std::filesystem::path aside = SetAside(file, why);
    Log("Preference file " + file.string() + " is unreadable (" + why + "); kept it as " + aside.string() +
        " and started a new one");
    if (TryOpen(file, false, why) != Verdict::OK)
        Fail("cannot create: " + why);
}

std::vector<std::filesystem::path> Prefs::TakeKeptAside() {
    // The files on disk are the record: a note kept in a store that was itself damaged would be lost.
    const std::string prefix = store.path.filename().string() + ".unreadable-";
    const std::filesystem::path dir = store.path.has_parent_path() ? store.path.parent_path() : ".";
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0)
            continue;
        if (name.ends_with("-journal") || name.ends_with("-wal") || name.ends_with("-shm"))
            continue;
        found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    std::vector<std::filesystem::path> untold;
    for (const auto& path : found) {
        Statement told("INSERT OR IGNORE INTO told_kept_aside (path) VALUES (?1);");
        told.BindText(1, path.string());
        told.Step();
        if (sqlite3_changes(Db()) > 0)
            untold.push_back(path);
    }
    return untold;
}

void Prefs::Close() {
    if (store.db)
        sqlite3_close(store.db);
    store.db = nullptr;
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
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
    });
}

void Prefs::SetInt(const std::string& key, int value) {
    SetValue(key, KIND_INT, [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
}

void Prefs::SetFloat(const std::string& key, float value) {
    SetValue(key, KIND_FLOAT, [value](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); });
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    SetValue(key, KIND_STRING, [&value](sqlite3_stmt* s) {
        sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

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
