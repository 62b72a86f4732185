#include "engine/scene/JsonFile.h"

#include <algorithm>

#include "engine/scene/SceneLoadError.h"

namespace engine {

nlohmann::json ParseJsonFile(const std::string& bytes, const std::string& path) {
    try {
        return nlohmann::json::parse(bytes);
    } catch (const nlohmann::json::parse_error& e) {
        size_t at = std::min(e.byte == 0 ? 0 : e.byte - 1, bytes.size());
        auto line = 1 + std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at), '\n');
        size_t lineStart = bytes.rfind('\n', at == 0 ? 0 : at - 1);
        size_t column = lineStart == std::string::npos ? at + 1 : at - lineStart;
        std::string what = e.what();
        if (auto p = what.find("syntax error"); p != std::string::npos) what = what.substr(p);
        throw SceneLoadError(path + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + what);
    }
}

}  // namespace engine
