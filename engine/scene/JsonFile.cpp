#include "engine/scene/JsonFile.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/scene/SceneLoadError.h"

namespace engine {

namespace {

using nlohmann::json;

// A byte iterator that remembers the furthest byte the parser has read, so an error found in a
// SAX callback (which gets no position) can still name its line.
struct TrackingIterator {
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at = nullptr;
    const char** furthest = nullptr;

    reference operator*() const {
        if (at > *furthest)
            *furthest = at;
        return *at;
    }
    TrackingIterator& operator++() {
        ++at;
        return *this;
    }
    TrackingIterator operator++(int) {
        TrackingIterator before = *this;
        ++at;
        return before;
    }
    bool operator==(const TrackingIterator& other) const { return at == other.at; }
    bool operator!=(const TrackingIterator& other) const { return at != other.at; }
};

// Builds the document like the library's own parser, and stops at a key given twice in one object
// (the library would keep the last silently) or at nesting deeper than MAX_JSON_DEPTH.
class CheckedSax {
public:
    explicit CheckedSax(json& out) : dom_(out) {}

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(json::number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(json::number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(json::number_float_t v, const json::string_t& s) { return dom_.number_float(v, s); }
    bool string(json::string_t& v) { return dom_.string(v); }
    bool binary(json::binary_t& v) { return dom_.binary(v); }
    bool start_object(std::size_t n) { return Open() && dom_.start_object(n); }
    bool end_object() {
        keys_.pop_back();
        return dom_.end_object();
    }
    bool start_array(std::size_t n) { return Open() && dom_.start_array(n); }
    bool end_array() {
        keys_.pop_back();
        return dom_.end_array();
    }
    bool key(json::string_t& k) {
        if (!keys_.back().insert(k).second) {
            problem = "the key \"" + k.substr(0, 60) + "\" is given twice in one object";
            return false;
        }
        return dom_.key(k);
    }
    // A syntax error, or a number beyond a double ("1e400").
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
        problem = e.what();
        if (auto p = problem.find("syntax error"); p != std::string::npos) {
            problem = problem.substr(p);
        } else if (auto q = problem.find("] "); q != std::string::npos) {
            problem = problem.substr(q + 2);
        }
        errorAt = position == 0 ? 0 : position - 1;
        return false;
    }

    std::string problem;
    std::optional<std::size_t> errorAt;  // the byte of a syntax error

private:
    bool Open() {
        if (keys_.size() >= MAX_JSON_DEPTH) {
            problem = "nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels";
            return false;
        }
        keys_.emplace_back();
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<json> dom_;
    std::vector<std::unordered_set<std::string>> keys_;  // one per open object or array
};

std::string LineAndColumn(const std::string& bytes, size_t at) {
    at = std::min(at, bytes.size());
    auto line = 1 + std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at), '\n');
    size_t lineStart = bytes.rfind('\n', at == 0 ? 0 : at - 1);
    size_t column = lineStart == std::string::npos ? at + 1 : at - lineStart;
    return std::to_string(line) + ":" + std::to_string(column);
}

}  // namespace

json ParseJsonFile(const std::string& bytes, const std::string& path) {
    json doc;
    CheckedSax sax(doc);
    const char* furthest = bytes.data();
    TrackingIterator first{bytes.data(), &furthest};
    TrackingIterator last{bytes.data() + bytes.size(), &furthest};
    if (json::sax_parse(first, last, &sax))
        return doc;
    const size_t at = sax.errorAt.value_or(static_cast<size_t>(furthest - bytes.data()));
    throw SceneLoadError(path + ":" + LineAndColumn(bytes, at) + ": " + sax.problem);
}

}  // namespace engine
