// Copying a hierarchy: objects, transforms and every reflected field of every component. Fields are
// read from the original onto a tape and written onto a fresh component of the same type in the
// same visiting order, the way a serialiser would; references into the copied hierarchy are moved
// to the copy.
#include <stdexcept>
#include <unordered_map>
#include <variant>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

namespace {

using TapeValue = std::variant<bool, int, float, std::string, Vector2, Vector3, Vector4, Quaternion, Color,
                               Rect, Object*, std::shared_ptr<Resource>, size_t>;
using Remap = std::unordered_map<const Object*, Object*>;

// Records a component's fields by value in visiting order. Names are dropped, so position and type
// alone tie an entry to its field; the reader has to make the same sequence of calls.
class TapeWriter : public FieldVisitor {
public:
    std::vector<TapeValue> tape;

    void Field(const char*, bool& v) override { tape.emplace_back(v); }
    void Field(const char*, int& v) override { tape.emplace_back(v); }
    void Field(const char*, float& v) override { tape.emplace_back(v); }
    void Field(const char*, std::string& v) override { tape.emplace_back(v); }
    void Field(const char*, Vector2& v) override { tape.emplace_back(v); }
    void Field(const char*, Vector3& v) override { tape.emplace_back(v); }
    void Field(const char*, Vector4& v) override { tape.emplace_back(v); }
    void Field(const char*, Quaternion& v) override { tape.emplace_back(v); }
    void Field(const char*, Color& v) override { tape.emplace_back(v); }
    void Field(const char*, Rect& v) override { tape.emplace_back(v); }
    void Enum(const char*, const EnumSlot& s) override { tape.emplace_back(s.get()); }
    void ObjectRef(const char*, Ref<GameObject>& r) override {
        // Object and component references are both stored as Object*, so one tape type and one
        // remap serve them both.
        tape.emplace_back(static_cast<Object*>(r.get()));
    }
    void ComponentRef(const char*, const ComponentRefSlot& s) override {
        tape.emplace_back(static_cast<Object*>(s.get()));
    }
    void ResourceRef(const char*, const ResourceSlot& s) override { tape.emplace_back(s.get()); }
    void List(const char*, const ListSlot& s) override {
        size_t n = s.size();
        // The length precedes the elements, so the reader can size its list first: the ints 4 and
        // 7 are taped as 2, 4, 7.
        tape.emplace_back(n);
        for (size_t i = 0; i < n; ++i) s.visitElement(*this, i);
    }
    void Record(const char*, const RecordSlot& s) override { s.reflect(*this); }
};

// Replays a tape onto a fresh component, taking entries strictly in order. It holds the tape and
// the remap by reference, so both must outlive it.
class TapeReader : public FieldVisitor {
public:
    TapeReader(const std::vector<TapeValue>& tape, const Remap& remap) : tape_(tape), remap_(remap) {}

