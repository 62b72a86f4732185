#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/JsonExcerpt.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

using nlohmann::json;

constexpr float MIN_DB = -80.0f;
constexpr float MAX_DB = 20.0f;
// Deeper group trees are refused: no mix needs them, and reading one could exhaust the stack.
constexpr int MAX_GROUP_DEPTH = 64;

[[noreturn]] void Fail(const std::string& path, const std::string& where, const std::string& problem) {
    throw ResourceError("Audio mixer \"" + path + "\", " + where + ": " + problem);
}

std::string Quoted(const json& value) {
    return JsonExcerpt(value);
}

// Appends `node` and its subtree to `groups` in tree order.
void ParseGroup(const json& node, AudioMixerGroup* parent, const std::string& where, const std::string& path,
                std::vector<std::unique_ptr<AudioMixerGroup>>& groups, int depth = 1) {
    if (depth > MAX_GROUP_DEPTH)
        Fail(path, where, "groups nest deeper than " + std::to_string(MAX_GROUP_DEPTH) + " levels");
    if (!node.is_object())
        Fail(path, where, "a group must be an object, found " + Quoted(node));
    auto name = node.find("name");
    if (name == node.end() || !name->is_string() || name->get<std::string>().empty() ||
        name->get<std::string>().find('/') != std::string::npos) {
        Fail(path, where + ".name",
             "needs a non-empty name without '/', found " +
                 (name == node.end() ? std::string("nothing") : Quoted(*name)));
    }
    auto group = std::make_unique<AudioMixerGroup>();
    group->name = name->get<std::string>();
    group->path = parent ? parent->path + "/" + group->name : group->name;
    group->parent = parent;
    if (auto volume = node.find("volume"); volume != node.end()) {
        if (!volume->is_number() || !(volume->get<double>() >= MIN_DB && volume->get<double>() <= MAX_DB)) {
            Fail(path, group->path + ".volume",
                 "must be a number of dB in -80..20, found " + Quoted(*volume));
        }
        group->volume = volume->get<float>();
    }
    for (const auto& g : groups) {
        if (g->path == group->path)
            Fail(path, group->path, "two groups share this path; rename one");
    }
    AudioMixerGroup* self = group.get();
    groups.push_back(std::move(group));
    if (auto children = node.find("children"); children != node.end()) {
        if (!children->is_array())
            Fail(path, self->path + ".children", "must be a list, found " + Quoted(*children));
        for (size_t i = 0; i < children->size(); ++i) {
            ParseGroup((*children)[i], self, self->path + ".children[" + std::to_string(i) + "]", path,
                       groups, depth + 1);
        }
    }
}

}  // namespace

std::shared_ptr<AudioMixer> AudioMixer::FromJson(std::string_view text, const std::string& path) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        Fail(path, "file", "not a JSON object");
    auto root = doc.find("groups");
    if (root == doc.end())
        Fail(path, "groups", "missing; give the root group, e.g. {\"name\": \"Master\"}");

    std::shared_ptr<AudioMixer> mixer(new AudioMixer());
    mixer->path = path;
    ParseGroup(*root, nullptr, "groups", path, mixer->groups_);
    for (auto& g : mixer->groups_) g->audioMixer = mixer.get();

    auto params = doc.find("parameters");
    if (params == doc.end())
        return mixer;
    if (!params->is_array())
        Fail(path, "parameters", "must be a list, found " + Quoted(*params));
    for (size_t i = 0; i < params->size(); ++i) {
        const json& p = (*params)[i];
        std::string where = "parameters[" + std::to_string(i) + "]";
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("group") ||
            !p["group"].is_string()) {
            Fail(path, where, "needs \"name\" and \"group\" strings, found " + Quoted(p));
        }
        std::string name = p["name"].get<std::string>();
        std::string groupPath = p["group"].get<std::string>();
        if (mixer->FindParameter(name))
            Fail(path, where + ".name", "\"" + name + "\" is exposed twice");
        auto g = std::find_if(mixer->groups_.begin(), mixer->groups_.end(),
                              [&](const auto& group) { return group->path == groupPath; });
        if (g == mixer->groups_.end()) {
            Fail(path, where + ".group",
                 "no group has the path \"" + groupPath + "\"; write it from the root, e.g. \"" +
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

bool AudioMixer::SetFloat(std::string_view name, float dB) {
    const Parameter* p = FindParameter(name);
    if (!p)
        return false;
    if (std::isnan(dB))
        throw std::invalid_argument("AudioMixer::SetFloat(\"" + std::string(name) + "\"): NaN dB");
    p->group->volume = std::clamp(dB, MIN_DB, MAX_DB);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& dB) const {
    const Parameter* p = FindParameter(name);
    if (!p)
        return false;
    dB = p->group->volume;
    return true;
}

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
