/*
 * Turns the one field list in a type's Reflect into typed calls on a visitor. The call operator
 * picks the virtual function at compile time from the field's C++ type: plain values go by
 * reference, other kinds through a slot of closures. Lists and records go no deeper by themselves;
 * the visitor descends by calling the slot with itself or another visitor. The closures refer to
 * the field in place, so a slot kept after the visit is usable only while that field stays alive
 * and unmoved.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/core/Resource.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"

namespace engine {

class GameObject;
class Component;
class FieldVisitor;

// Slots give a visitor typed access to a field whose C++ type it cannot name.
struct EnumSlot {
    std::span<const std::string_view> names;
    std::function<int()> get;
    // The number is cast to the enum without a range check, so pass only values the enum has.
    std::function<void(int)> set;
};

// Declared ahead so that the call operator can name it; code that reflects a Ref to a component
// needs the definition as well.
template <typename C>
Component* FindComponentOf(GameObject* go);  // in GameObject.h

struct ComponentRefSlot {
    std::type_index type;                         // the field's component type, for error messages
    std::function<Component*(GameObject*)> find;  // the first component of the field's type, or null
    // Null also when the component has been destroyed, since it reads through Ref::get.
    std::function<Component*()> get;
    // A component of another type is stored as null, without an error.
    std::function<void(Component*)> set;  // takes a component found by `find`, or null
};

struct ResourceSlot {
    std::type_index type;
    std::function<std::shared_ptr<Resource>()> get;
    // A resource of another type ends up as null, so a visitor that wants to report the mismatch
    // must compare with `type` itself.
    std::function<void(std::shared_ptr<Resource>)> set;  // takes a resource of `type`, or null
};

struct ListSlot {
    std::function<size_t()> size;
    // Call this before visiting when reading a list in. It may move the elements, which breaks
    // slots taken from them earlier.
    std::function<void(size_t)> resize;
    // The index is not checked and must be below size().
    std::function<void(FieldVisitor&, size_t)> visitElement;  // visits element i as a field named ""
};

struct RecordSlot {
    // Runs the record's own Reflect, with whichever visitor is passed in.
    std::function<void(FieldVisitor&)> reflect;
};

// `type` exists only in the matching specialisation, so test `value` before naming it. The two
// traits below work the same way.
template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {
    using type = T;
};
template <typename T>
struct IsSharedResource : std::false_type {};
// A shared_ptr to something that is not a Resource does not match, and as a field it fails to
// compile.
template <typename T>
requires std::is_base_of_v<Resource, T>
struct IsSharedResource<std::shared_ptr<T>> : std::true_type {
    using type = T;
};
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {
    using type = T;
};
// Asks only for a callable Reflect, so a plain record needs no base class.
template <typename T>
concept Reflectable = requires(T& t, FieldVisitor& v) {
    t.Reflect(v);
};

// Visits the serialisable fields of a component or plain record. A type lists its fields once:
//   void Reflect(FieldVisitor& v) override { Base::Reflect(v); v("waitTime", waitTime); }
// and its methods callable by name (timed calls, animation events) the same way:
//   v.Method("DestroyIt", [this] { DestroyIt(); });
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    // Not virtual, since a template cannot be: visitors override the typed functions below, which
    // it forwards to.
    template <typename T>
    void operator()(const char* name, T& field);

    // Does nothing by default, so visitors that only care about fields can ignore methods.
    virtual void Method(const char* /*name*/, const std::function<void()>& /*call*/) {}

    // The reference is writable, so one field list serves both reading and writing. It may refer
    // to a local copy that Reflect stores back afterwards, so do not keep its address.
    virtual void Field(const char* name, bool& v) = 0;
    virtual void Field(const char* name, int& v) = 0;
    virtual void Field(const char* name, float& v) = 0;
    virtual void Field(const char* name, std::string& v) = 0;
    virtual void Field(const char* name, Vector2& v) = 0;
    virtual void Field(const char* name, Vector3& v) = 0;
    virtual void Field(const char* name, Vector4& v) = 0;
    virtual void Field(const char* name, Quaternion& v) = 0;
    virtual void Field(const char* name, Color& v) = 0;
    virtual void Field(const char* name, Rect& v) = 0;
    virtual void Enum(const char* name, const EnumSlot& slot) = 0;
    virtual void ObjectRef(const char* name, Ref<GameObject>& ref) = 0;
    virtual void ComponentRef(const char* name, const ComponentRefSlot& slot) = 0;
    virtual void ResourceRef(const char* name, const ResourceSlot& slot) = 0;
    virtual void List(const char* name, const ListSlot& slot) = 0;
    virtual void Record(const char* name, const RecordSlot& slot) = 0;
};

