/*
 * Compiles a vertex and a fragment shader, links them into a program and sets its uniforms by
 * name. Both stages must compile before the program object is made, and a failure to compile or
 * link throws with the driver's log, so a constructed program is ready to draw. Uniforms go to
 * whichever program is in use, so Use must come before Set.
 */
#include "engine/gl/GlProgram.h"

#include <stdexcept>
#include <vector>

#include "engine/gl/GlFunctions.h"

namespace engine::gl {

namespace {
unsigned Compile(const std::string& program, GLenum stage, std::string_view header, std::string_view body) {
    unsigned shader = CreateShader(stage);
    // GL joins the two strings in order, which puts the version line first, where GLSL demands it.
    // Lengths are passed because a string_view need not end in a null.
    const char* parts[] = {header.data(), body.data()};
    const GLint lengths[] = {static_cast<GLint>(header.size()), static_cast<GLint>(body.size())};
    ShaderSource(shader, 2, parts, lengths);
    CompileShader(shader);
    GLint ok = 0;
    GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        GetShaderInfoLog(shader, sizeof log, nullptr, log);
        DeleteShader(shader);
        throw std::runtime_error("OpenGL: shader \"" + program + "\" (" +
                                 (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 ") does not compile: " + log);
    }
    return shader;
}
}  // namespace

GlProgram::GlProgram(std::string_view name, std::string_view versionHeader, std::string_view vertex,
                     std::string_view fragment)
    : name_(name) {
    unsigned vs = Compile(name_, GL_VERTEX_SHADER, versionHeader, vertex);
    unsigned fs = Compile(name_, GL_FRAGMENT_SHADER, versionHeader, fragment);
    id_ = CreateProgram();
    AttachShader(id_, vs);
    AttachShader(id_, fs);
    // Fixed slots let one vertex array serve all programs; bound after linking, they would have no
    // effect until the next link.
    BindAttribLocation(id_, POSITION, "aPosition");
    BindAttribLocation(id_, TEXCOORD, "aTexCoord");
    BindAttribLocation(id_, COLOR, "aColor");
    LinkProgram(id_);
    // Attached shaders are only marked here and go when the program is deleted.
    DeleteShader(vs);
    DeleteShader(fs);
    // A mismatched version compiles "successfully" on some drivers and fails only here.
    GLint ok = 0;
    GetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        GetProgramInfoLog(id_, sizeof log, nullptr, log);
        DeleteProgram(id_);
        throw std::runtime_error("OpenGL: shader \"" + name_ + "\" does not link: " + log);
    }
}

GlProgram::~GlProgram() {
    DeleteProgram(id_);
}

void GlProgram::Use() const {
    UseProgram(id_);
}

int GlProgram::Location(const char* uniform) {
    auto it = locations_.find(uniform);
    // A missing uniform is cached too, as -1, which the Uniform calls silently skip.
    if (it == locations_.end())
        it = locations_.emplace(uniform, GetUniformLocation(id_, uniform)).first;
    return it->second;
}

void GlProgram::Set(const char* uniform, int value) {
    Uniform1i(Location(uniform), value);
}
void GlProgram::Set(const char* uniform, float value) {
    Uniform1f(Location(uniform), value);
}
void GlProgram::Set(const char* uniform, float x, float y) {
    Uniform2f(Location(uniform), x, y);
}
void GlProgram::Set(const char* uniform, float x, float y, float z, float w) {
    Uniform4f(Location(uniform), x, y, z, w);
}
void GlProgram::Set(const char* uniform, const Matrix4x4& value) {
    UniformMatrix4fv(Location(uniform), 1, GL_FALSE, value.m.data());
}

}  // namespace engine::gl
