/*
 * Builds a tree of game objects from JSON descriptions, recursing through children and prefab
 * instances, and records each object under its slash-separated path. An instance is built by a
 * nested builder with its own paths and pending references; its objects are then registered again
 * under the instance's path, and the instance's settings, overrides and extra children are applied
 * on top. References are only collected while building, so ResolveReferences must run once the
 * whole tree exists. Errors are thrown as SceneLoadError, and DestroyBuilt removes the registered
 * objects.
 */
#include "engine/scene/ObjectBuilder.h"

#include "engine/core/Behaviour.h"
#include "engine/core/JsonExcerpt.h"
#include "engine/core/Layers.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/JsonFieldReader.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneLoadError.h"

namespace engine {

using nlohmann::json;

namespace {

// Members accepted on a plain object; the same set limits the keys inside an override.
const std::set<std::string> kPlainKeys{"name",      "tag",           "layer",      "active",
                                       "transform", "rectTransform", "components", "children"};
// An instance has no "components" member: changes to the template's components go in "overrides",
// under the path of the object that holds them.
const std::set<std::string> kInstanceKeys{"prefab",    "name",          "tag",       "layer",   "active",
                                          "transform", "rectTransform", "overrides", "children"};

// A root object's path is just its name, without a leading slash.
std::string JoinPath(const std::string& parentPath, const std::string& name) {
    return parentPath.empty() ? name : parentPath + "/" + name;
}

}  // namespace

GameObject* ObjectBuilder::ObjectAt(const std::string& path) const {
    auto it = paths_.find(path);
    return it == paths_.end() ? nullptr : it->second;
}

// When two objects share a path, try_emplace keeps the first one, so references to that path reach
// the object built first.
void ObjectBuilder::Register(const std::string& path, GameObject* go) {
    paths_.try_emplace(path, go);
}

GameObject* ObjectBuilder::Build(const json& desc, Transform* parent, const std::string& parentPath) {
    // Counts the nesting level for the length of this call. The destructor takes it back on every
    // way out, including an exception, so siblings start from the same depth.
    struct Level {
        int& depth;
        explicit Level(int& d) : depth(++d) {}
        ~Level() { --depth; }
    } level(depth_);
    if (depth_ > MAX_OBJECT_DEPTH) {
        throw SceneLoadError(file_ + ": object under '" + parentPath + "' is nested deeper than " +
                             std::to_string(MAX_OBJECT_DEPTH) + " levels");
    }
    if (!desc.is_object()) {
        throw SceneLoadError(file_ + ": object under '" + parentPath +
                             "' is not a JSON object (value: " + JsonExcerpt(desc) + ")");
    }
    // Decided before the name is checked, because an instance may leave its name out and keep the
    // template's.
    if (desc.contains("prefab"))
        return BuildInstance(desc, parent, parentPath);
    auto name = desc.find("name");
    if (name == desc.end() || !name->is_string()) {
        throw SceneLoadError(file_ + ": object under '" + parentPath + "' has no \"name\" string");
    }
    return BuildPlain(desc, parent, JoinPath(parentPath, name->get<std::string>()));
}

// Takes parentless objects first, then whatever is still alive, such as objects placed under a
// parent that this builder did not make. alive() is asked again each time because destroying one
// object may have taken others with it.
void ObjectBuilder::DestroyBuilt() {
    for (auto& [path, go] : paths_) {
        if (go->alive() && go->transform()->parent() == nullptr)
            DestroyImmediate(go);
    }
    for (auto& [path, go] : paths_) {
        if (go->alive())
            DestroyImmediate(go);
    }
    paths_.clear();
    // Pending callbacks hold addresses of fields inside the objects just destroyed, so they must
    // not be run afterwards.
    pending_.clear();
}

// Unknown members are refused before the object is created. The object is then registered ahead of
// its settings, components and children, so if one of those throws, DestroyBuilt can still find
// it.
GameObject* ObjectBuilder::BuildPlain(const json& desc, Transform* parent, const std::string& path) {
    for (const auto& [key, value] : desc.items()) {
        if (!kPlainKeys.contains(key)) {
            throw SceneLoadError(file_ + ": object '" + path + "': unknown member '" + key +
                                 "' (value: " + JsonExcerpt(value) + ")");
        }
    }
    // The kind of transform is fixed at creation, so the description has to be consulted for it
    // before anything else is applied.
    auto kind = desc.contains("rectTransform") ? GameObject::TransformKind::RECT
                                               : GameObject::TransformKind::TRANSFORM;
    // Indexing a const json needs the key to exist; Build has already checked that "name" is there
    // and is a string.
    GameObject* go = GameObject::Create(desc["name"].get<std::string>(), kind);
    if (parent)
        go->transform()->SetParent(parent, false);
    Register(path, go);
    ApplyObjectSettings(go, desc, path, false);
    if (auto c = desc.find("components"); c != desc.end())
        AddComponents(go, *c, path);
    if (auto kids = desc.find("children"); kids != desc.end()) {
        if (!kids->is_array())
            throw SceneLoadError(file_ + ": object '" + path + "': \"children\" must be an array");
        for (const json& child : *kids) Build(child, go->transform(), path);
    }
    return go;
}

// The order matters: build the template, resolve its references, rename the root, register the
// paths, then apply settings, overrides and extra children.
GameObject* ObjectBuilder::BuildInstance(const json& desc, Transform* parent, const std::string& parentPath) {
    for (const auto& [key, value] : desc.items()) {
        if (!kInstanceKeys.contains(key)) {
            throw SceneLoadError(file_ + ": prefab instance under '" + parentPath + "': unknown member '" +
                                 key + "' (value: " + JsonExcerpt(value) + ")");
        }
    }
    const json& ref = desc["prefab"];
    if (!ref.is_string())
        throw SceneLoadError(file_ + ": \"prefab\" must be a content path (value: " + JsonExcerpt(ref) + ")");
    std::shared_ptr<Prefab> prefab;
    try {
        prefab = Resources::Load<Prefab>(ref.get<std::string>());
    } catch (const std::exception& e) {
        throw SceneLoadError(file_ + ": prefab instance under '" + parentPath + "': " + e.what());
    }
    // A null result and an exception are both load failures, and both are reported with the place
    // of the instance.
    if (!prefab) {
        throw SceneLoadError(file_ + ": prefab instance under '" + parentPath + "': no prefab \"" +
                             ref.get<std::string>() + "\" under the content root");
    }

    // templates_ lists the prefabs currently being expanded, outermost first. If A holds B and B
    // holds A, the second A is found in [A, B] and the message shows "A -> B -> A". Without this
    // test the expansion would go on until the depth limit.
    if (std::find(templates_.begin(), templates_.end(), prefab->path) != templates_.end()) {
        std::string chain;
        for (const std::string& t : templates_) chain += t + " -> ";
        throw SceneLoadError(file_ + ": prefab instance under '" + parentPath + "': " + prefab->path +
                             " would contain itself (" + chain + prefab->path + ")");
    }
    // The template's own references resolve inside the template.
    ObjectBuilder inner(prefab->path);
    // Copied rather than shared, so a prefab used twice side by side is not mistaken for one that
    // contains itself.
    inner.templates_ = templates_;
    inner.templates_.push_back(prefab->path);
    inner.depth_ = depth_ - 1;  // the template's root stands at this instance's level
    GameObject* go = inner.Build(prefab->root, parent, "");
    // Must come before the overrides. A template reference still pending at that point would later
    // be written over an override of the same field, even one that set it to null.
    inner.ResolveReferences();

    // The nested builder's paths start with the template's own root name, whatever the instance is
    // called, so this name is needed to cut that prefix off.
    std::string rootName = prefab->root.value("name", std::string());
    if (auto n = desc.find("name"); n != desc.end()) {
        if (!n->is_string())
            throw SceneLoadError(file_ + ": prefab instance \"name\" must be a string");
        go->name = n->get<std::string>();
    }
    // Uses the final name, so it has to follow the renaming above.
    std::string path = JoinPath(parentPath, go->name);
    // Registering the template's objects here lets references in the enclosing file reach inside
    // the instance. With "Cloud Canvas" as the root name, 12 characters are cut from "Cloud
    // Canvas/Panel", leaving "/Panel" to append to the instance's path.
    for (const auto& [innerPath, object] : inner.paths_) {
        // "Cloud Canvas/Panel" inside the template is "<instance path>/Panel" here.
        Register(innerPath == rootName ? path : path + innerPath.substr(rootName.size()), object);
    }
    ApplyObjectSettings(go, desc, path, true);

    if (auto ov = desc.find("overrides"); ov != desc.end()) {
        if (!ov->is_object())
            throw SceneLoadError(file_ + ": object '" + path + "': \"overrides\" must be an object");
        for (const auto& [target, changes] : ov->items()) {
            // Targets are written as paths inside the template, root name included, so they are
            // looked up in the nested builder and do not depend on the instance's name.
            GameObject* t = inner.ObjectAt(target);
            if (!t) {
                throw SceneLoadError(file_ + ": object '" + path + "': override target '" + target +
                                     "' is not an object of " + prefab->path);
            }
            // The same object's path in the enclosing file, used for error messages.
            std::string targetPath = target == rootName ? path : path + target.substr(rootName.size());
            if (!changes.is_object()) {
                throw SceneLoadError(file_ + ": object '" + targetPath + "': an override must be an object");
            }
            for (const auto& [key, value] : changes.items()) {
                if (key != "components" && !kPlainKeys.contains(key)) {
                    throw SceneLoadError(file_ + ": object '" + targetPath + "': unknown override '" + key +
                                         "'");
                }
            }
            ApplyObjectSettings(t, changes, targetPath, true);
            if (auto comps = changes.find("components"); comps != changes.end()) {
                if (!comps->is_object()) {
                    throw SceneLoadError(file_ + ": object '" + targetPath +
                                         "': override \"components\" maps a type name to its fields");
                }
                for (const auto& [typeName, fields] : comps->items()) {
                    const auto* entry = TypeRegistry::FindByName(typeName);
                    Component* c = nullptr;
                    for (const auto& comp : t->components()) {
                        // typeid gives the dynamic type because it is applied to a reference to
                        // the object. The match is exact: a component of a derived type does not
                        // count, and of several equal ones the first living one is changed.
                        const Component& candidate = *comp;
                        if (entry && candidate.alive() && std::type_index(typeid(candidate)) == entry->type) {
                            c = comp.get();
                            break;
                        }
                    }
                    // Also reached when the type name is not registered, since entry is then null
                    // and nothing matches.
                    if (!c) {
                        throw SceneLoadError(file_ + ": object '" + targetPath + "': override of component " +
                                             typeName + ", which the object does not have");
                    }
                    // Fields the override leaves out keep the template's values. References set
                    // here are queued on this builder, so their paths are resolved in the
                    // enclosing file and not in the template.
                    ApplyComponentFields(c, fields, targetPath, typeName);
                }
            }
        }
    }
    if (auto kids = desc.find("children"); kids != desc.end()) {
        // Extra children hang under the template's root but are built by this builder, so they
        // belong to the enclosing file's paths.
        for (const json& child : *kids) Build(child, go->transform(), path);
    }
    return go;
}

// Members that are absent leave the object as it is, which lets the same code serve new objects,
// instances and overrides.
void ObjectBuilder::ApplyObjectSettings(GameObject* go, const json& desc, const std::string& path,
                                        bool isOverride) {
    // Reads desc[key] on a const json, so it may only be called for a key already found in desc.
    auto fail = [&](const std::string& key, const std::string& problem) {
        throw SceneLoadError(file_ + ": object '" + path + "': " + problem + " (\"" + key +
                             "\": " + JsonExcerpt(desc[key]) + ")");
    };
    // A plain object got its name at creation. Renaming here does not touch paths_: the object
    // stays registered under its earlier path.
    if (isOverride && desc.contains("name") && desc["name"].is_string())
        go->name = desc["name"].get<std::string>();
    if (auto t = desc.find("tag"); t != desc.end()) {
        if (!t->is_string())
            fail("tag", "the tag must be a string");
        go->tag = t->get<std::string>();
    }
    if (auto l = desc.find("layer"); l != desc.end()) {
        // Starts at -1 for anything but a string, so a value such as true or 1.5 falls through to
        // the "unknown layer" error.
        int layer = l->is_string() ? Layers::NameToLayer(l->get<std::string>()) : -1;
        if (l->is_number_integer()) {
            // As int64 an unsigned beyond its range reads negative, and is refused with the rest.
            const int64_t n = l->get<int64_t>();
            layer = n >= 0 && n < Layers::COUNT ? static_cast<int>(n) : -1;
        }
        if (layer < 0 || layer >= Layers::COUNT)
            fail("layer", "unknown layer");
        go->SetLayer(layer);
    }
    if (auto a = desc.find("active"); a != desc.end()) {
        if (!a->is_boolean())
            fail("active", "\"active\" must be true or false");
        go->SetActive(a->get<bool>());
    }
    ApplyTransform(go, desc, path);
}

// Applies whichever transform member is present and does nothing if there is none. BuildPlain
// picks the transform kind from the same key, so the two mismatch checks matter mainly for
// instances and overrides, where the object already exists.
void ObjectBuilder::ApplyTransform(GameObject* go, const json& desc, const std::string& path) {
    const char* key = desc.contains("rectTransform") ? "rectTransform" : "transform";
    auto it = desc.find(key);
    if (it == desc.end())
        return;
    std::string where = file_ + ": object '" + path + "', " + key;
    if (!it->is_object())
        throw SceneLoadError(where + " must be an object (value: " + JsonExcerpt(*it) + ")");
    auto* rect = go->rectTransform();
    if (std::string(key) == "rectTransform" && !rect) {
        throw SceneLoadError(where +
                             ": the object has a plain transform; rectTransform fits only UI objects");
    }
    if (std::string(key) == "transform" && rect) {
        throw SceneLoadError(where + ": the object is laid out by a rectTransform; set that instead");
    }
    // Position, rotation and scale are common to both kinds; rect transforms add their layout fields.
    struct Common {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1, 1, 1};
        RectTransform* rect = nullptr;
        void Reflect(FieldVisitor& v) {
            if (!rect)
                v("position", position);
            v("rotation", rotation);
            v("scale", scale);
            if (rect)
                rect->Reflect(v);
        }
    } common;
    Transform* t = go->transform();
    // Starting from the current values means a member left out changes nothing: an override with
    // only "scale" keeps position and rotation.
    common.position = t->localPosition();
    common.rotation = t->localRotation();
    common.scale = t->localScale();
    common.rect = rect;
    JsonFieldReader reader(*it, where, *this);
    common.Reflect(reader);
    reader.CheckAllUsed();
    // For a rect, "position" was not read through common, which still holds the value copied
    // before the layout fields were applied, so it is not written back.
    if (!rect)
        t->SetLocalPosition(common.position);
    t->SetLocalRotation(common.rotation);
    t->SetLocalScale(common.scale);
}

