#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Deeper nesting than this is refused: no content file needs it, and walking it could exhaust the stack.
constexpr std::size_t MAX_JSON_DEPTH = 1024;

// Parses a content file's JSON. A syntax error, a key given twice in one object, or nesting deeper
// than MAX_JSON_DEPTH becomes a SceneLoadError "path:line:column: ...".
nlohmann::json ParseJsonFile(const std::string& bytes, const std::string& path);

}  // namespace engine
