/*
 * Checks an AudioMixer built from JSON: searching groups by path, multiplying gains down the tree,
 * reading and writing exposed parameters, and refusing malformed files. The first three tests each
 * parse TREE anew, so a volume changed in one cannot reach another. The malformed cases share one
 * parameterized test, which expects a ResourceError whose text names the mixer's path and the
 * faulty field.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/resources/Resources.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Six groups in all. SFX, UI and Glitch Bus give no volume, which means 0 dB. "Glitch" occurs in
// two branches, so a search for it also shows the order of the results.
constexpr const char* TREE = R"({
  "kind": "mixer",
  "groups": { "name": "Master", "volume": -3, "children": [
      { "name": "BGM", "volume": -10 },
      { "name": "SFX", "children": [ { "name": "Glitch", "volume": 6 }, { "name": "UI" } ] },
      { "name": "Glitch Bus" } ] },
  "parameters": [ { "name": "BGMVolume", "group": "Master/BGM" },
                  { "name": "SoundEffectVolume", "group": "Master/SFX" } ]
})";

std::vector<std::string> Paths(const std::vector<std::shared_ptr<AudioMixerGroup>>& groups) {
    std::vector<std::string> out;
    for (const auto& g : groups) out.push_back(g->path);
    return out;
}

TEST(AudioMixer, FindMatchingGroupsSearchesPathsInTreeOrder) {
    auto mixer = AudioMixer::FromJson(TREE, "Audio Mixers/Test");
    EXPECT_THAT(Paths(mixer->FindMatchingGroups("Glitch")),
                ElementsAre("Master/SFX/Glitch", "Master/Glitch Bus"));
    // The search looks for the text anywhere in the whole path, so the children of SFX match
    // through their parent's name, and the parent comes first.
    EXPECT_THAT(Paths(mixer->FindMatchingGroups("SFX")),
                ElementsAre("Master/SFX", "Master/SFX/Glitch", "Master/SFX/UI"));
    EXPECT_THAT(Paths(mixer->FindMatchingGroups("Master/BGM")), ElementsAre("Master/BGM"));
    EXPECT_EQ(mixer->FindMatchingGroups("").size(), 6u);
    EXPECT_TRUE(mixer->FindMatchingGroups("glitch").empty()) << "names are case-sensitive";
}

TEST(AudioMixer, GroupsGainMultipliesDownTheTreeAndOutlivesTheMixerHandle) {
    auto mixer = AudioMixer::FromJson(TREE, "Audio Mixers/Test");
    auto glitch = mixer->FindMatchingGroups("Master/SFX/Glitch").at(0);
    mixer.reset();  // the group keeps its mixer alive
    // The faders on the way down are -3, 0 and +6 dB. Multiplying gains adds decibels, so the
    // result is +3 dB, a factor of about 1.41.
    EXPECT_FLOAT_EQ(glitch->Gain(), std::pow(10.0f, 3.0f / 20.0f));
    EXPECT_EQ(glitch->audioMixer->path, "Audio Mixers/Test");
    // At -80 dB a plain conversion would still give a factor of 0.0001. The floor has to count as
    // exactly 0, which then silences the children whatever their own volume.
    glitch->parent->volume = AudioMixer::MIN_DB;  // its parent's fader fully down
    EXPECT_EQ(glitch->Gain(), 0.0f) << "silent, not 80 dB down";
}

TEST(AudioMixer, ExposedParametersReadAndWriteTheirGroupsVolume) {
    auto mixer = AudioMixer::FromJson(TREE, "Audio Mixers/Test");
    // Starts at a value other than the authored -10, so the check fails if GetFloat returns true
    // without writing.
    float dB = 1.0f;
    ASSERT_TRUE(mixer->GetFloat("BGMVolume", dB));
    EXPECT_FLOAT_EQ(dB, -10.0f) << "starts at the authored level";
    ASSERT_TRUE(mixer->SetFloat("SoundEffectVolume", -6.89f));
    EXPECT_FLOAT_EQ(mixer->FindMatchingGroups("Master/SFX").at(0)->volume, -6.89f);
    // A value out of range is not an error: SetFloat still returns true and stores the nearest
    // limit.
    ASSERT_TRUE(mixer->SetFloat("BGMVolume", 40.0f));
    ASSERT_TRUE(mixer->GetFloat("BGMVolume", dB));
    EXPECT_FLOAT_EQ(dB, 20.0f) << "clamped to the mixer's ceiling";

    dB = 7.0f;
    EXPECT_FALSE(mixer->GetFloat("MusicVolume", dB));
    EXPECT_FLOAT_EQ(dB, 7.0f) << "untouched for an unknown name";
    EXPECT_FALSE(mixer->SetFloat("MusicVolume", 0.0f));
}

// One malformed file. The name becomes part of the test's name, so it must be unique and hold only
// letters, digits or underscores; message is a part of the expected error text. json is a
// std::string because DeepGroups builds its text at run time.
struct BadMixer {
    const char* name;
    std::string json;
    const char* message;
};

// Groups nested `levels` deep, each named G.
std::string DeepGroups(int levels) {
    // Each pass opens one group around the innermost one, so the result holds levels + 1 groups:
    // DeepGroups(64) nests 65, one more than the 64 its error message names. The repeated name is
    // no duplicate, since every level has a longer path.
    std::string out;
    for (int i = 0; i < levels; ++i) out += R"({"name": "G", "children": [)";
    out += R"({"name": "G"})";
    for (int i = 0; i < levels; ++i) out += "]}";
    return R"({"groups": )" + out + "}";
}

class MalformedMixer : public ::testing::TestWithParam<BadMixer> {};

TEST_P(MalformedMixer, IsRefusedNamingFileFieldAndValue) {
    // Caught by hand because the text of the exception is checked as well as its type. FAIL leaves
    // the test if parsing succeeds, and an exception of another type fails it too.
    try {
        AudioMixer::FromJson(GetParam().json, "Audio Mixers/Main Audio Mixer");
        FAIL() << "accepted";
    } catch (const ResourceError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Audio mixer \"Audio Mixers/Main Audio Mixer\": "));
        EXPECT_THAT(e.what(), HasSubstr(GetParam().message));
    }
}

// Each case breaks one rule, and the message leads to the place: by group name where it is known,
// otherwise by index, as in "child 0". HugeVolume exceeds the largest float, about 3.4e38, and is
// reported as such, not as outside -80..20 like LoudVolume.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedMixer,
    ::testing::Values(
        BadMixer{"NotJson", "{", ": not a JSON object"},
        BadMixer{"NoGroups", R"({"kind": "mixer"})", "\"groups\" is missing"},
        BadMixer{"NamelessChild", R"({"groups": {"name": "Master", "children": [{"volume": 0}]}})",
                 "group \"Master\": child 0: the member \"name\" is missing"},
        BadMixer{"SlashInName", R"({"groups": {"name": "Master", "children": [{"name": "A/B"}]}})",
                 "\"name\" is \"A/B\", needs a non-empty name without '/'"},
        BadMixer{"DuplicateChild",
                 R"({"groups": {"name": "Master", "children": [{"name": "SFX"}, {"name": "SFX"}]}})",
                 "group \"Master\": group \"SFX\": two groups share this path"},
        BadMixer{"LoudVolume", R"({"groups": {"name": "Master", "volume": 30}})",
                 "group \"Master\": \"volume\" is 30, must be a number of dB in -80..20"},
        BadMixer{"TextVolume", R"({"groups": {"name": "Master", "volume": "-6"}})",
                 "\"volume\" is \"-6\", expected a number"},
        BadMixer{"HugeVolume", R"({"groups": {"name": "Master", "volume": 1e39}})",
                 "\"volume\" is 1e+39, expected a finite number within the range of a float"},
        BadMixer{"GroupsTooDeep", DeepGroups(64), "groups nest deeper than 64 levels"},
        BadMixer{"ChildrenNotList", R"({"groups": {"name": "Master", "children": {}}})",
                 "group \"Master\": \"children\" is {}, expected an array"},
        BadMixer{"UnknownParameterGroup",
                 R"({"groups": {"name": "Master"}, "parameters": [{"name": "BGMVolume", "group": "BGM"}]})",
                 "parameter 0: \"group\" is \"BGM\", no group has this path; write it from the root, e.g. "
                 "\"Master/SFX\""},
        BadMixer{"ParameterTwice",
                 R"({"groups": {"name": "Master"}, "parameters": [{"name": "V", "group": "Master"},
                                                                  {"name": "V", "group": "Master"}]})",
                 "parameter 1: \"name\" is \"V\", exposed twice"},
        BadMixer{"ParameterWithoutGroup", R"({"groups": {"name": "Master"}, "parameters": [{"name": "V"}]})",
                 "parameter 0: the member \"group\" is missing"}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace engine::test
