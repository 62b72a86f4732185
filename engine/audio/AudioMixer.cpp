/*
 * Builds a mixer from JSON and gives access to its group volumes by exposed name. FromJson first
 * flattens the group tree into groups_, each parent ahead of its children, and then resolves the
 * parameters, which need the finished list because they point into it. SetFloat and GetFloat go
 * through such a parameter straight to the group's volume in dB, so the group holds the only copy
 * of the value.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/scene/JsonCursor.h"

namespace engine {

namespace {

using nlohmann::json;

// Deeper group trees are refused: no mix needs them, and reading one could exhaust the stack.
constexpr int MAX_GROUP_DEPTH = 64;

[[noreturn]] void ThrowMixerError(const std::string& message) {
    throw ResourceError(message);
}

// Appends the group at `node` and its subtree to `groups` in tree order.
void ParseGroup(const JsonCursor& node, AudioMixerGroup* parent,
                std::vector<std::unique_ptr<AudioMixerGroup>>& groups, int depth = 1) {
    // The root counts as level 1, so 64 levels pass and the 65th fails before its children are
    // read.
    if (depth > MAX_GROUP_DEPTH)
        node.Fail("groups nest deeper than " + std::to_string(MAX_GROUP_DEPTH) + " levels");
    if (!node.json().is_object())
        node.Fail("a group must be an object, found " + JsonCursor::Show(node.json()));
    std::string name = node.String("name");
    // Paths are joined with '/', so a slash inside a name would make them ambiguous.
    if (name.empty() || name.find('/') != std::string::npos)
        node.FailMember("name", "needs a non-empty name without '/'");
    auto group = std::make_unique<AudioMixerGroup>();
    group->name = name;
    group->path = parent ? parent->path + "/" + group->name : group->name;
    group->parent = parent;
    JsonCursor at = node.Relabel("group \"" + group->name + "\"");
    if (at.Has("volume")) {
        float volume = at.Number("volume");
        if (volume < AudioMixer::MIN_DB || volume > AudioMixer::MAX_DB)
            at.FailMember("volume", "must be a number of dB in -80..20");
        group->volume = volume;
    }
    // Compares whole paths, so "UI" may appear under two different parents but not twice under
    // one. It runs before the push, or the group would match itself.
    for (const auto& g : groups) {
        if (g->path == group->path)
            at.Fail("two groups share this path; rename one");
    }
    // Taken before the move empties `group`. The children keep it as their parent, and it stays
    // valid when the vector grows because only the owning pointers move.
    AudioMixerGroup* self = group.get();
    groups.push_back(std::move(group));
    for (const JsonCursor& child : at.Elements("children", "child"))
        ParseGroup(child, self, groups, depth + 1);
}

}  // namespace

std::shared_ptr<AudioMixer> AudioMixer::FromJson(std::string_view text, const std::string& path) {
    // Parsing without exceptions yields a discarded value for broken text, so the error below can
    // name the mixer's path.
    json doc = json::parse(text, nullptr, false);
    JsonCursor at(doc, "Audio mixer \"" + path + "\"", ThrowMixerError);
    if (doc.is_discarded() || !doc.is_object())
        at.Fail("not a JSON object");
    if (!at.Has("groups"))
        at.Fail("\"groups\" is missing; give the root group, e.g. {\"name\": \"Master\"}");

    std::shared_ptr<AudioMixer> mixer(new AudioMixer());
    mixer->path = path;
    ParseGroup(at.Member("groups"), nullptr, mixer->groups_);
    // A plain pointer back, since the mixer owns its groups.
    for (auto& g : mixer->groups_) g->audioMixer = mixer.get();

    for (const JsonCursor& p : at.Elements("parameters", "parameter")) {
        if (!p.json().is_object())
            p.Fail("expected an object with \"name\" and \"group\", found " + JsonCursor::Show(p.json()));
        std::string name = p.String("name");
        std::string groupPath = p.String("group");
        if (mixer->FindParameter(name))
            p.FailMember("name", "exposed twice");
        // The full path must match: "SFX" does not find "Master/SFX".
        auto g = std::find_if(mixer->groups_.begin(), mixer->groups_.end(),
                              [&](const auto& group) { return group->path == groupPath; });
        if (g == mixer->groups_.end()) {
            // groups_[0] exists and is the root, because ParseGroup either adds the root first or
            // throws.
            p.FailMember("group", "no group has this path; write it from the root, e.g. \"" +
                                      mixer->groups_[0]->path + "/SFX\"");
        }
        mixer->parameters_.push_back({name, g->get()});
    }
    return mixer;
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    for (const auto& p : parameters_) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

// Returns false for an unknown name, even with a NaN value. NaN has to be refused separately
// because std::clamp would pass it through; other values are limited to the range, so 35 is stored
// as 20.
bool AudioMixer::SetFloat(std::string_view name, float dB) {
    const Parameter* p = FindParameter(name);
    if (!p)
        return false;
    if (std::isnan(dB))
        throw std::invalid_argument("AudioMixer::SetFloat(\"" + std::string(name) + "\"): NaN dB");
    p->group->volume = std::clamp(dB, AudioMixer::MIN_DB, AudioMixer::MAX_DB);
    return true;
}

// Leaves dB untouched when the name is unknown. Otherwise it gives the stored volume, which may
// differ from the value last passed to SetFloat because of the clamp.
bool AudioMixer::GetFloat(std::string_view name, float& dB) const {
    const Parameter* p = FindParameter(name);
    if (!p)
        return false;
    dB = p->group->volume;
    return true;
}

// Matches anywhere in the path, so "SFX" finds "Master/SFX" and also "Master/SFX/Steps", in tree
// order. The mixer must be owned by a shared_ptr, as those from FromJson are, or shared_from_this
// throws.
std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) {
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    std::shared_ptr<AudioMixer> self = shared_from_this();
    for (const auto& g : groups_) {
        // Aliasing pointers: holding a group keeps its mixer, and so its parents, alive.
        if (g->path.find(subPath) != std::string::npos)
            found.emplace_back(self, g.get());
    }
    return found;
}

}  // namespace engine
