#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/math/Matrix4x4.h"

namespace engine::gl {

// Vertex attribute slots shared by every program, bound before linking.
enum Attribute : unsigned { POSITION = 0, TEXCOORD = 1, COLOR = 2 };

// A linked vertex + fragment program. The sources carry no #version line: the backend prepends
// the one its context takes ("#version 330 core" on desktop, "#version 300 es" on phones and WebGL).
class GlProgram {
public:
    GlProgram(std::string_view name, std::string_view versionHeader, std::string_view vertex,
              std::string_view fragment);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    // Uniform setters for the program in use; a name the program lacks (optimised away) is ignored.
    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, float x, float y);
    void Set(const char* uniform, float x, float y, float z, float w);
    void Set(const char* uniform, const Matrix4x4& value);

private:
    int Location(const char* uniform);

    std::string name_;
    unsigned id_ = 0;
    std::unordered_map<std::string, int> locations_;
};

}  // namespace engine::gl
