#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// A short text of a JSON value for an error message: at most about `limit` characters, "..." where
// it was cut. Never serialises the value whole, so a huge or deeply nested value costs no more than
// the excerpt, and invalid UTF-8 in a string shows as U+FFFD instead of throwing.
template <typename Json>
std::string JsonExcerpt(const Json& value, std::size_t limit = 80) {
    std::string out;
    // Recursion ends within `limit` levels: each level writes at least one character first.
    auto write = [&](auto& self, const Json& v) -> void {
        if (out.size() >= limit)
            return;
        if (v.is_object() || v.is_array()) {
            const bool object = v.is_object();
            out += object ? '{' : '[';
            bool first = true;
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (out.size() >= limit)
                    return;
                if (!first)
                    out += ",";
                first = false;
                if (object)
                    out +=
                        Json(it.key()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ":";
                self(self, *it);
            }
            out += object ? '}' : ']';
        } else if (v.is_string()) {
            const auto& text = v.template get_ref<const typename Json::string_t&>();
            out += Json(text.substr(0, limit)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        } else {
            out += v.dump();
        }
    };
    write(write, value);
    if (out.size() > limit)
        out = out.substr(0, limit);
    if (out.size() >= limit)
        out += "...";
    return out;
}

}  // namespace engine
