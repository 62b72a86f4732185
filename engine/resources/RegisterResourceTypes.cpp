/*
 * Registers the loader that copies a .txt or .json file's bytes into a TextAsset; repeated calls
 * add nothing, because RegisterLoader ignores duplicates.
 */
#include "engine/resources/RegisterResourceTypes.h"

#include "engine/resources/Resources.h"

namespace engine {

void RegisterResourceTypes() {
    Resources::RegisterLoader({typeid(TextAsset), "text", {".txt", ".json"}, "", [](const ResourceFile& f) {
                                   auto t = std::make_shared<TextAsset>();
                                   t->text = f.bytes;
                                   return t;
                               }});
}

}  // namespace engine
