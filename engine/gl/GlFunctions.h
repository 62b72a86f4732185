/*
 * Lists the GL functions once, as pairs of pointer type and name, and lets other macros expand the
 * list into code. It is expanded here to declare the pointers, and in the source file to define
 * them and to look each one up, so the three cannot drift apart. The names leave out the gl
 * prefix, which the loader puts back when it asks the driver. Load fills the globals first, and
 * afterwards the backend calls through them like ordinary functions. They are shared by the whole
 * process, so programs, textures and framebuffers need no loader of their own.
 */
#pragma once

#include <GL/glcorearb.h>

namespace engine::gl {

// The GL entry points the backend uses, loaded at run time through the platform's lookup (SDL's
// SDL_GL_GetProcAddress on desktop), so nothing links libGL and a WebGL 2 build can supply its own.
// Only functions that OpenGL ES 3.0 also has are listed.
#define QV_GL_FUNCTIONS(X)                                                     \
    X(PFNGLGETSTRINGPROC, GetString)                                           \
    X(PFNGLVIEWPORTPROC, Viewport)                                             \
    X(PFNGLSCISSORPROC, Scissor)                                               \
    X(PFNGLENABLEPROC, Enable)                                                 \
    X(PFNGLDISABLEPROC, Disable)                                               \
    X(PFNGLCLEARCOLORPROC, ClearColor)                                         \
    X(PFNGLCLEARPROC, Clear)                                                   \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)                           \
    X(PFNGLDEPTHMASKPROC, DepthMask)                                           \
    X(PFNGLDEPTHFUNCPROC, DepthFunc)                                           \
    X(PFNGLGENTEXTURESPROC, GenTextures)                                       \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                                 \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                                       \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                         \
    X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D)                                   \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                                   \
    X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap)                                 \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                   \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                                       \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                                         \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                                   \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                                         \
    X(PFNGLBUFFERDATAPROC, BufferData)                                         \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                               \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                         \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                               \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)               \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                       \
    X(PFNGLCREATESHADERPROC, CreateShader)                                     \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                                     \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                                   \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                                       \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                             \
    X(PFNGLDELETESHADERPROC, DeleteShader)                                     \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                   \
    X(PFNGLATTACHSHADERPROC, AttachShader)                                     \
    X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)                         \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                                       \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                     \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                           \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                   \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                                         \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                         \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                                           \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                                           \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                                           \
    X(PFNGLUNIFORM4FPROC, Uniform4f)                                           \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                             \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                               \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                         \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                               \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)                     \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)               \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)                 \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                             \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)                       \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                             \
    X(PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC, RenderbufferStorageMultisample) \
    X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)                               \
    X(PFNGLREADPIXELSPROC, ReadPixels)                                         \
    X(PFNGLDRAWARRAYSPROC, DrawArrays)

// With extern this is a declaration, so many source files can include the header and share one
// pointer per function. Without it each of them would define its own copy and the link would fail
// on duplicates. A new GL function needs one more line in the list. Its type must be the pointer
// type of that same function, because the loader casts the looked-up address without a check: a
// wrong pairing would compile and then call the driver with the wrong signature.
#define QV_GL_DECLARE(type, name) extern type name;
// The pair PFNGLCLEARPROC and Clear becomes "extern PFNGLCLEARPROC Clear;" here, and in Load the
// address found for "glClear" is stored in it. Code inside engine::gl then simply writes
// Clear(bits). Since these are names in a namespace, a class member of the same name hides them:
// GlRenderer has its own ReadPixels, so its methods must write gl::ReadPixels to reach the GL one.
// The helper macro is undefined right after use, so it does not leak into the files that include
// this header.
QV_GL_FUNCTIONS(QV_GL_DECLARE)
#undef QV_GL_DECLARE

using ProcLookup = void* (*)(const char* name);

// Loads every entry point; throws naming the first one the driver lacks.
void Load(ProcLookup lookup);

}  // namespace engine::gl
