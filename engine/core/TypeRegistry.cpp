/*
 * Keeps a process-wide table that maps component names and C++ types to one entry each, holding
 * the factory for that type. Add fills it, the two Find methods read it, and TypeName uses it to
 * label types in messages. The pointers handed out lead into a vector, so they hold only until the
 * next Add or Clear.
 */
#include "engine/core/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {
struct Tables {
    std::vector<TypeRegistry::Entry> entries;
    std::unordered_map<std::string, size_t> byName;
    std::unordered_map<std::type_index, size_t> byType;
};
Tables& tables() {
    static Tables t;
    return t;
}
}  // namespace

void TypeRegistry::Add(Entry entry) {
    auto& t = tables();
    if (auto it = t.byName.find(entry.name); it != t.byName.end()) {
        // Two types under one name would make lookups by name ambiguous, so that is an error.
        if (t.entries[it->second].type == entry.type)
            return;  // registering twice is harmless
        throw std::logic_error("Component type name registered twice for different types: " + entry.name);
    }
    t.byName[entry.name] = t.entries.size();
    // emplace keeps an existing key, so a type registered under two names is still found by type
    // under its first.
    t.byType.emplace(entry.type, t.entries.size());
    t.entries.push_back(std::move(entry));
}

const TypeRegistry::Entry* TypeRegistry::FindByName(std::string_view name) {
    auto& t = tables();
    auto it = t.byName.find(std::string(name));
    return it == t.byName.end() ? nullptr : &t.entries[it->second];
}

const TypeRegistry::Entry* TypeRegistry::FindByType(std::type_index type) {
    auto& t = tables();
    auto it = t.byType.find(type);
    return it == t.byType.end() ? nullptr : &t.entries[it->second];
}

void TypeRegistry::Clear() {
    tables() = Tables{};
}

std::string TypeName(std::type_index type) {
    if (const auto* e = TypeRegistry::FindByType(type))
        return e->name;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Drop namespaces: messages name the class as the game does.
    if (auto colon = name.rfind("::"); colon != std::string::npos && name.find('<') == std::string::npos) {
        name = name.substr(colon + 2);
    }
    return name;
}

}  // namespace engine
