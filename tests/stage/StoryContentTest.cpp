#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/stage/ScriptFile.h"
#include "game/ui/UITextTable.h"
#include "tests/support/EngineHarness.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::testing::SourceDir;

// A file that is missing or malformed makes the parser throw, which fails the test that asked for
// it.
nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// Every component of every object of a scene, depth first.
void EachComponent(const nlohmann::json& objects, const std::function<void(const nlohmann::json&)>& fn) {
    // An object without components or children falls back to an empty array, which also ends the
    // recursion.
    for (const auto& object : objects) {
        for (const auto& component : object.value("components", nlohmann::json::array())) fn(component);
        EachComponent(object.value("children", nlohmann::json::array()), fn);
    }
}

struct StageFlow {
    std::string stage;
    std::vector<std::string> scripts;
    std::string hintFile;
    int guidePages = 0;  // guides: each closing shows the next hint line
    nlohmann::json controller;
    std::map<std::string, std::vector<int>> blinkIndexes;  // blink list object -> its event indexes
};

std::vector<StageFlow> ShippedStageFlows() {
    std::vector<StageFlow> flows;
    const nlohmann::json build = ReadJson(SourceDir() / "content" / "Scenes" / "build.json");
    for (const auto& title : build.at("scenes")) {
        const std::string stage = title.get<std::string>();
        // Midnight scenes ("StageM0N") have no stage controller; their texts have their own check.
        if (stage.rfind("Stage", 0) != 0 || stage.rfind("StageM", 0) == 0)
            continue;
        StageFlow flow;
        flow.stage = stage;
        const nlohmann::json scene = ReadJson(SourceDir() / "content" / "Scenes" / (stage + ".json"));
        for (const auto& object : scene.at("objects")) {
            for (const auto& component : object.value("components", nlohmann::json::array())) {
                if (component.at("type") == "BlinkingManager")
                    for (const auto& record : component.at("blinkingObjectList"))
                        flow.blinkIndexes[object.at("name")].push_back(record.value("eventIndex", 0));
            }
        }
        EachComponent(scene.at("objects"), [&](const nlohmann::json& c) {
            const std::string type = c.at("type");
            if (type.ends_with("StageManager") || (type.starts_with("Stage") && type.ends_with("Manager"))) {
                flow.controller = c;
                for (const char* key : {"scriptFileName", "firstScriptFileName", "secondScriptFileName"})
                    if (!c.value(key, std::string()).empty())
                        flow.scripts.push_back(c.at(key));
            }
            if (type == "HintManager")
                flow.hintFile = c.value("hintFileName", std::string());
            if (type == "GuidePanel")
                ++flow.guidePages;
        });
        flows.push_back(flow);
    }
    return flows;
}

// A script or hint file as the game reads it: "Scripts\<language>\<name>"; none when it is absent.
std::vector<std::string> Lines(const std::string& language, const std::string& name, bool hints = false) {
    std::ifstream in(SourceDir() / "content" / "Scripts" / language / (name + ".txt"), std::ios::binary);
    if (!in)
        return {};
    const std::string text(std::istreambuf_iterator<char>(in), {});
    const std::string path = "Scripts\\" + language + "\\" + name;
    return hints ? ParseHintText(text, path) : ParseScriptText(text, path);
}

TEST(StoryContent, EveryScriptAndHintFileReadsInBothLanguages) {
    const auto flows = ShippedStageFlows();
    ASSERT_FALSE(flows.empty());
    for (const StageFlow& flow : flows) {
        SCOPED_TRACE(flow.stage);
        if (flow.controller.value("type", "") == "SandboxStageManager")
            continue;
        ASSERT_FALSE(flow.scripts.empty()) << "a story stage shows a script";
        ASSERT_FALSE(flow.hintFile.empty()) << "a story stage has its hint lines";
        std::vector<std::string> files = flow.scripts;
        files.push_back(flow.hintFile);
        for (const std::string& file : files) {
            const bool hints = file == flow.hintFile;
            const auto eng = Lines("ENG", file, hints);
            const auto kor = Lines("KOR", file, hints);
            for (const auto& [language, lines] : {std::pair{"ENG", eng}, std::pair{"KOR", kor}}) {
                SCOPED_TRACE(std::string(language) + "/" + file);
                ASSERT_FALSE(lines.empty()) << "missing";
                for (const std::string& line : lines) {
                    EXPECT_FALSE(line.empty()) << "an empty line shows as a blank tap";
                    EXPECT_EQ(line.find('\r'), std::string::npos);
                }
            }
            // The hooks count lines, markers included: both languages keep them in step.
            ASSERT_EQ(eng.size(), kor.size()) << file;
            for (size_t i = 0; i < eng.size(); ++i)
                EXPECT_EQ(IsEventMarkerLine(eng[i]), IsEventMarkerLine(kor[i])) << file << " line " << i;
        }
        EXPECT_GE(Lines("ENG", flow.hintFile, true).size(), static_cast<size_t>(std::max(flow.guidePages, 1)))
            << "a hint line for every guide closed";
    }
}

