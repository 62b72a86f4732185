#pragma once

namespace engine {

// Reads "ProjectSettings.json" from the content root: the named layers and the screen shape the game
// is laid out for (Screen::designAspect; absent: any)
//   {"layers": {"8": "World1", "9": "World2"}, "screenShape": [9, 16]}
// Absent file: the engine's default layers only.
class ProjectSettings {
public:
    static void Load();
};

}  // namespace engine