void ObjectBuilder::AddComponents(GameObject* go, const json& list, const std::string& path) {
    if (!list.is_array())
        throw SceneLoadError(file_ + ": object '" + path + "': \"components\" must be an array");
    for (const json& desc : list) {
        // A description that is not an object yields end(), so the test below reports it together
        // with a missing "type" and never dereferences the iterator.
        auto type = desc.is_object() ? desc.find("type") : desc.end();
        if (type == desc.end() || !type->is_string()) {
            throw SceneLoadError(file_ + ": object '" + path +
                                 "': a component needs a \"type\" (value: " + JsonExcerpt(desc) + ")");
        }
        std::string typeName = type->get<std::string>();
        const auto* entry = TypeRegistry::FindByName(typeName);
        if (!entry) {
            throw SceneLoadError(file_ + ": object '" + path + "': unknown component type '" + typeName +
                                 "'; register it in the component registry");
        }
        // Attached before its fields are read, in the order of the JSON list.
        Component* c = go->AttachComponent(entry->create());
        ApplyComponentFields(c, desc, path, typeName);
    }
}

// Serves both new components and overrides. Object and component references found here stay
// pending until ResolveReferences.
void ObjectBuilder::ApplyComponentFields(Component* c, const json& fields, const std::string& path,
                                         const std::string& typeName) {
    std::string where = file_ + ": object '" + path + "', component " + typeName;
    if (!fields.is_object())
        throw SceneLoadError(where + ": fields must be an object (value: " + JsonExcerpt(fields) + ")");
    // Handled apart from reflection because it goes through SetEnabled, which needs a Behaviour;
    // the cast gives null for other components and the member is then refused.
    if (auto e = fields.find("enabled"); e != fields.end()) {
        auto* b = dynamic_cast<Behaviour*>(c);
        if (!b || !e->is_boolean()) {
            throw SceneLoadError(where + ": \"enabled\" must be true or false on a behaviour (value: " +
                                 JsonExcerpt(*e) + ")");
        }
        b->SetEnabled(e->get<bool>());
    }
    JsonFieldReader reader(fields, where, *this);
    c->Reflect(reader);
    // Neither name is read through the reader, so without this exemption both would be reported as
    // unknown fields.
    reader.CheckAllUsed({"type", "enabled"});
}

// Call it after the whole tree is built, because a reference may name an object that comes later
// in the file. Paths are looked up only among this builder's registered objects.
void ObjectBuilder::ResolveReferences() {
    // Taking the list out first leaves pending_ empty, so a second call does not apply the same
    // references again.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& ref : pending) {
        GameObject* go = ObjectAt(ref.path);
        if (!go) {
            throw SceneLoadError(ref.where + ": no object at path '" + ref.path + "' in " + file_ +
                                 " (value: \"" + ref.path + "\")");
        }
        ref.apply(go);
    }
}

}  // namespace engine