// The keys of a UI text table, read as the game reads it.
std::set<std::string> TableKeys(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::set<std::string> keys;
    for (const auto& [key, text] :
         ParseUITextTable(std::string(std::istreambuf_iterator<char>(in), {}), file.string()).texts)
        keys.insert(key);
    return keys;
}

std::set<std::string> FileNames(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// A translation that misses a file, a key or a marker shows up only in the other language's play.
TEST(StoryContent, BothLanguagesHoldTheSameFilesKeysAndMarkers) {
    const fs::path content = SourceDir() / "content";
    for (const char* folder : {"Scripts", "UIText"}) {
        SCOPED_TRACE(folder);
        EXPECT_EQ(FileNames(content / folder / "ENG"), FileNames(content / folder / "KOR"));
    }
    for (const std::string& table : FileNames(content / "UIText" / "ENG")) {
        EXPECT_EQ(TableKeys(content / "UIText" / "ENG" / table),
                  TableKeys(content / "UIText" / "KOR" / table))
            << table;
    }
    // Lines the game reads as structure: event markers, question-file commands, subtitle styles.
    auto structural = [](const std::string& line) {
        for (const char* head :
             {"[EVENT_START]", "[EVENT_END]", "SCRIPT", "GOTO", "END", "[normal]", "[italic]"})
            if (line.rfind(head, 0) == 0)
                return true;
        return false;
    };
    for (const std::string& file : FileNames(content / "Scripts" / "ENG")) {
        if (file.find("_Words") != std::string::npos)
            continue;  // word groups: each language has its own accepted orders
        const std::string name = fs::path(file).stem().string();
        const auto eng = Lines("ENG", name);
        const auto kor = Lines("KOR", name);
        ASSERT_EQ(eng.size(), kor.size()) << file;
        for (size_t i = 0; i < eng.size(); ++i) {
            const bool marker = structural(eng[i]);
            EXPECT_EQ(marker, structural(kor[i])) << file << " line " << i + 1;
            if (marker) {
                EXPECT_EQ(eng[i], kor[i]) << file << " line " << i + 1;
            }
        }
    }
}

// Every story and extra stage of the build has its title in both languages.
TEST(StoryContent, EveryStageOfTheBuildHasItsTitle) {
    const fs::path content = SourceDir() / "content";
    const auto eng = TableKeys(content / "UIText" / "ENG" / "Basic_UI_Text.txt");
    const auto kor = TableKeys(content / "UIText" / "KOR" / "Basic_UI_Text.txt");
    int stages = 0;
    const nlohmann::json build = ReadJson(content / "Scenes" / "build.json");
    for (const auto& title : build.at("scenes")) {
        const std::string stage = title.get<std::string>();
        if (stage.rfind("Stage", 0) != 0 || stage.size() != 8 || stage[5] == 'M')
            continue;
        const std::string key = "STAGE_" + stage.substr(5) + "_TITLE";
        EXPECT_TRUE(eng.contains(key)) << key;
        EXPECT_TRUE(kor.contains(key)) << key;
        ++stages;
    }
    EXPECT_GE(stages, 6);
}

// Every object of a scene or template with its path of names from the top ("Canvas/Panel/Text").
void EachObject(const nlohmann::json& objects, const std::string& parent,
                const std::function<void(const std::string&, const nlohmann::json&)>& fn) {
    for (const auto& object : objects) {
        const std::string path = (parent.empty() ? "" : parent + "/") + object.value("name", "");
        fn(path, object);
        if (object.contains("children"))  // by reference: `fn` may keep the object's address
            EachObject(object.at("children"), path, fn);
    }
}

// The key a UI text list's target is translated by: its StaticNamedObject's key, else its name.
std::string TextKey(const nlohmann::json& object) {
    for (const auto& component : object.value("components", nlohmann::json::array()))
        if (component.at("type") == "StaticNamedObject")
            return component.at("key");
    return object.value("name", "");
}

// The files a component names by a field "...File", "...FileName", "fileName" or "fileNameList",
// each with the folder it is read from.
std::vector<std::pair<std::string, std::string>> NamedFiles(const nlohmann::json& component) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& [field, value] : component.items()) {
        const bool named = field.ends_with("File") || field.ends_with("FileName") || field == "fileName" ||
                           field == "fileNameList";
        if (!named)
            continue;
        const std::string folder = field == "subUITextFileName" ? "UIText" : "Scripts";
        for (const auto& name : value.is_array() ? value : nlohmann::json::array({value}))
            if (!name.get<std::string>().empty())
                files.emplace_back(folder, name.get<std::string>());
    }
    return files;
}

