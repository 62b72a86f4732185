#include "engine/prefs/StoreFile.h"

#include <sqlite3.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <set>
#include <thread>

#include "engine/core/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// What opening a file found. Only DAMAGED may be set aside: the others are someone's data.
enum class Verdict { OK, BUSY, DAMAGED, FOREIGN, EMPTY, OTHER_VERSION, READ_ONLY_FILE, OTHER };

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

// Runs sql, handing the first column of each row to `row`; on failure `why` says what went wrong.
Verdict Query(sqlite3* db, const std::string& sql, std::string& why,
              std::function<void(const char*)> row = nullptr) {
    auto cb = [](void* fn, int, char** vals, char**) {
        auto& f = *static_cast<std::function<void(const char*)>*>(fn);
        if (f)
            f(vals[0] ? vals[0] : "");
        return 0;
    };
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), cb, &row, &err);
    if (rc != SQLITE_OK)
        why = err ? err : sqlite3_errstr(rc);
    sqlite3_free(err);
    return FromCode(rc);
}

std::string Joined(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : ", ") + w;
    return out;
}

// Whether the layout's tables are there, creating those a file from before a table was added lacks,
// and every table of an empty file when `mayBegin`. Anything else is someone else's or another
// version's file.
Verdict CheckTables(sqlite3* db, const StoreLayout& layout, bool mayBegin, std::string& why) {
    std::set<std::string> present;
    Verdict verdict = Query(db, "SELECT name FROM sqlite_schema WHERE type = 'table';", why,
                            [&](const char* name) { present.insert(name); });
    if (verdict != Verdict::OK)
        return verdict;
    const bool ours = std::any_of(layout.tables.begin(), layout.tables.end(),
                                  [&](const StoreLayout::Table& t) { return present.count(t.name) > 0; });
    if (!ours && !present.empty()) {
        why = "its tables (" + Joined({present.begin(), present.end()}) + ") are none of ours";
        return Verdict::FOREIGN;
    }
    std::string create;
    for (const StoreLayout::Table& table : layout.tables) {
        if (present.count(table.name) == 0) {
            if (ours && !table.addedLater) {
                why = "it has no table " + table.name;
                return Verdict::OTHER_VERSION;
            }
            create += table.create + ";";
            continue;
        }
        std::string ignored;
        if (Query(db, "SELECT " + Joined(table.columns) + " FROM " + table.name + " LIMIT 0;", ignored) !=
            Verdict::OK) {
            why = "its table " + table.name + " lacks some of the columns " + Joined(table.columns);
            return Verdict::OTHER_VERSION;
        }
    }
    if (create.empty())
        return Verdict::OK;
    if (!ours && !mayBegin)
        return Verdict::EMPTY;
    // All the new tables in one commit: each commit waits for the disk several times.
    return Query(db, "BEGIN; " + create + " COMMIT;", why);
}

