#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/prefs/StoreFile.h"

namespace engine {

// The key-value preference store: one SQLite file, every Set committed before it returns, so a crash
// right after a Set loses nothing. A key holds one value of one kind; a Get of another kind sees the
// default, as if the key were absent.
//
// Usage:
//   Prefs::Open(Prefs::DefaultPath());
//   int n = Prefs::GetInt("OPT_MODE", 1);
//   Prefs::SetString("LOCALIZATION", text);
class Prefs {
public:
    using Value = std::variant<int, float, std::string>;
    struct Entry {
        std::string key;
        Value value;
    };

    // $XDG_DATA_HOME/quadview/prefs.sqlite, else $HOME/.local/share/quadview/prefs.sqlite; throws
    // std::runtime_error saying what to set when neither is set.
    static std::filesystem::path DefaultPath();

    using Access = StoreFile::Access;

    // Opens (creating if needed) the store with StoreFile's care: a file another program holds is
    // waited for, a damaged one is moved aside (logged with both names) and a fresh store begun, and
    // anything that is not a sound preference file of ours is refused with StoreFileError, touching
    // nothing. READ_ONLY (for inspectors) reads a private copy; EXISTING (for repairs) never creates
    // or moves a file.
    static void Open(const std::filesystem::path& file, Access access = Access::READ_WRITE);
    static void Close();
    static bool IsOpen();
    static const std::filesystem::path& Path();
    // The damaged copies kept aside next to `storeFile` (by default this store's) that this store has
    // not yet told of, by name; each is returned once.
    static std::vector<std::filesystem::path> TakeKeptAside(const std::filesystem::path& storeFile = Path());

    // Runs `change` inside one write transaction: what it reads no other program changes before
    // what it writes is committed, and a throw writes nothing. Nested calls join the outer one.
    static void WriteTransaction(const std::function<void()>& change);

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Every key with its value, ordered by key: for tools that inspect a save.
    static std::vector<Entry> All();
};

}  // namespace engine