// A visitor that passes over every field; derive from it to act on a few.
class SkippingVisitor : public FieldVisitor {
public:
    // A derived visitor that overrides one overload hides the others by name, but the call
    // operator reaches them through FieldVisitor, so dispatch still works.
    void Field(const char*, bool&) override {}
    void Field(const char*, int&) override {}
    void Field(const char*, float&) override {}
    void Field(const char*, std::string&) override {}
    void Field(const char*, Vector2&) override {}
    void Field(const char*, Vector3&) override {}
    void Field(const char*, Vector4&) override {}
    void Field(const char*, Quaternion&) override {}
    void Field(const char*, Color&) override {}
    void Field(const char*, Rect&) override {}
    void Enum(const char*, const EnumSlot&) override {}
    void ObjectRef(const char*, Ref<GameObject>&) override {}
    void ComponentRef(const char*, const ComponentRefSlot&) override {}
    void ResourceRef(const char*, const ResourceSlot&) override {}
    // Skips the elements too: a derived visitor that wants fields inside lists or records must
    // override these two and descend itself.
    void List(const char*, const ListSlot&) override {}
    void Record(const char*, const RecordSlot&) override {}
};

template <typename T>
void FieldVisitor::operator()(const char* name, T& field) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                  std::is_same_v<T, std::string> || std::is_same_v<T, Vector2> ||
                  std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion> ||
                  std::is_same_v<T, Color> || std::is_same_v<T, Rect>) {
        Field(name, field);
    } else if constexpr (std::is_enum_v<T>) {
        Enum(name, EnumSlot{EnumNames<T>::names, [&field] { return static_cast<int>(field); },
                            [&field](int v) { field = static_cast<T>(v); }});
    } else if constexpr (std::is_same_v<T, Ref<GameObject>>) {
        // Tested before the general Ref case, which would match this type as well and treat a
        // GameObject as a component.
        ObjectRef(name, field);
    } else if constexpr (IsRef<T>::value) {
        using C = typename IsRef<T>::type;
        // The closures have C built in, so a visitor holding just a GameObject can find and assign
        // the right component without knowing its type.
        ComponentRef(name, ComponentRefSlot{
                               typeid(C), [](GameObject* go) -> Component* { return FindComponentOf<C>(go); },
                               [&field]() -> Component* { return field.get(); },
                               [&field](Component* c) { field = c ? dynamic_cast<C*>(c) : nullptr; }});
    } else if constexpr (IsSharedResource<T>::value) {
        using R = typename IsSharedResource<T>::type;
        ResourceRef(name,
                    ResourceSlot{typeid(R), [&field] { return std::static_pointer_cast<Resource>(field); },
                                 [&field](std::shared_ptr<Resource> r) {
                                     field = std::dynamic_pointer_cast<R>(std::move(r));
                                 }});
    } else if constexpr (IsVector<T>::value) {
        List(name, ListSlot{[&field] { return field.size(); }, [&field](size_t n) { field.resize(n); },
                            [&field](FieldVisitor& v, size_t i) {
                                if constexpr (std::is_same_v<T, std::vector<bool>>) {
                                    bool element =
                                        field[i];  // vector<bool> hands out proxies, not references
                                    v("", element);
                                    // Writes the copy back, or a change made by the visitor would
                                    // be lost.
                                    field[i] = element;
                                } else {
                                    v("", field[i]);
                                }
                            }});
    } else if constexpr (Reflectable<T>) {
        Record(name, RecordSlot{[&field](FieldVisitor& v) { field.Reflect(v); }});
    } else {
        // The condition depends on T, so it fails only for a type that reaches this branch, such
        // as double or a raw pointer.
        static_assert(sizeof(T) == 0, "this field kind cannot be reflected");
    }
}

}  // namespace engine