// Opens the file and checks it is ours and sound; on anything but OK `db` is closed again.
Verdict TryOpen(const fs::path& file, const StoreLayout& layout, StoreFile::Access access, sqlite3*& db,
                std::string& why) {
    const bool copy = access == StoreFile::Access::READ_ONLY;
    // The private copy may be written (a rolled-back journal, the tables of an empty file).
    const int flags =
        SQLITE_OPEN_READWRITE | (access == StoreFile::Access::READ_WRITE ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    Verdict verdict = FromCode(rc);
    if (rc != SQLITE_OK)
        why = db ? sqlite3_errmsg(db) : "cannot open";
    if (verdict == Verdict::OK) {
        sqlite3_busy_timeout(db, StoreFile::BUSY_WAIT_MS);
        if (sqlite3_db_readonly(db, "main") == 1) {
            verdict = Verdict::READ_ONLY_FILE;
            why = "the file may not be written";
        }
    }
    // FULL: a commit returns only after it reached the disk.
    if (verdict == Verdict::OK && !copy)
        verdict = Query(db, "PRAGMA synchronous=FULL;", why);
    if (verdict == Verdict::OK) {
        // quick_check reads every page: a damaged file is caught here, not at a later read.
        std::string result;
        verdict = Query(db, "PRAGMA quick_check;", why, [&](const char* v) { result = v; });
        if (verdict == Verdict::OK && result != "ok") {
            verdict = Verdict::DAMAGED;
            why = "integrity check: " + result;
        }
    }
    if (verdict == Verdict::OK)
        verdict = CheckTables(db, layout, access != StoreFile::Access::EXISTING, why);
    if (verdict == Verdict::OK && copy)
        verdict = Query(db, "PRAGMA query_only=1;", why);
    if (verdict != Verdict::OK) {
        sqlite3_close(db);
        db = nullptr;
    }
    return verdict;
}

[[noreturn]] void Refuse(const StoreLayout& layout, const fs::path& file, const std::string& what) {
    throw StoreFileError(layout.label + " " + file.string() + ": " + what);
}

// Moves the damaged file to a name no other file has, so two set-asides in one second keep both.
fs::path SetAside(const StoreLayout& layout, const fs::path& file, const std::string& why) {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    fs::path aside;
    for (int n = 1;; ++n) {
        aside = file;
        aside += ".unreadable-" + std::to_string(stamp) + (n == 1 ? "" : "-" + std::to_string(n));
        // link fails when the name is taken: claiming it is atomic, even against another process.
        if (::link(file.c_str(), aside.c_str()) == 0)
            break;
        if (errno == EEXIST)
            continue;
        // A filesystem without hard links: a rename to a name checked to be free.
        if (fs::exists(aside))
            continue;
        std::error_code ec;
        fs::rename(file, aside, ec);
        if (ec)
            Refuse(layout, file, "unreadable (" + why + ") and cannot be moved aside: " + ec.message());
        break;
    }
    std::error_code ec;
    if (fs::exists(file))
        fs::remove(file, ec);
    if (ec)
        Refuse(layout, file,
               "unreadable (" + why + "), kept as " + aside.string() +
                   " but cannot be removed: " + ec.message());
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        fs::path side = file;
        side += suffix;
        fs::path sideAside = aside;
        sideAside += suffix;
        if (fs::exists(side))
            fs::rename(side, sideAside, ec);
    }
    return aside;
}

const char* const SIDE_FILES[] = {"-journal", "-wal"};

// Sizes and change times of the file and its side files: equal before and after a copy means no
// writer touched them meanwhile.
std::vector<long long> Snapshot(const fs::path& file) {
    std::vector<long long> out;
    auto add = [&](const fs::path& p) {
        struct stat st {};
        if (::stat(p.c_str(), &st) != 0) {
            out.insert(out.end(), {-1, -1, -1});
            return;
        }
        out.insert(out.end(), {static_cast<long long>(st.st_size), static_cast<long long>(st.st_mtim.tv_sec),
                               static_cast<long long>(st.st_mtim.tv_nsec)});
    };
    add(file);
    for (const char* suffix : SIDE_FILES) add(fs::path(file.string() + suffix));
    return out;
}

