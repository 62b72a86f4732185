#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Parses a content file's JSON; a syntax error becomes a SceneLoadError "path:line:column: ...".
nlohmann::json ParseJsonFile(const std::string& bytes, const std::string& path);

}  // namespace engine
