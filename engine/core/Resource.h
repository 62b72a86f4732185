#pragma once

#include <string>

namespace engine {

// Base of every loaded content item (text, texture, clip, prefab...). `path` is the content path it
// was loaded from, with '/' separators and no extension, as written in scene files.
class Resource {
public:
    virtual ~Resource() = default;
    std::string path;
};

}  // namespace engine
