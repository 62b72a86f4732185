#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

// What a program's own SQLite file holds, so that a file of someone else's, or of another version,
// is told from it.
struct StoreLayout {
    struct Table {
        std::string name;
        std::vector<std::string> columns;  // the ones our statements use; a file may have more
        std::string create;                // "CREATE TABLE IF NOT EXISTS name (...)"
        bool addedLater = false;           // a file without it is still ours: it is created then
    };
    std::string label;  // "Preference file": begins every message about the file
    std::vector<Table> tables;
};

// Refused, naming the file, and the file left as it was.
class StoreFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One open SQLite file, with the care a player's saved data deserves:
// - a file another program holds locked is waited for (BUSY_WAIT_MS), then refused; never moved;
// - a directory, a FIFO, a device, a read-only file, another program's database (tables of its
//   own and none of ours) and a file of ours whose tables are not the ones we read are refused
//   with a message that says what to do, and left untouched;
// - a damaged file (not a database, failing its integrity check) is, for READ_WRITE, moved aside to
//   "<file>.unreadable-<unix seconds>[-n]", a name no other file has, logged, and a new file begun;
//   the other accesses refuse it;
// - every commit waits for the disk (synchronous FULL), so a kill or power loss loses no commit.
// READ_ONLY reads a private copy of the file and of its journal: a file a killed writer left with
// a hot journal reads as its last commit, one killed before its first commit reads as empty, and the
// original is never written, not even to roll its journal back.
class StoreFile {
public:
    enum class Access {
        READ_WRITE,  // the game: creates a missing file, sets a damaged one aside
        EXISTING,    // repair tools: writes an existing, sound file; never creates or moves one
        READ_ONLY,   // inspectors: a private copy, as above
    };

    // How long a statement waits for another program to let go of the file.
    static constexpr int BUSY_WAIT_MS = 5000;

    StoreFile(const std::filesystem::path& file, const StoreLayout& layout, Access access);
    // A store in memory with the layout's tables, for tests.
    explicit StoreFile(const StoreLayout& layout);
    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    sqlite3* db() const { return db_; }
    const std::filesystem::path& path() const { return path_; }

    // Runs `sql` (no rows expected); throws std::runtime_error naming the file.
    void Exec(const char* sql);

    // The damaged copies of `file` kept beside it, by name, oldest name first.
    static std::vector<std::filesystem::path> KeptAside(const std::filesystem::path& file);

private:
    void Open(const StoreLayout& layout, Access access);

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    std::filesystem::path privateCopy_;  // READ_ONLY: the directory of the copy, removed at the end
};

}  // namespace engine
