// What breaks the shipped content for a player must fail a strict run, with a line that names the
// file and the key: each row breaks one file of a copy of the content and runs the scene that reads it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are given, without newline translation, which matters for
// the marks and stray bytes written below. The temporary stream closes before the function
// returns.
void Overwrite(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Where the entry of `key` begins in a table's text.
size_t EntryStart(const std::string& text, const std::string& key) {
    // The space after the key keeps a longer key from matching: "HOME_BTN" does not find
    // "HOME_BTN_TEXT Home". The first line is tried on its own because no newline stands before
    // it.
    if (text.rfind(key + " ", 0) == 0)
        return 0;
    const size_t at = text.find("\n" + key + " ");
    // Steps over the newline that was matched: in "A x\nB y\n" the search for B finds offset 3 and
    // the entry begins at 4. A key that is not in the table gives npos.
    return at == std::string::npos ? at : at + 1;
}

// The table without the entry of `key`.
void DropEntry(const fs::path& file, const std::string& key) {
    std::string text = ReadFile(file);
    const size_t at = EntryStart(text, key);
    // A failed ASSERT returns from this helper only, not from the test that called it. The file is
    // then left unchanged.
    ASSERT_NE(at, std::string::npos) << key << " is not in " << file;
    const size_t end = text.find('\n', at);
    // The newline goes with the entry, so no blank line stays behind: for B in "A x\nB y\n" the
    // start is 4 and the end 7, and 4 characters are erased. A last entry without a newline is
    // erased to the end of the text.
    text.erase(at, end == std::string::npos ? std::string::npos : end + 1 - at);
    Overwrite(file, text);
}

// The text of `key` with a byte of Latin-1 in it, as a table saved in the wrong encoding holds.
void PutLatin1InEntry(const fs::path& file, const std::string& key) {
    std::string text = ReadFile(file);
    const size_t at = EntryStart(text, key);
    ASSERT_NE(at, std::string::npos) << key << " is not in " << file;
    // The insertion point is just past the space after the key, so "KEY Play" becomes "KEY Caf\xE9
    // Play" and the key itself stays readable. In UTF-8 the byte E9 must be followed by two
    // continuation bytes; here a space follows.
    text.insert(at + key.size() + 1, "Caf\xE9 ");
    Overwrite(file, text);
}

struct BrokenContent {
    const char* name;
    const char* scene;
    // Gets the root of the copied content and changes files there in place.
    std::function<void(const fs::path& content)> breakIt;
    std::vector<std::string> errorNames;  // what the error line must name: the file and the key
};

TEST(StrictContent, EachBreakIsAnErrorLineNamingTheFileAndKey) {
    // The lambdas below hold this path by reference, so it has to outlive the list of cases.
    const fs::path eng = "UIText/ENG";
    const std::vector<BrokenContent> cases = {
        {"a missing UI text key",
         "Stage101",
         [&](const fs::path& c) { DropEntry(c / eng / "Basic_UI_Text.txt", "HOME_BTN_TEXT"); },
         {"KeyNotFoundException: Cannot find HOME_BTN_TEXT", "UIText\\ENG\\Basic_UI_Text"}},
        {"a missing script file",
         "Stage103",
         [](const fs::path& c) { fs::remove(c / "Scripts/ENG/Stage103.txt"); },
         {"Script file not found: Scripts\\ENG\\Stage103"}},
        {"a missing hint file",
         "Stage101",
         [](const fs::path& c) { fs::remove(c / "Scripts/ENG/Stage101 Hint.txt"); },
         {"Scripts\\ENG\\Stage101 Hint"}},
        {"a missing notice key",
         "Main Scene",
         [&](const fs::path& c) { DropEntry(c / eng / "Cloud_Noti.txt", "LOG_IN_START"); },
         {"KeyNotFoundException: Cannot find LOG_IN_START", "UIText\\ENG\\Cloud_Noti"}},
        {"a key lost to a byte-order mark",
         "Main Scene",
         [&](const fs::path& c) {
             const fs::path table = c / eng / "Basic_UI_Text.txt";
             Overwrite(table, "\xEF\xBB\xBF" + ReadFile(table));
         },
         {"UIText\\ENG\\Basic_UI_Text:1:", "byte-order mark", "SIGN_IN_TITLE"}},
        {"a script whose event block never closes",
         "Stage102",
         [](const fs::path& c) {
             const fs::path script = c / "Scripts/ENG/Stage102.txt";
             std::string text = ReadFile(script);
             // Removes the first closing mark with its newline. If the script had none, erase
             // would throw std::out_of_range and the test would fail instead of running an
             // unbroken script.
             text.erase(text.find("[EVENT_END]\n"), std::string("[EVENT_END]\n").size());
             Overwrite(script, text);
         },
         {"Scripts\\ENG\\Stage102:2:", "never closed"}},
        {"a phrase that never appears",
         "StageM01",
         [](const fs::path& c) {
             const fs::path phrases = c / "Scripts/ENG/StageM01_ZoomIn.txt";
             // Puts "nan" over the first three characters of the file, leaving the rest of the
             // first line and the later lines as they were.
             Overwrite(phrases, "nan" + ReadFile(phrases).substr(3));
         },
         {"Scripts\\ENG\\StageM01_ZoomIn:1:", "\"nan\""}},
        {"a key lost to bytes that are not UTF-8",
         "Main Scene",
         [&](const fs::path& c) { PutLatin1InEntry(c / eng / "Main_Scene_UI_Text.txt", "MAIN_PLAY_BTN"); },
         {"UIText\\ENG\\Main_Scene_UI_Text:", "not UTF-8", "MAIN_PLAY_BTN"}},
    };
    for (const BrokenContent& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path content = dir.path() / "content";
        // Each row gets a fresh copy, so breaks do not add up and the source content is not
        // touched. The copy must come before breakIt, which edits files in it.
        fs::copy(SourceDir() / "content", content, fs::copy_options::recursive);
        c.breakIt(content);
        QuadviewRun run =
            RunQuadview({"--headless", "--strict", "--scene", c.scene, "--frames", "200", "--content",
                         content.string(), "--prefs", (dir.path() / "prefs.sqlite").string()});
        EXPECT_EQ(run.status, 1) << run.output;
        const size_t line = run.output.find("quadview: strict: the run logged an error: ");
        if (line == std::string::npos) {
            ADD_FAILURE() << "no error line\n" << run.output;
            // Without an error line there is nothing to cut out below: substr from npos would
            // throw and end the test before the remaining rows.
            continue;
        }
        // Cuts out just the one error line, so a name printed elsewhere in the output does not
        // count.
        const std::string error = run.output.substr(line, run.output.find('\n', line) - line);
        for (const std::string& name : c.errorNames) EXPECT_NE(error.find(name), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace engine::testing
