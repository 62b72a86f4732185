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
    // Game folders from the top ("game/registry") to the bottom ("game/common"), and the one
    // library each builds.
    std::vector<std::string> gameFolders;
    std::map<std::string, std::string> gameLibraries;
};

// Reads the three tables of docs/layers.md. Throws std::runtime_error naming the line that cannot
// be read, or a table that is missing.
Layers ReadLayers(const std::filesystem::path& doc);

// One include line that breaks a rule: "engine/core/Object.h:3: includes "game/X.h": ...".
using Violations = std::vector<std::string>;

// Checks every `#include "..."` of the parts' .h and .cpp files under `root`: a part includes only
// itself and the parts it may; an engine or game file includes only its own folder and those below
// it, and lies in a folder the tables place.
Violations CheckIncludes(const std::filesystem::path& root, const Layers& layers);

// Checks each game folder's CMakeLists.txt: it builds the one library the table names, from its own
// files only, which links no game library of its own floor or above, and needs no
// LINK_INTERFACE_MULTIPLICITY (which only a cycle of libraries needs).
Violations CheckGameLibraries(const std::filesystem::path& root, const Layers& layers);

}  // namespace quadview::layers
