/*
 * Builds a prefab's JSON tree into live objects inside one construction scope, then awakens the
 * copy once it is named and parented.
 */
#include "engine/scene/Prefab.h"

#include "engine/core/World.h"
#include "engine/scene/ObjectBuilder.h"

namespace engine {

GameObject* Instantiate(const Prefab& prefab, Transform* parent, bool worldPositionStays) {
    GameObject* root = nullptr;
    {
        World::ConstructionScope building;
        ObjectBuilder builder(prefab.path);
        try {
            root = builder.Build(prefab.root, nullptr, "");
            builder.ResolveReferences();
        } catch (...) {
            builder.DestroyBuilt();
            throw;
        }
        root->name += "(Clone)";
        if (parent)
            root->transform()->SetParent(parent, worldPositionStays);
    }
    // Comes after the scope has closed, so Awake sees the final name and parent.
    World::Get().Awaken(root);
    return root;
}

}  // namespace engine
