#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Component;

// The component types scene files may name. Every type is registered once, in one explicit list
// per layer (the engine's in runtime, the game's in its component registry), never by static
// initialisers.
class TypeRegistry {
public:
    struct Entry {
        std::string name;
        std::type_index type;
        std::function<std::unique_ptr<Component>()> create;
    };

    template <typename T>
    static void Register(std::string name) {
        Add(Entry{std::move(name), typeid(T), [] { return std::unique_ptr<Component>(new T()); }});
    }

    static const Entry* FindByName(std::string_view name);
    static const Entry* FindByType(std::type_index type);
    static void Clear();

private:
    static void Add(Entry entry);
};

// The registered name of a type, else its demangled C++ name: for messages.
std::string TypeName(std::type_index type);

}  // namespace engine
