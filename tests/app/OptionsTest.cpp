/*
 * Checks how a list of arguments becomes an Options value and where the services database then
 * lies, without starting the game. Each case goes through the local Parse, which hands
 * ParseOptions "/content" as its second argument, so a content folder that was not named can be
 * told from one given by --content. A rejected command line is checked by the exact text of the
 * std::invalid_argument it throws.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

namespace app {
namespace {

Options Parse(std::vector<std::string> args) {
    return ParseOptions(args, "/content");
}

TEST(Options, FlagsAndValues) {
    Options o = Parse({"--headless", "--scene", "Stage 101", "--frames", "30", "--offline", "--prefs",
                       "p.sqlite", "--content", "c", "--autoplay"});
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.offline);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.scene, "Stage 101");
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(o.prefs, "p.sqlite");
    EXPECT_EQ(o.content, "c");
    EXPECT_EQ(Parse({}).content, "/content");
    EXPECT_FALSE(Parse({}).offline);
}

TEST(Options, TheServicesDatabaseSitsBesideThePreferencesUnlessNamed) {
    const Options plain = Parse({"--account", "Ann"});
    EXPECT_EQ(plain.account, "Ann");
    // The folder comes from the preferences path and only the file name changes. A path named with
    // --services is returned as given, not joined to that folder.
    EXPECT_EQ(ServicesPath(plain, "/data/quadview/prefs.sqlite"), "/data/quadview/services.sqlite");
    EXPECT_EQ(ServicesPath(Parse({"--services", "s.sqlite"}), "/data/quadview/prefs.sqlite"), "s.sqlite");
}

TEST(Options, BadCommandLinesSayWhy) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // An empty value counts as no value: "--scene" "" fails although another argument follows it.
    for (const Case& c :
         std::vector<Case>{{{"--frames"}, "--frames needs a value"},
                           {{"--prefs", ""}, "--prefs needs a value"},
                           {{"--scene", "", "--headless"}, "--scene needs a value"},
                           {{"--frames", "-3"}, "--frames needs a whole number, not \"-3\""},
                           {{"--frames", "3x"}, "--frames needs a whole number, not \"3x\""},
                           {{"--autoplay"}, "--autoplay runs headless only; add --headless"},
                           {{"--headless", "--screenshot", "a.png", "--frames", "2"},
                            "--screenshot needs the window; drop --headless"},
                           {{"--screenshot", "a.png"}, "--screenshot needs --frames N (N >= 1)"},
                           {{"--account", ""}, "--account needs a value"},
                           {{"--account", "Ann\xff"}, "--account needs a name in UTF-8 text"},
                           {{"--services"}, "--services needs a value"},
                           {{"--headless", "--story"}, "--story is an autoplay option; add --autoplay"},
                           {{"--headless", "--autoplay", "--story", "--scene", "Stage101"},
                            "--story starts at the main menu; drop --scene"},
                           {{"--fly"}, "unknown option \"--fly\""}}) {
        try {
            Parse(c.args);
            // Reached only when nothing was thrown, so an accepted bad line cannot pass unnoticed.
            // The failure does not leave the loop, and the remaining rows still run.
            ADD_FAILURE() << c.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace app
