/*
 * Reads typed values out of JSON while carrying a description of the place, so that errors say
 * where the bad value is. Member and Elements make child cursors that extend the description, and
 * the readers check a value's type before converting it. Every failure here goes through Fail,
 * which hands the message to the caller's own thrower.
 */
#include "engine/scene/JsonCursor.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/core/JsonExcerpt.h"
#include "engine/core/math/FloatRange.h"

namespace engine {

// Rejects members outside the known list, so a misspelt name is an error instead of being ignored.
// Absent members pass; Required catches those.
void JsonCursor::ExpectObject(std::initializer_list<std::string_view> known) const {
    if (!value_->is_object())
        Fail("is " + Show(*value_) + ", expected an object");
    for (const auto& [key, value] : value_->items()) {
        if (std::find(known.begin(), known.end(), key) != known.end())
            continue;
        std::string list;
        for (std::string_view k : known) list += (list.empty() ? "" : ", ") + std::string(k);
        Fail("unknown member \"" + key + "\"; the members here are " + list);
    }
}

const nlohmann::json& JsonCursor::Required(const char* key) const {
    auto it = value_->find(key);
    if (it == value_->end())
        Fail("the member \"" + std::string(key) + "\" is missing");
    return *it;
}

JsonCursor JsonCursor::Member(const char* key) const {
    return JsonCursor(Required(key), *this, std::string("\"").append(key).append("\""));
}

// A missing member counts as an empty array. Labels number from zero: "item 0", "item 1".
std::vector<JsonCursor> JsonCursor::Elements(const char* key, const std::string& label) const {
    std::vector<JsonCursor> out;
    auto it = value_->find(key);
    if (it == value_->end())
        return out;
    if (!it->is_array())
        FailMember(key, "expected an array");
    for (size_t i = 0; i < it->size(); ++i)
        out.push_back(JsonCursor((*it)[i], *this, label + " " + std::to_string(i)));
    return out;
}

JsonCursor JsonCursor::Relabel(const std::string& label) const {
    JsonCursor c(*this);
    // Built from the parent's place, so the new label replaces this cursor's own instead of
    // following it.
    c.where_ = parentWhere_ + ": " + label;
    return c;
}

float JsonCursor::Number(const char* key) const {
    const auto& v = Required(key);
    if (!v.is_number())
        FailMember(key, "expected a number");
    // Tested as a double, before narrowing: 1e39 is a valid double but beyond a float's range.
    if (!FitsFloat(v.get<double>()))
        FailMember(key, "expected a finite number within the range of a float");
    return static_cast<float>(v.get<double>());
}

float JsonCursor::Number(const char* key, float fallback) const {
    // The fallback covers an absent member; one of the wrong type still fails.
    return Has(key) ? Number(key) : fallback;
}

std::string JsonCursor::String(const char* key) const {
    const auto& v = Required(key);
    if (!v.is_string())
        FailMember(key, "expected a string");
    return v.get<std::string>();
}

std::string JsonCursor::String(const char* key, const std::string& fallback) const {
    return Has(key) ? String(key) : fallback;
}

bool JsonCursor::Bool(const char* key, bool fallback) const {
    if (!Has(key))
        return fallback;
    const auto& v = Required(key);
    if (!v.is_boolean())
        FailMember(key, "expected true or false");
    return v.get<bool>();
}

void JsonCursor::Fail(const std::string& problem) const {
    fail_(where_ + ": " + problem);
    // Callers such as Required go on to use the value after a check, so Fail must not return even
    // if the thrower does.
    throw std::logic_error("JsonCursor: the thrower returned for: " + where_ + ": " + problem);
}

void JsonCursor::FailMember(const char* key, const std::string& problem) const {
    Fail("\"" + std::string(key) + "\" is " + Show(Required(key)) + ", " + problem);
}

std::string JsonCursor::Show(const nlohmann::json& value) {
    return JsonExcerpt(value, 60);
}

std::string JsonCursor::ShowNumber(double value) {
    char text[32];
    // %g keeps six significant digits: 0.5 gives "0.5", 1234567 gives "1.23457e+06".
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace engine
