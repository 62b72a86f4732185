#pragma once

#include <string>

namespace engine {

// A loaded scene: the objects created from one scene file, or the scene kept across loads.
struct Scene {
    std::string name;
    std::string path;     // content path of the scene file, "" for scenes made in code
    int buildIndex = -1;  // position in the build list, -1 when not listed
};

}  // namespace engine
