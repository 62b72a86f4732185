#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// A place inside a content file's JSON, for reading members with errors that say where they are:
//   Animations/Cloud Canvas: state "Open": transition 0: "exitTime" is "soon", expected a number
// Every failure calls the reader's `fail`, which throws the reader's own error type.
class JsonCursor {
public:
    using Thrower = void (*)(const std::string& message);

    JsonCursor(const nlohmann::json& value, std::string where, Thrower fail)
        : value_(&value), where_(std::move(where)), fail_(fail) {}

    const nlohmann::json& json() const { return *value_; }
    const std::string& where() const { return where_; }

    // Checks that this is an object whose members are all among `known`: a misspelt member is an error.
    void ExpectObject(std::initializer_list<std::string_view> known) const;

    bool Has(const char* key) const { return value_->contains(key); }
    JsonCursor Member(const char* key) const;
    // The elements of an optional array member, each labelled "<label> <index>".
    std::vector<JsonCursor> Elements(const char* key, const std::string& label) const;
    // The same place under a new label ("state \"Open\"" instead of "state 2").
    JsonCursor Relabel(const std::string& label) const;

    float Number(const char* key) const;
    float Number(const char* key, float fallback) const;
    std::string String(const char* key) const;
    std::string String(const char* key, const std::string& fallback) const;
    bool Bool(const char* key, bool fallback) const;

    [[noreturn]] void Fail(const std::string& problem) const;
    // "<where>: "<key>" is <value>, <problem>"
    [[noreturn]] void FailMember(const char* key, const std::string& problem) const;

    // Short JSON text of a value, for messages.
    static std::string Show(const nlohmann::json& value);
    static std::string ShowNumber(double value);

private:
    JsonCursor(const nlohmann::json& value, const JsonCursor& parent, const std::string& label)
        : value_(&value),
          where_(parent.where_ + ": " + label),
          parentWhere_(parent.where_),
          fail_(parent.fail_) {}
    const nlohmann::json& Required(const char* key) const;

    const nlohmann::json* value_;
    std::string where_;
    std::string parentWhere_;  // where the enclosing member is, for Relabel
    Thrower fail_;
};

}  // namespace engine
