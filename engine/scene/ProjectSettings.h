#pragma once

namespace engine {

// Reads "ProjectSettings.json" from the content root: the named layers
//   {"layers": {"8": "World1", "9": "World2"}}
// Absent file: the engine's default layers only.
class ProjectSettings {
public:
    static void Load();
};

}  // namespace engine