    void Field(const char*, bool& v) override { v = Next<bool>(); }
    void Field(const char*, int& v) override { v = Next<int>(); }
    void Field(const char*, float& v) override { v = Next<float>(); }
    void Field(const char*, std::string& v) override { v = Next<std::string>(); }
    void Field(const char*, Vector2& v) override { v = Next<Vector2>(); }
    void Field(const char*, Vector3& v) override { v = Next<Vector3>(); }
    void Field(const char*, Vector4& v) override { v = Next<Vector4>(); }
    void Field(const char*, Quaternion& v) override { v = Next<Quaternion>(); }
    void Field(const char*, Color& v) override { v = Next<Color>(); }
    void Field(const char*, Rect& v) override { v = Next<Rect>(); }
    void Enum(const char*, const EnumSlot& s) override { s.set(Next<int>()); }
    void ObjectRef(const char*, Ref<GameObject>& r) override { r = dynamic_cast<GameObject*>(Mapped()); }
    void ComponentRef(const char*, const ComponentRefSlot& s) override {
        s.set(dynamic_cast<Component*>(Mapped()));
    }
    void ResourceRef(const char*, const ResourceSlot& s) override {
        s.set(Next<std::shared_ptr<Resource>>());
    }
    void List(const char*, const ListSlot& s) override {
        size_t n = Next<size_t>();
        // Resized before the loop so that every index visited exists, even when the fresh
        // component starts with an empty list.
        s.resize(n);
        for (size_t i = 0; i < n; ++i) s.visitElement(*this, i);
    }
    void Record(const char*, const RecordSlot& s) override { s.reflect(*this); }

private:
    template <typename T>
    T Next() {
        // Catches a copy that asks for more entries than the original wrote. An entry of the wrong
        // type throws from std::get instead.
        if (pos_ >= tape_.size())
            throw std::logic_error("Instantiate: a component listed different fields on copy");
        return std::get<T>(tape_[pos_++]);
    }
    Object* Mapped() {
        Object* o = Next<Object*>();
        // References to destroyed objects become null in the copy.
        if (!o || !o->alive())
            return nullptr;
        auto it = remap_.find(o);
        // A target inside the copied hierarchy is swapped for its copy, while one outside stays
        // shared: a copied panel points to its own new label but still to the same outside camera.
        return it == remap_.end() ? o : it->second;
    }
    const std::vector<TapeValue>& tape_;
    const Remap& remap_;
    size_t pos_ = 0;
};

struct CopiedComponent {
    Component* original;
    Component* copy;
};

// Builds the objects and components of the copy, parent before children, and notes each pair for
// the later field pass. Fields can't be copied yet, because a reference may point to a sibling
// that has no copy so far.
GameObject* CopyStructure(const GameObject* original, Remap& remap, std::vector<CopiedComponent>& copies) {
    auto kind =
        original->rectTransform() ? GameObject::TransformKind::RECT : GameObject::TransformKind::TRANSFORM;
    GameObject* go = GameObject::Create(original->name, kind);
    go->tag = original->tag;
    go->SetLayer(original->layer());
    go->SetActive(original->activeSelf());
    remap[original] = go;
    // Transforms are mapped as well, since a component reference may name one.
    remap[original->transform()] = go->transform();

    Transform* src = original->transform();
    Transform* dst = go->transform();
    if (auto* srcRect = original->rectTransform()) {
        auto* dstRect = go->rectTransform();
        copies.push_back({srcRect, dstRect});  // anchors and sizes go over the tape like any field
        dstRect->SetLocalPosition({0, 0, srcRect->localPosition().z});
    } else {
        dst->SetLocalPosition(src->localPosition());
    }
    dst->SetLocalRotation(src->localRotation());
    dst->SetLocalScale(src->localScale());

    // Starts at 1 because index 0 is the transform, which Create has already made.
    for (size_t i = 1; i < original->components().size(); ++i) {
        Component* c = original->components()[i].get();
        if (!c->alive())
            continue;
        // typeid on the dereferenced pointer gives the most derived type, so the copy is made as
        // that type and not as a base.
        const auto* entry = TypeRegistry::FindByType(typeid(*c));
        if (!entry) {
            throw std::logic_error("Instantiate: cannot copy " + c->DebugName() +
                                   ": its type is not registered in the component registry");
        }
        Component* copy = go->AttachComponent(entry->create());
        if (auto* b = dynamic_cast<Behaviour*>(c))
            static_cast<Behaviour*>(copy)->SetEnabled(b->enabled());
        remap[c] = copy;
        copies.push_back({c, copy});
    }
    for (Transform* child : src->children()) {
        if (!child->gameObject()->alive())
            continue;
        GameObject* childCopy = CopyStructure(child->gameObject(), remap, copies);
        // Passing false keeps the local position, rotation and scale just copied, instead of
        // preserving the child's world placement.
        childCopy->transform()->SetParent(dst, false);
    }
    return go;
}

}  // namespace

// Works in two passes, structure and then fields, so the remap is complete before the first
// reference is translated. Throws on a null or destroyed original before anything is created.
GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original || !original->alive())
        throw std::invalid_argument("Instantiate: the original is null or destroyed");
    GameObject* root = nullptr;
    {
        World::ConstructionScope building;
        Remap remap;
        std::vector<CopiedComponent> copies;
        root = CopyStructure(original, remap, copies);
        for (auto& [from, to] : copies) {
            // Each component gets its own tape and reader, so reading starts at position 0 and
            // entries can't run over from one component into the next.
            TapeWriter writer;
            from->Reflect(writer);
            TapeReader reader(writer.tape, remap);
            to->Reflect(reader);
        }
        // Only the root is renamed: "Enemy" becomes "Enemy(Clone)", and its children keep their
        // names.
        root->name = original->name + "(Clone)";
        if (parent)
            root->transform()->SetParent(parent, worldPositionStays);
    }
    // Comes after the construction scope has closed, when fields, references and the parent are
    // all in place.
    World::Get().Awaken(root);
    return root;
}

}  // namespace engine
