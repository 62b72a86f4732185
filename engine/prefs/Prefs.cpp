#include "engine/prefs/Prefs.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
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
    if (store.db) msg += std::string(" (") + sqlite3_errmsg(store.db) + ")";
    throw std::runtime_error(msg);
}

sqlite3* Db() {
    if (!store.db) throw std::logic_error("Preference store is not open: call Prefs::Open first");
    return store.db;
}

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(const char* sql) {
        if (sqlite3_prepare_v2(Db(), sql, -1, &stmt, nullptr) != SQLITE_OK) Fail(std::string("prepare ") + sql);
    }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    void BindText(int i, const std::string& s) {
        sqlite3_bind_text(stmt, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    bool Step() {
        int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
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

// Opens the file and checks it is a preference database; returns false when it is not one.
bool TryOpen(const std::filesystem::path& file, std::string& why) {
    if (sqlite3_open_v2(file.c_str(), &store.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        why = store.db ? sqlite3_errmsg(store.db) : "cannot open";
        sqlite3_close(store.db);
        store.db = nullptr;
        return false;
    }
    // FULL: a Set returns only after its commit reached the disk.
    const char* setup =
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);";
    char* err = nullptr;
    bool ok = sqlite3_exec(store.db, setup, nullptr, nullptr, &err) == SQLITE_OK;
    if (ok) {
        sqlite3_free(err);
        err = nullptr;
        // quick_check reads every page: a damaged file is caught here, not at a later Get.
        std::string result;
        auto cb = [](void* out, int, char** vals, char**) {
            *static_cast<std::string*>(out) = vals[0] ? vals[0] : "";
            return 0;
        };
        ok = sqlite3_exec(store.db, "PRAGMA quick_check;", cb, &result, &err) == SQLITE_OK && result == "ok";
        if (ok) {
            // The table must have our columns, or this is someone else's database.
            ok = sqlite3_exec(store.db, "SELECT key, kind, value FROM prefs LIMIT 0;", nullptr, nullptr, &err) ==
                 SQLITE_OK;
        } else if (err == nullptr) {
            why = "integrity check: " + result;
        }
    }
    if (!ok) {
        if (err) why = err;
        sqlite3_free(err);
        sqlite3_close(store.db);
        store.db = nullptr;
    }
    return ok;
}

void SetValue(const std::string& key, int kind, auto bindValue) {
    Statement s("INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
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
    std::filesystem::path base;
    if (xdg && *xdg) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home && *home ? home : ".") / ".local" / "share";
    }
    return base / "quadview" / "prefs.sqlite";
}

void Prefs::Open(const std::filesystem::path& file) {
    Close();
    store.path = file;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::string why;
    if (TryOpen(file, why)) return;
    if (!std::filesystem::exists(file)) Fail("cannot create: " + why);
    // Keep the unreadable file for the player or a developer to recover; never write over it.
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    std::filesystem::path aside = file;
    aside += ".unreadable-" + std::to_string(stamp);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) Fail("unreadable (" + why + ") and cannot be moved aside: " + ec.message());
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::filesystem::path side = file;
        side += suffix;
        std::filesystem::path sideAside = aside;
        sideAside += suffix;
        if (std::filesystem::exists(side)) std::filesystem::rename(side, sideAside, ec);
    }
    Log("Preference file " + file.string() + " is unreadable (" + why + "); kept it as " + aside.string() +
        " and started a new one");
    if (!TryOpen(file, why)) Fail("cannot create: " + why);
}

void Prefs::Close() {
    if (store.db) sqlite3_close(store.db);
    store.db = nullptr;
}

bool Prefs::IsOpen() { return store.db != nullptr; }

const std::filesystem::path& Prefs::Path() { return store.path; }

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

void Prefs::DeleteAll() { Exec("DELETE FROM prefs;"); }

std::vector<Prefs::Entry> Prefs::All() {
    Statement s("SELECT key, kind, value FROM prefs ORDER BY key;");
    std::vector<Entry> out;
    while (s.Step()) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 0));
        switch (sqlite3_column_int(s.stmt, 1)) {
            case KIND_INT: out.push_back({key, sqlite3_column_int(s.stmt, 2)}); break;
            case KIND_FLOAT: out.push_back({key, static_cast<float>(sqlite3_column_double(s.stmt, 2))}); break;
            default: {
                auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 2));
                out.push_back({key, std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s.stmt, 2)))});
            }
        }
    }
    return out;
}

}  // namespace engine
