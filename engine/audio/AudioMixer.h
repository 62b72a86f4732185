#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Resource.h"

namespace engine {

// A tree of mixer groups with volumes in dB, and float parameters exposed by name, each bound to one
// group's volume. Loaded from a ".json" file of kind "mixer":
//   { "kind": "mixer",
//     "groups": { "name": "Master", "volume": 0, "children": [
//                 { "name": "BGM", "volume": -3 },
//                 { "name": "SFX", "children": [ { "name": "Glitch", "volume": -10 } ] } ] },
//     "parameters": [ { "name": "BGMVolume", "group": "Master/BGM" } ] }
// "volume" defaults to 0 dB and "children" to none. Volumes run from MIN_DB, a fader pulled fully
// down (silence), to MAX_DB. Changes are game-thread state; the software mixer picks them up at its
// next Update.
class AudioMixer : public Resource, public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr float MIN_DB = -80.0f;
    static constexpr float MAX_DB = 20.0f;

    // Throws ResourceError naming `path`, the field and the value for anything malformed.
    static std::shared_ptr<AudioMixer> FromJson(std::string_view json, const std::string& path);

    // Sets the exposed parameter, clamped to MIN_DB..MAX_DB; false when no parameter has that name.
    bool SetFloat(std::string_view name, float dB);
    // The exposed parameter's current value; false (and `dB` untouched) when there is none.
    bool GetFloat(std::string_view name, float& dB) const;

    // The groups whose path ("Master/SFX/Glitch") contains `subPath`, in tree order (parents before
    // children): "Glitch" finds the glitch group first, "Master" finds every group, "" finds all.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath);

private:
    struct Parameter {
        std::string name;
        AudioMixerGroup* group;
    };

    AudioMixer() = default;
    const Parameter* FindParameter(std::string_view name) const;

    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;  // tree order; [0] is the root
    std::vector<Parameter> parameters_;
};

}  // namespace engine