// Copies the file and its journal into a new private directory, again while a writer changed them.
fs::path CopyForReading(const StoreLayout& layout, const fs::path& file, fs::path& dir) {
    std::string pattern = (fs::temp_directory_path() / "quadview-copy-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        Refuse(layout, file, "cannot make a private copy to read: " + std::string(std::strerror(errno)));
    dir = pattern;
    auto fail = [&](const std::string& what) {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
        dir.clear();
        Refuse(layout, file, what);
    };
    const fs::path copy = dir / file.filename();
    for (int attempt = 0; attempt < 50; ++attempt) {
        const auto before = Snapshot(file);
        std::error_code ec;
        fs::copy_file(file, copy, fs::copy_options::overwrite_existing, ec);
        if (ec)
            fail("cannot be copied to read: " + ec.message());
        for (const char* suffix : SIDE_FILES) {
            const fs::path side = file.string() + suffix;
            const fs::path sideCopy = copy.string() + suffix;
            fs::remove(sideCopy, ec);
            if (fs::exists(side))
                fs::copy_file(side, sideCopy, ec);
        }
        if (Snapshot(file) == before)
            return copy;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    fail("kept changing while it was copied to read; try again when the game is closed");
    return copy;
}

}  // namespace

StoreFile::StoreFile(const fs::path& file, const StoreLayout& layout, Access access) : path_(file) {
    try {
        Open(layout, access);
    } catch (...) {
        // Refused: nothing of ours stays behind, not even the private copy.
        if (!privateCopy_.empty()) {
            std::error_code ignored;
            fs::remove_all(privateCopy_, ignored);
        }
        throw;
    }
}

void StoreFile::Open(const StoreLayout& layout, Access access) {
    const fs::path& file = path_;
    if (file.empty())
        Refuse(layout, file, "no file named");
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (fs::is_directory(status))
        Refuse(layout, file, "is a directory, not a file; left untouched: choose another file");
    if (fs::exists(status) && !fs::is_regular_file(status))
        Refuse(layout, file,
               std::string("is not a regular file (") +
                   (fs::is_fifo(status) ? "a FIFO" : "a device or socket") +
                   "); left untouched: choose another file");
    if (access != Access::READ_WRITE && !fs::exists(status))
        Refuse(layout, file, "no such file");
    if (access == Access::READ_WRITE && file.has_parent_path())
        fs::create_directories(file.parent_path());
    const fs::path target = access == Access::READ_ONLY ? CopyForReading(layout, file, privateCopy_) : file;
    std::string why;
    switch (TryOpen(target, layout, access, db_, why)) {
        case Verdict::OK:
            return;
        case Verdict::BUSY:
            Refuse(layout, file,
                   "is in use by another program and stayed locked for " +
                       std::to_string(BUSY_WAIT_MS / 1000) + " s (" + why +
                       "); close the other program and start again");
        case Verdict::FOREIGN:
            Refuse(layout, file,
                   "is another program's database (" + why + "); left untouched: choose another file");
        case Verdict::EMPTY:
            Refuse(layout, file, "holds nothing yet: no game has saved in it");
        case Verdict::OTHER_VERSION:
            Refuse(layout, file,
                   "was written by another version of the game (" + why +
                       "); left untouched: open it with that version, or move it away to begin a new one");
        case Verdict::READ_ONLY_FILE:
            Refuse(layout, file,
                   "is read-only (" + why +
                       "); make it writable (chmod u+w), or move it away to begin a new one");
        case Verdict::OTHER:
            Refuse(layout, file, fs::exists(file) ? "cannot be opened: " + why : "cannot create: " + why);
        case Verdict::DAMAGED:
            break;
    }
    if (access != Access::READ_WRITE)
        Refuse(layout, file, "is damaged (" + why + "); left untouched");
    // Keep the damaged file for the player or a developer to recover; never write over it.
    const fs::path aside = SetAside(layout, file, why);
    Log(layout.label + " " + file.string() + " is unreadable (" + why + "); kept it as " + aside.string() +
        " and started a new one");
    if (TryOpen(file, layout, access, db_, why) != Verdict::OK)
        Refuse(layout, file, "cannot create: " + why);
}

StoreFile::StoreFile(const StoreLayout& layout) : path_(":memory:") {
    std::string why;
    if (TryOpen(path_, layout, Access::READ_WRITE, db_, why) != Verdict::OK)
        Refuse(layout, path_, "cannot create: " + why);
}

StoreFile::~StoreFile() {
    sqlite3_close(db_);
    if (!privateCopy_.empty()) {
        std::error_code ec;
        fs::remove_all(privateCopy_, ec);
    }
}

void StoreFile::Exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::string what = err ? err : sqlite3_errmsg(db_);
        sqlite3_free(err);
        throw std::runtime_error(path_.string() + ": " + what);
    }
}

std::vector<fs::path> StoreFile::KeptAside(const fs::path& file) {
    const std::string prefix = file.filename().string() + ".unreadable-";
    const fs::path dir = file.has_parent_path() ? file.parent_path() : ".";
    std::vector<fs::path> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0)
            continue;
        if (name.ends_with("-journal") || name.ends_with("-wal") || name.ends_with("-shm"))
            continue;
        found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace engine
