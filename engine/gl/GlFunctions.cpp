/*
 * Defines the shared GL function pointers, null at first, and fills them through the platform's
 * lookup; before Load, a call through one is a call through null.
 */
#include "engine/gl/GlFunctions.h"

#include <stdexcept>
#include <string>

namespace engine::gl {

#define QV_GL_DEFINE(type, name) type name = nullptr;
QV_GL_FUNCTIONS(QV_GL_DEFINE)
#undef QV_GL_DEFINE

void Load(ProcLookup lookup) {
#define QV_GL_LOAD(type, name)                         \
    name = reinterpret_cast<type>(lookup("gl" #name)); \
    if (!name)                                         \
        throw std::runtime_error("OpenGL: the driver has no gl" #name "; an OpenGL 3.3 driver is needed");
    QV_GL_FUNCTIONS(QV_GL_LOAD)
#undef QV_GL_LOAD
}

}  // namespace engine::gl
