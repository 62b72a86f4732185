/*
 * Gives the scene tests a component whose fields cover the value kinds a scene file can set, from
 * plain numbers to references, resources and lists of records. Reflect ties each field to its name
 * in the file, and EnumNames supplies the texts for Mode.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Prefab.h"
#include "tests/support/Recorder.h"

namespace engine::testing {

enum class Mode { OPTIMIZED, BALANCED, SMOOTH };

// A plain record inside a component, like a blinking-object entry.
struct Entry {
    std::string name;
    int count = 0;
    Ref<GameObject> target;
    void Reflect(FieldVisitor& v) {
        v("name", name);
        v("count", count);
        v("target", target);
    }
};

// A component with a field of every kind scene files can set.
class AllKinds : public Behaviour {
public:
    bool flag = false;
    int number = 0;
    float ratio = 0.0f;
    std::string text;
    Vector2 size;
    Vector3 offset;
    Color tint = Color::white();
    Quaternion turn;
    Mode mode = Mode::OPTIMIZED;
    Ref<GameObject> target;
    Ref<Recorder> recorder;
    std::shared_ptr<TextAsset> file;
    std::shared_ptr<Prefab> prefab;
    std::vector<int> numbers;
    std::vector<Entry> entries;
    Entry single;

    void Reflect(FieldVisitor& v) override {
        // Visits the base class's own fields before the ones added here.
        Behaviour::Reflect(v);
        v("flag", flag);
        v("number", number);
        v("ratio", ratio);
        v("text", text);
        v("size", size);
        v("offset", offset);
        v("tint", tint);
        v("turn", turn);
        v("mode", mode);
        v("target", target);
        v("recorder", recorder);
        v("file", file);
        v("prefab", prefab);
        v("numbers", numbers);
        v("entries", entries);
        v("single", single);
    }
};

}  // namespace engine::testing

// Stands at global scope because a specialization must be declared in a namespace enclosing its
// template, and engine::testing does not enclose engine.
template <>
struct engine::EnumNames<engine::testing::Mode> {
    // Same order as the enumerators: Mode::SMOOTH is 2 and names[2] is "SMOOTH".
    static constexpr std::array<std::string_view, 3> names{"OPTIMIZED", "BALANCED", "SMOOTH"};
};
