#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace quadview::layers {

// The layers as docs/layers.md states them.
struct Layers {
    // Each part ("game/") and the other parts its files may include.
    std::map<std::string, std::vector<std::string>> parts;
    // Engine folders from the top ("engine/runtime") to the bottom ("engine/core").
    std::vector<std::string> engineFolders;
};

// Reads the two tables of docs/layers.md. Throws std::runtime_error naming the line that cannot
// be read, or a table that is missing.
Layers ReadLayers(const std::filesystem::path& doc);

// One include line that breaks a rule: "engine/core/Object.h:3: includes "game/X.h": ...".
using Violations = std::vector<std::string>;

// Checks every `#include "..."` of the parts' .h and .cpp files under `root`: a part includes only
// itself and the parts it may; an engine file includes only its own folder and those below it, and
// lies in a folder the table places.
Violations CheckIncludes(const std::filesystem::path& root, const Layers& layers);

}  // namespace quadview::layers
