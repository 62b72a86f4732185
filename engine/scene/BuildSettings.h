#pragma once

#include <string>
#include <vector>

namespace engine {

// The scenes of the build in order, read from "Scenes/build.json": {"scenes": ["Main Scene", ...]}.
// A scene's build index is its position; its file is "Scenes/<title>.json".
class BuildSettings {
public:
    static void Load();
    static const std::vector<std::string>& scenes();
    static int IndexOf(const std::string& title);  // -1 when not listed
};

}  // namespace engine
