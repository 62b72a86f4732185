/*
 * Maps what a curve names onto live object state, in two steps. ShapeOf checks a target and
 * reports its value shape, while Write puts one value into the object below a root. For component
 * fields both pass an AnimatedField visitor to Reflect: without a value it only learns the shape,
 * with one it also assigns. Transform properties and the active flag bypass the visitor. Nothing
 * is kept between calls, so Write looks up the path and the component each time.
 */
#include "engine/anim/PropertyWriter.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <stdexcept>

#include "engine/anim/ComponentLookup.h"
#include "engine/core/ChangeTracker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Finds one top-level field by name; with a value, writes it (all channels or the one asked for).
class AnimatedField final : public FieldVisitor {
public:
    AnimatedField(const std::string& name, const CurveValue* value, int channel)
        : name_(name), value_(value), channel_(channel) {}

    // Set without `animatable` when the name exists but its type cannot follow a curve, which lets
    // ShapeOf tell an unknown field from an unsuitable one.
    bool found = false;
    bool animatable = false;
    // Becomes true only if an assignment altered the stored value; Write uses it to decide whether
    // to report a change.
    bool changed = false;
    PropertyWriter::Shape shape;

    void Field(const char* name, bool& v) override {
        // Match has to come first: it records the shape even when there is no value to write.
        // Exactly 0.5 counts as false.
        if (Match(name, 1, true) && value_)
            Set(v, (*value_)[0] > 0.5f);
    }
    void Field(const char* name, int& v) override {
        // lround rounds halves away from zero, so 2.5 is written as 3 and -2.5 as -3.
        if (Match(name, 1, true) && value_)
            Set(v, static_cast<int>(std::lround((*value_)[0])));
    }
    void Field(const char* name, float& v) override {
        if (Match(name, 1, false) && value_)
            Set(v, (*value_)[0]);
    }
    void Field(const char* name, Vector2& v) override { Channels(name, {&v.x, &v.y}); }
    void Field(const char* name, Vector3& v) override { Channels(name, {&v.x, &v.y, &v.z}); }
    void Field(const char* name, Vector4& v) override { Channels(name, {&v.x, &v.y, &v.z, &v.w}); }
    void Field(const char* name, Color& v) override { Channels(name, {&v.r, &v.g, &v.b, &v.a}); }
    void Field(const char* name, std::string&) override { Unanimatable(name); }
    void Field(const char* name, Quaternion&) override { Unanimatable(name); }
    void Field(const char* name, Rect&) override { Unanimatable(name); }
    void Enum(const char* name, const EnumSlot&) override { Unanimatable(name); }
    void ObjectRef(const char* name, Ref<GameObject>&) override { Unanimatable(name); }
    void ComponentRef(const char* name, const ComponentRefSlot&) override { Unanimatable(name); }
    void ResourceRef(const char* name, const ResourceSlot&) override { Unanimatable(name); }
    void List(const char* name, const ListSlot&) override { Unanimatable(name); }
    void Record(const char* name, const RecordSlot&) override { Unanimatable(name); }

private:
    bool Match(const char* name, int dimensions, bool step) {
        // The first field with the name wins; later ones are ignored, so the shape and the write
        // refer to the same field.
        if (found || name_ != name)
            return false;
        found = animatable = true;
        shape = {dimensions, step};
        return true;
    }
    void Unanimatable(const char* name) {
        if (!found && name_ == name)
            found = true;
    }
    template <typename T>
    void Set(T& field, T v) {
        // Keeps an earlier difference, so a vector counts as changed when any one of its channels
        // did.
        changed = changed || !(field == v);
        field = v;
    }
    void Channels(const char* name, std::initializer_list<float*> channels) {
        if (!Match(name, static_cast<int>(channels.size()), false) || !value_)
            return;
        int i = 0;
        for (float* c : channels) {
            // A negative channel means the whole value, component by component. Otherwise the
            // curve carries a single number, in slot 0: channel 2 of a Vector3 writes value[0]
            // into z and leaves x and y alone.
            if (channel_ < 0)
                Set(*c, (*value_)[static_cast<size_t>(i)]);
            else if (channel_ == i)
                Set(*c, (*value_)[0]);
            ++i;
        }
    }

    // The name is held by reference and the value by pointer, so the visitor must not outlive the
    // target and value it was built from.
    const std::string& name_;
    const CurveValue* value_;
    int channel_;
};

// The transform setters take a whole vector, so the untouched channels come from the current one:
// (1, 2, 3) with channel 1 and value[0] = 9 becomes (1, 9, 3).
Vector3 WithChannels(Vector3 current, const CurveValue& value, int channel) {
    float* out[] = {&current.x, &current.y, &current.z};
    for (int i = 0; i < 3; ++i) {
        if (channel < 0)
            *out[i] = value[static_cast<size_t>(i)];
        else if (channel == i)
            *out[i] = value[0];
    }
    return current;
}

}  // namespace

PropertyWriter::Shape PropertyWriter::ShapeOf(const CurveTarget& target) {
    Shape shape;
    switch (target.kind) {
        case CurveTarget::Kind::ACTIVE:
            shape = {1, true};
            break;
        case CurveTarget::Kind::FIELD: {
            // A throwaway instance is enough to learn the field's type, so a file can be checked
            // with no scene object at hand.
            std::unique_ptr<Component> probe = RegisteredType(target.component).create();
            AnimatedField field(target.field, nullptr, -1);
            probe->Reflect(field);
            if (!field.found) {
                throw std::invalid_argument(target.component + " has no field \"" + target.field +
                                            "\"; animate a field its Reflect lists");
            }
            if (!field.animatable) {
                throw std::invalid_argument(target.component + "." + target.field +
                                            " cannot be animated: only bool, int, float, vector and colour "
                                            "fields can");
            }
            shape = field.shape;
            break;
        }
        // The remaining kinds are position, Euler angles and scale, each with three smoothly
        // varying channels.
        default:
            shape = {3, false};
            break;
    }
    // A negative channel passes, as it stands for all channels; channel 3 of a three-channel value
    // is refused.
    if (target.channel >= shape.dimensions) {
        throw std::invalid_argument("the value has " + std::to_string(shape.dimensions) +
                                    " channel(s), so channel " + std::to_string(target.channel) +
                                    " does not exist");
    }
    return shape;
}

void PropertyWriter::Write(GameObject& root, const CurveTarget& target, const CurveValue& value) {
    Transform* t = target.path.empty() ? root.transform() : root.transform()->Find(target.path);
    if (!t)
        return;
    switch (target.kind) {
        case CurveTarget::Kind::LOCAL_POSITION:
            t->SetLocalPosition(WithChannels(t->localPosition(), value, target.channel));
            break;
        case CurveTarget::Kind::LOCAL_EULER_ANGLES:
            t->SetLocalEulerAngles(WithChannels(t->localEulerAngles(), value, target.channel));
            break;
        case CurveTarget::Kind::LOCAL_SCALE:
            t->SetLocalScale(WithChannels(t->localScale(), value, target.channel));
            break;
        case CurveTarget::Kind::ACTIVE:
            t->gameObject()->SetActive(value[0] > 0.5f);
            break;
        case CurveTarget::Kind::FIELD: {
            Component* c = FindComponentByTypeName(*t->gameObject(), target.component);
            if (!c)
                return;
            AnimatedField field(target.field, &value, target.channel);
            c->Reflect(field);
            // The visitor assigns straight through a reference, so the change is reported here,
            // and not when the value written equals the one already there.
            if (field.changed)
                ChangeTracker::Touch();
            break;
        }
    }
}

}  // namespace engine
