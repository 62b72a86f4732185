/*
 * Turns the command-line words into an Options value and works out the paths and the password that
 * depend on it. ParseOptions goes through the words once, hands numbers and sizes to the two
 * helpers above it, and checks afterwards that the chosen options fit together. PrefsPath,
 * ServicesPath and ReadPassword serve the run that follows; the preference file has to be known
 * first, because the default services file lies beside it. Bad input leaves as an exception whose
 * text is meant for the user.
 */
#include "app/Options.h"

#include "engine/core/Utf8.h"

#include <fstream>
#include <stdexcept>

#include "engine/prefs/Prefs.h"

namespace app {

namespace {
// Accepts the text only if std::stoi consumed all of it: "12abc" stops after 2 of 5 characters and
// is refused. Empty text is the subtle case: stoi throws, used is 0 and equals the size, so only
// n, still -1, refuses it. A number too large for int also throws, and there used = 0 differs from
// the size. Zero passes.
int ParseCount(const std::string& flag, const std::string& value) {
    size_t used = 0;
    int n = -1;
    try {
        n = std::stoi(value, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != value.size() || n < 0)
        throw std::invalid_argument(flag + " needs a whole number, not \"" + value + "\"");
    return n;
}

// Splits at the first x, so "540x960" gives 540 and 960, while "540x960x2" fails because "960x2"
// is not a whole number. Without an x both sides become 0, and the check below reports the
// expected form. Options is changed only after both sides have passed.
void ParseWindowSize(const std::string& value, Options& o) {
    size_t x = value.find('x');
    int w = x == std::string::npos ? 0 : ParseCount("--window", value.substr(0, x));
    int h = x == std::string::npos ? 0 : ParseCount("--window", value.substr(x + 1));
    if (w < 1 || h < 1)
        throw std::invalid_argument("--window needs WIDTHxHEIGHT such as 540x960, not \"" + value + "\"");
    o.windowWidth = w;
    o.windowHeight = h;
}
}  // namespace

Options ParseOptions(const std::vector<std::string>& args, const std::filesystem::path& defaultContent) {
    Options o;
    // Set before the loop so that --content can replace it.
    o.content = defaultContent;
    // A repeated flag that takes a value overwrites the earlier one; --press is the exception and
    // collects its names in the order given.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Fetches the word after the flag and moves i onto it, so the loop does not read that word
        // as an option. The reference a stays bound to the flag, which lets later messages still
        // name it. An empty word counts as missing, so an empty field in Options can mean "not
        // given" in the checks below and in the path functions.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size() || args[i + 1].empty())
                throw std::invalid_argument(a + " needs a value");
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--scene") {
            o.scene = value();
        } else if (a == "--frames") {
            // 0 is a valid count and stays distinct from the default -1, which runs until quit.
            o.frames = ParseCount(a, value());
        } else if (a == "--content") {
            o.content = value();
        } else if (a == "--prefs") {
            o.prefs = value();
        } else if (a == "--screenshot") {
            o.screenshot = value();
        } else if (a == "--services") {
            o.services = value();
        } else if (a == "--account") {
            o.account = value();
            // Refused at the door: a name is stored and shown, so it must be text.
            if (!engine::IsValidUtf8(o.account))
                throw std::invalid_argument("--account needs a name in UTF-8 text");
        } else if (a == "--services-url") {
            o.servicesUrl = value();
            // Searching backwards from position 0 can match only at the very start, so each rfind
            // is a prefix test.
            if (o.servicesUrl.rfind("http://", 0) != 0 && o.servicesUrl.rfind("https://", 0) != 0)
                throw std::invalid_argument("--services-url needs an http:// or https:// address, not \"" +
                                            o.servicesUrl + "\"");
        } else if (a == "--password-file") {
            o.passwordFile = value();
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--skip") {
            o.skip = true;
        } else if (a == "--story") {
            o.story = true;
        } else if (a == "--press") {
            o.presses.push_back(value());
        } else if (a == "--strict") {
            o.strict = true;
        } else if (a == "--window") {
            ParseWindowSize(value(), o);
        } else {
            throw std::invalid_argument("unknown option \"" + a + "\"");
        }
    }
    // The combinations are checked after the loop so that the order of the flags does not matter.
    // This one also protects RunGame, which casts the platform to SdlPlatform to request the
    // picture; a headless run has a different platform type there.
    if (!o.screenshot.empty() && o.headless)
        throw std::invalid_argument("--screenshot needs the window; drop --headless");
    // Catches both an explicit 0 and the default -1. RunGame runs N - 1 frames before it requests
    // the picture, so it needs a real N.
    if (!o.screenshot.empty() && o.frames < 1)
        throw std::invalid_argument("--screenshot needs --frames N (N >= 1)");
    if (o.skip && !o.autoplay)
        throw std::invalid_argument("--skip is an autoplay option; add --autoplay");
    if (o.story && !o.autoplay)
        throw std::invalid_argument("--story is an autoplay option; add --autoplay");
    // The story run begins at the main menu, while a scene name would make RunGame load that scene
    // first.
    if (o.story && !o.scene.empty())
        throw std::invalid_argument("--story starts at the main menu; drop --scene");
    // The password belongs to one account on one shared server, so either of the two missing is
    // enough to refuse it.
    if (!o.passwordFile.empty() && (o.servicesUrl.empty() || o.account.empty()))
        throw std::invalid_argument("--password-file goes with --services-url and --account");
    if (!o.services.empty() && !o.servicesUrl.empty())
        throw std::invalid_argument("--services names the local services' file; drop it with --services-url");
    // Together with the --screenshot check this keeps autoplay and screenshots apart: with
    // --headless the earlier check throws, without it this one does. RunGame relies on neither
    // being mixed, as its autoplay branch returns before the screenshot is handled.
    if (o.autoplay && !o.headless)
        throw std::invalid_argument("--autoplay runs headless only; add --headless");
    return o;
}