// Neither a missing file nor a missing key stops a run: a file is logged as not found and a key
// shows an empty text, and only in the language being played. So every scene of the build and every
// template is read here for both: each file its components name, and each key of its UI text lists
// in the table that list is translated from.
TEST(StoryContent, EveryFileAndTextKeyAScenesNamesIsThereInBothLanguages) {
    const fs::path content = SourceDir() / "content";
    std::vector<fs::path> sources;
    const nlohmann::json build = ReadJson(content / "Scenes" / "build.json");
    for (const auto& title : build.at("scenes"))
        sources.push_back(content / "Scenes" / (title.get<std::string>() + ".json"));
    for (const auto& entry : fs::recursive_directory_iterator(content / "prefabs"))
        if (entry.path().extension() == ".json")
            sources.push_back(entry.path());
    std::map<fs::path, std::set<std::string>> tables;
    auto tableHas = [&](const fs::path& table, const std::string& key) {
        if (!tables.contains(table))
            tables[table] = TableKeys(table);
        return tables[table].contains(key);
    };
    int files = 0;
    int keys = 0;
    for (const fs::path& source : sources) {
        SCOPED_TRACE(source.filename().string());
        const nlohmann::json file = ReadJson(source);
        const nlohmann::json objects =
            file.contains("root") ? nlohmann::json::array({file.at("root")}) : file.at("objects");
        std::vector<std::pair<std::string, const nlohmann::json*>> all;
        EachObject(objects, "",
                   [&](const std::string& path, const nlohmann::json& o) { all.emplace_back(path, &o); });
        auto target = [&](const std::string& path) -> const nlohmann::json* {
            for (const auto& [at, object] : all)
                if (at == path || at.ends_with("/" + path))
                    return object;
            return nullptr;
        };
        EachComponent(objects, [&](const nlohmann::json& component) {
            for (const auto& [folder, name] : NamedFiles(component))
                for (const char* language : {"ENG", "KOR"}) {
                    EXPECT_TRUE(fs::exists(content / folder / language / (name + ".txt")))
                        << component.at("type") << " names " << folder << "/" << language << "/" << name;
                    ++files;
                }
            if (component.at("type") != "UITextManager")
                return;
            for (const auto& [list, table] :
                 {std::pair{"basicUITextList", std::string("Basic_UI_Text")},
                  std::pair{"subUITextList", component.value("subUITextFileName", std::string())}}) {
                for (const auto& entry : component.value(list, nlohmann::json::array())) {
                    const nlohmann::json* object = target(entry.at("target"));
                    ASSERT_NE(object, nullptr) << list << " names no object " << entry.at("target");
                    for (const char* language : {"ENG", "KOR"}) {
                        EXPECT_TRUE(
                            tableHas(content / "UIText" / language / (table + ".txt"), TextKey(*object)))
                            << language << "/" << table << " has no " << TextKey(*object);
                        ++keys;
                    }
                }
            }
        });
    }
    EXPECT_GE(files, 200);
    EXPECT_GE(keys, 200);
}

// A blink intro or outro whose designated sequence no record reports never ends: the stage waits
// for it forever.
TEST(StoryContent, EveryBlinkingStageHasTheEventsItsControllerWaitsFor) {
    // The controllers that read the blink list on their own object, and the sequence they wait for.
    const std::map<std::string, int> ownListWaitsFor = {{"Stage106Manager", 1}, {"Stage201Manager", 1}};
    int checked = 0;
    for (const StageFlow& flow : ShippedStageFlows()) {
        SCOPED_TRACE(flow.stage);
        const auto& c = flow.controller;
        std::vector<std::pair<std::string, int>> waits;
        for (const auto& [list, index] :
             {std::pair{"introBlinkingManager", c.value("firstEventIndex", 1)},
              std::pair{"outroBlinkingManager", c.value("secondEventIndex", 2)}}) {
            if (c.contains(list))
                waits.emplace_back(c.at(list).get<std::string>(), index);
        }
        if (const auto own = ownListWaitsFor.find(c.value("type", "")); own != ownListWaitsFor.end())
            waits.emplace_back("Game Manager", own->second);
        for (const auto& [list, index] : waits) {
            const auto found = flow.blinkIndexes.find(list);
            ASSERT_NE(found, flow.blinkIndexes.end()) << list;
            EXPECT_EQ(std::count(found->second.begin(), found->second.end(), index), 1)
                << list << " waits for " << index;
            ++checked;
        }
    }
    EXPECT_GE(checked, 5) << "the story's blinking stages";
}

}  // namespace
}  // namespace game
