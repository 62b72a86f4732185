#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/StageName.h"
#include "tests/support/EngineHarness.h"

namespace game {
namespace {

using engine::testing::SourceDir;

nlohmann::json Scene(const std::string& title) {
    std::ifstream in(SourceDir() / "content" / "Scenes" / (title + ".json"));
    return in ? nlohmann::json::parse(in) : nlohmann::json();
}

// The scene the first next-scene field of a scene names: a stage's nextStageName, a midnight
// scene's nextScene; "" when it has none.
std::string Successor(const nlohmann::json& objects) {
    for (const auto& object : objects) {
        for (const auto& component : object.value("components", nlohmann::json::array())) {
            for (const char* key : {"nextStageName", "nextScene"})
                if (component.contains(key))
                    return component.at(key).get<std::string>();
        }
        std::string inChildren = Successor(object.value("children", nlohmann::json::array()));
        if (!inChildren.empty())
            return inChildren;
    }
    return "";
}

// The entries per page of a list of the main menu ("Story List", "Extra List").
std::vector<int> EntriesPerPage(const std::string& list) {
    std::vector<int> pages;
    std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& objects) {
        for (const auto& object : objects) {
            if (object.value("name", "") == list) {
                for (const auto& page : object.value("children", nlohmann::json::array())) {
                    int entries = 0;
                    for (const auto& entry : page.value("children", nlohmann::json::array()))
                        entries += entry.value("name", "").rfind("Entry ", 0) == 0 ? 1 : 0;
                    if (page.value("name", "").rfind("Page ", 0) == 0)
                        pages.push_back(entries);
                }
                return;
            }
            find(object.value("children", nlohmann::json::array()));
        }
    };
    find(Scene("Main Scene").at("objects"));
    return pages;
}

// The scenes met by following each scene's successor from `first` until `last`.
std::vector<std::string> Walk(const std::string& first, const std::string& last) {
    std::vector<std::string> met{first};
    while (met.back() != last && met.size() < 200) {
        const nlohmann::json scene = Scene(met.back());
        if (scene.is_null()) {
            ADD_FAILURE() << "no scene file for " << met.back();
            break;
        }
        const std::string next = Successor(scene.at("objects"));
        if (next.empty() || next == StageName::MAIN_SCENE) {
            ADD_FAILURE() << met.back() << " leads nowhere before " << last;
            break;
        }
        met.push_back(next);
    }
    return met;
}

// The story runs from the first midnight through every entry of the menu's days, each day opened by
// its midnight scene, to the ending; the extra content runs from its first stage to its last and home.
TEST(StoryPlan, EveryListEntryIsPlayedInOrderFromTheFirstMidnightToTheEnding) {
    std::vector<std::string> expected;
    const std::vector<int> days = EntriesPerPage("Story List");
    ASSERT_EQ(days.size(), 8u);
    for (int d = 1; d <= 8; ++d) {
        expected.push_back(StageName::Midnight(d));
        for (int e = 1; e <= days[static_cast<size_t>(d - 1)]; ++e)
            expected.push_back(StageName::Story(d, e));
    }
    ASSERT_EQ(expected.back(), StageName::ENDING_STAGE);
    EXPECT_EQ(Walk(StageName::Midnight(1), StageName::ENDING_STAGE), expected);

    std::vector<std::string> extra;
    int number = 0;
    for (int entries : EntriesPerPage("Extra List"))
        for (int e = 0; e < entries; ++e) extra.push_back(StageName::Extra(++number));
    ASSERT_EQ(extra.back(), StageName::LAST_EXTRA_STAGE);
    EXPECT_EQ(Walk(extra.front(), extra.back()), extra);
    EXPECT_EQ(Successor(Scene(extra.back()).at("objects")), StageName::MAIN_SCENE);

    // Every scene of the plan is in the build, so the scene loader finds it.
    std::ifstream in(SourceDir() / "content" / "Scenes" / "build.json");
    const nlohmann::json build = nlohmann::json::parse(in).at("scenes");
    expected.insert(expected.end(), extra.begin(), extra.end());
    for (const std::string& scene : expected)
        EXPECT_NE(std::find(build.begin(), build.end(), scene), build.end()) << scene;
}

}  // namespace
}  // namespace game