// A path from --prefs is returned as it stands and DefaultPath is not asked, so a run with that
// flag works even where no default folder can be found. Otherwise the error is thrown again with
// the flag added as a way out.
std::filesystem::path PrefsPath(const Options& options) {
    if (!options.prefs.empty())
        return options.prefs;
    try {
        return engine::Prefs::DefaultPath();
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(std::string(e.what()) + ", or name the file with --prefs FILE");
    }
}

// With the preference file "save/prefs.sqlite" the default is "save/services.sqlite". A bare file
// name has an empty parent path, which leaves "services.sqlite" in the current folder.
std::filesystem::path ServicesPath(const Options& options, const std::filesystem::path& prefsFile) {
    return options.services.empty() ? prefsFile.parent_path() / "services.sqlite" : options.services;
}

std::string ReadPassword(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    // A file with no content at all fails in getline and gets this message; a file holding just a
    // line break gets past it and is refused as empty further down.
    if (!in || !std::getline(in, line))
        throw std::invalid_argument("--password-file " + file.string() + " does not read");
    // getline removes the line feed but may leave the carriage return of a CRLF file, which would
    // become part of the password: "abc\r\n" has to give "abc". Spaces are kept. The empty check
    // comes after this step so that a first line of just "\r" is refused too.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.empty())
        throw std::invalid_argument("--password-file " + file.string() + ": the first line is empty");
    return line;
}

const char* UsageText() {
    // The pieces join into one literal that lives as long as the program, so the caller must not
    // free it. The text is kept in step by hand: a new flag needs a branch in ParseOptions and an
    // entry here, and the window size and exit statuses repeat values set in Options and main.
    return "Usage: quadview [OPTION]...\n"
           "Play Quadview, a story puzzle game of four views.\n"
           "\n"
           "  --headless       run without a window or sound (tests, tools)\n"
           "  --scene TITLE    start in the scene TITLE instead of the first of the build\n"
           "  --frames N       stop after N frames (default: run until quit)\n"
           "  --screenshot PNG save frame N (see --frames) to the file PNG and exit\n"
           "  --autoplay       play the scene as a player would, logging each action: a puzzle\n"
           "                   stage reads its scripts, is solved from its solution and its goal\n"
           "                   panel's next button pressed (default --frames 6000); a midnight\n"
           "                   scene plays until its next scene starts (default 9000 frames);\n"
           "                   exit 1 unless the next scene starts in time; needs --headless.\n"
           "                   Without --scene it starts at the main menu: play, the\n"
           "                   content, the day and the first stage left to clear (the\n"
           "                   story's, then the extra content's), played, then home\n"
           "                   through the goal panel; with every stage cleared it says so\n"
           "                   and exits 0; exit 1 naming the step that failed.\n"
           "                   The ending (Stage807) watches its e-mail, plays its last\n"
           "                   script and watches the cut-scenes and credits until the\n"
           "                   main menu starts (default 12600 frames)\n"
           "  --story          with --autoplay from the main menu: the whole game. Day 1's\n"
           "                   first entry, then each scene's next button through every\n"
           "                   stage, midnight scene and the ending back to the menu, where\n"
           "                   the story list must show every stage cleared; then the\n"
           "                   extra content the same way, A01 to A14. --frames N is each\n"
           "                   scene's budget; add --account NAME for the clears and the\n"
           "                   achievements to reach the game services\n"
           "  --skip           with --autoplay on the ending: press Skip whenever it shows\n"
           "  --press NAME     press the UI object NAME once it shows, before the frames of\n"
           "                   --frames run (repeat for several, in turn): for pictures of panels\n"
           "  --strict         exit 1, naming the first, when the run logged any error\n"
           "                   (broken content, a failing component)\n"
           "  --window WxH     open the window at W x H points (default 540x960)\n"
           "  --offline        behave as a device without internet (cloud and leaderboards off)\n"
           "  --content DIR    read the game's content from DIR\n"
           "  --prefs FILE     keep progress and settings in FILE instead of the player's own\n"
           "  --services FILE  keep the local game-services accounts, saved games, scores and\n"
           "                   achievements in FILE (default: services.sqlite beside the\n"
           "                   preference file)\n"
           "  --account NAME   sign in to the account NAME at start, creating it if\n"
           "                   needed, without asking\n"
           "  --services-url URL  use the shared game services at URL (quadview-services,\n"
           "                   http:// or https://) instead of the local ones, from now on:\n"
           "                   the main menu's settings keep the choice and can undo it.\n"
           "                   Sign-ins are kept in services-accounts.json beside the\n"
           "                   preference file\n"
           "  --password-file FILE  with --services-url and --account: the account's\n"
           "                   password is the first line of FILE (made for the account\n"
           "                   when the name is free); without it, an account made on this\n"
           "                   device signs in with a key the device keeps\n"
           "  --help           show this help and exit\n"
           "  --version        show the version and exit\n"
           "\n"
           "Exit status: 0 when the run ended normally, 1 when the game could not start or load\n"
           "a scene (or, with --strict, logged an error), 2 for a bad command line.\n";
}

}  // namespace app
