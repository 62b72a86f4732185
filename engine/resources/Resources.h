#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Resource.h"

namespace engine {

// A content path that is malformed, leaves the content root, or names a resource of another kind.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a loader gets: the content path as asked ("Stages/Stage101"), the file found for it and its bytes.
struct ResourceFile {
    std::string path;
    std::filesystem::path file;
    std::string bytes;
};

// Loads content by path from one content root, the way game code names it: "Stages\\Stage101" or
// "prefabs/Cloud Canvas", with '\' or '/' and without the file extension.
//   auto text = Resources::Load<TextAsset>("Stages\\Stage101");   // null when absent
// A path that leaves the root ("..", absolute, a link pointing outside) or whose file is of another
// kind is a ResourceError naming the path. Loaded resources are shared while someone holds them.
class Resources {
public:
    struct Loader {
        std::type_index type;
        std::string kindName;                 // "text", "texture", ... for messages
        std::vector<std::string> extensions;  // ".txt", ".png", ...
        std::string jsonKind;                 // for ".json" files: the value of their "kind" member
        std::function<std::shared_ptr<Resource>(const ResourceFile&)> load;
    };
    static void RegisterLoader(Loader loader);

    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Load(path, typeid(T)));
    }
    static std::shared_ptr<Resource> Load(std::string_view path, std::type_index type);

    // The file of a content path (any kind), checked to stay inside the root; empty when absent.
    static std::filesystem::path Resolve(std::string_view path);
    // "a\\b/c" -> "a/b/c"; throws ResourceError for absolute paths and ".." parts.
    static std::string Normalize(std::string_view path);
    // Forgets loaded resources, so the next Load reads the file again.
    static void ClearCache();
};

// A text file (".txt", or any ".json" read as text).
class TextAsset : public Resource {
public:
    std::string text;
};

}  // namespace engine
