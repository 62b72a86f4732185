/*
 * Registers the loader that turns a .json file into a Prefab resource. It checks only that the
 * root is an object with a name and keeps the rest of the tree as JSON for Instantiate to build.
 */
#include "engine/scene/RegisterSceneTypes.h"

#include "engine/resources/Resources.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneLoadError.h"

namespace engine {

void RegisterSceneTypes() {
    Resources::RegisterLoader({typeid(Prefab), "prefab", {".json"}, "prefab", [](const ResourceFile& f) {
                                   auto doc = ParseJsonFile(f.bytes, f.path + ".json");
                                   auto root = doc.find("root");
                                   if (root == doc.end() || !root->is_object() || !root->contains("name")) {
                                       throw SceneLoadError(
                                           f.path + ".json: a prefab needs \"root\": {\"name\": ...}");
                                   }
                                   auto p = std::make_shared<Prefab>();
                                   // Moved, not copied: doc is dropped on return, and a hierarchy
                                   // can be large.
                                   p->root = std::move(*root);
                                   return p;
                               }});
}

}  // namespace engine
