#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The command line of the quadview program.
struct Options {
    bool headless = false;
    bool offline = false;  // the desktop's stand-in for a phone without internet
    std::string scene;     // empty: the first scene of the build
    int frames = -1;       // -1: until quit
    std::filesystem::path content;
    std::filesystem::path prefs;         // empty: the player's preference file
    std::filesystem::path services;      // empty: "services.sqlite" beside the preference file
    std::string account;                 // non-empty: sign in to this account at start
    std::string servicesUrl;             // non-empty: the shared game-services server to use
    std::filesystem::path passwordFile;  // with servicesUrl and account: the account's password
    std::filesystem::path screenshot;    // non-empty: save the last frame (see frames) here and exit
    bool autoplay = false;               // play the scene to its end from its solution (headless)
    bool skip = false;                   // the autoplay skips what can be skipped (the ending's parts)
    bool story = false;                  // the autoplay plays the whole story, then the extra content
    std::vector<std::string> presses;    // UI objects to press in turn once they show, before the frames
    bool strict = false;                 // exit 1 when the run logged any error
    int windowWidth = 540;
    int windowHeight = 960;
    bool help = false;
    bool version = false;
};

// Throws std::invalid_argument with a message for the user on a bad command line.
Options ParseOptions(const std::vector<std::string>& args, const std::filesystem::path& defaultContent);

const char* UsageText();

// The preference file: --prefs, else the player's own (engine::Prefs::DefaultPath). Without a
// folder for that, throws std::runtime_error saying what to set or pass.
std::filesystem::path PrefsPath(const Options& options);

// The local game services' database: --services, else "services.sqlite" beside `prefsFile`.
std::filesystem::path ServicesPath(const Options& options, const std::filesystem::path& prefsFile);

// The first line of --password-file; throws std::invalid_argument naming the file when it does
// not read or its first line is empty.
std::string ReadPassword(const std::filesystem::path& file);

}  // namespace app
