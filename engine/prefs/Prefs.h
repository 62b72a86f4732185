#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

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

    enum class Access { READ_WRITE, READ_ONLY };

    // Opens (creating if needed) the store, waiting a few seconds for another program that holds the
    // file. A file SQLite finds damaged is moved aside ("<file>.unreadable-<stamp>[-n]", never over
    // another), logged with both names, and a fresh store is begun. Throws
    // std::runtime_error, touching nothing, for an empty path, a directory, a file still busy, another
    // program's database, or one it cannot open. READ_ONLY (for inspectors) never creates, never
    // writes and never moves a file: a damaged one throws.
    static void Open(const std::filesystem::path& file, Access access = Access::READ_WRITE);
    static void Close();
    static bool IsOpen();
    static const std::filesystem::path& Path();
    // The damaged files kept aside next to the store that this store has not yet told of, by name;
    // each is returned once.
    static std::vector<std::filesystem::path> TakeKeptAside();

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
