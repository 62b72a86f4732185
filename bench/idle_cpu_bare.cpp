/*
 * Opens a window with a GL 3.3 context, builds the one scene the chosen loop needs and presents
 * frames at a fixed pace until SDL reports a quit. Scenes compile their shaders and create their
 * textures and buffers in their constructors, so they can only be made once the context is current
 * and the GL functions are loaded. After that a turn either calls the shared draw step, which ends
 * in a swap, or plays the replay frames that have come due. GL state carries over between frames,
 * so a scene that changes depth, blending or scissor puts it back before it returns.
 */
#include "bench/idle_cpu_bare.h"

#include <SDL.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/box_drawing.h"
#include "engine/gl/GlFunctions.h"
#include "engine/gl/Shaders.h"

namespace bench {

namespace gl = engine::gl;

namespace {
constexpr int kWidth = 540, kHeight = 960;

const char* kQuadVertex = R"(#version 330 core
in vec2 aPosition;
in vec2 aTexCoord;
out vec2 vTexCoord;
void main() { vTexCoord = aTexCoord; gl_Position = vec4(aPosition, 0.0, 1.0); }
)";
// One triangle over the viewport, as a full-screen filter draws.
const char* kPassVertex = R"(#version 330 core
out vec2 vTexCoord;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vTexCoord = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";
// Shared by the quads and the full-screen pass. Nobody sets uTexture for these programs: a sampler
// uniform starts at 0, which is also the texture unit active by default.
const char* kFragment = R"(#version 330 core
uniform sampler2D uTexture;
in vec2 vTexCoord;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vTexCoord); }
)";

// Compiles one stage and throws with the driver's log if that fails, so a caller never gets the
// name of a shader that did not compile. The log is cut at 1023 characters.
unsigned Shader(GLenum stage, const char* source) {
    unsigned s = gl::CreateShader(stage);
    gl::ShaderSource(s, 1, &source, nullptr);
    gl::CompileShader(s);
    int ok = 0;
    gl::GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        gl::GetShaderInfoLog(s, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("a shader of the bare loop does not compile: ") + log);
    }
    return s;
}

// Attribute locations only take effect at link time, so they are bound before LinkProgram. GL
// ignores names a shader does not declare, which lets one list serve programs without aColor and
// those of BoxScene.
unsigned Program(const std::string& vertex, const std::string& fragment = kFragment) {
    unsigned program = gl::CreateProgram();
    gl::AttachShader(program, Shader(GL_VERTEX_SHADER, vertex.c_str()));
    gl::AttachShader(program, Shader(GL_FRAGMENT_SHADER, fragment.c_str()));
    gl::BindAttribLocation(program, 0, "aPosition");
    gl::BindAttribLocation(program, 1, "aTexCoord");
    gl::BindAttribLocation(program, 2, "aColor");
    gl::LinkProgram(program);
    return program;
}

// A patterned texture, or a white one (the game's box draws from its atlas's white pixel).
unsigned Texture(int width, int height, GLenum format = GL_RGBA8, bool white = false) {
    // Four bytes a pixel even for GL_R8, where fewer are read. The surplus also covers GL's
    // default row alignment of 4: a red row 5 pixels wide is read as 8 bytes, and 20 are there.
    std::vector<uint8_t> px(static_cast<size_t>(width * height * 4), 255);
    // Byte 1 is 7, byte 35 is 245 and byte 36 wraps to 1. The pattern repeats every 251 bytes,
    // which is no multiple of four, so it shifts against the pixels. For a white texture the loop
    // never runs and the 255s stay.
    for (size_t i = 0; i < px.size() && !white; ++i) px[i] = static_cast<uint8_t>(i * 7 % 251);
    unsigned texture = 0;
    gl::GenTextures(1, &texture);
    gl::BindTexture(GL_TEXTURE_2D, texture);
    // A coverage texture is read as one byte a pixel.
    gl::TexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0,
                   format == GL_R8 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    // The default minifying filter expects mipmaps. Only level 0 is uploaded, so without this line
    // the texture would be incomplete and not sample its pixels.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return texture;
}

struct QuadScene {
    unsigned program = 0, vao = 0, vbo = 0, texture = 0;
    std::vector<float> vertices;  // x, y, u, v

    explicit QuadScene(int quads) : program(Program(kQuadVertex)), texture(Texture(32, 32)) {
        gl::GenVertexArrays(1, &vao);
        gl::BindVertexArray(vao);
        gl::GenBuffers(1, &vbo);
        gl::BindBuffer(GL_ARRAY_BUFFER, vbo);
        gl::EnableVertexAttribArray(0);
        // The pointer calls record the buffer bound at that moment in the vertex array, so vbo is
        // bound first. A vertex is 16 bytes: position at 0, texture coordinates at 8.
        gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
        gl::EnableVertexAttribArray(1);
        gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<void*>(8));
        // A grid of 9 columns and 15 rows in clip space. Quad 10 is column 1, row 1, at x -0.7, y
        // 0.78. From quad 135 on the places repeat, so further quads overdraw earlier ones instead
        // of leaving the window.
        for (int i = 0; i < quads; ++i) {
            float x = -0.9f + 0.2f * static_cast<float>(i % 9);
            float y = 0.9f - 0.12f * static_cast<float>((i / 9) % 15);
            float s = 0.08f;
            const float q[6][4] = {{x, y, 0, 0}, {x, y + s, 0, 1},     {x + s, y + s, 1, 1},
                                   {x, y, 0, 0}, {x + s, y + s, 1, 1}, {x + s, y, 1, 0}};
            for (const auto& v : q) vertices.insert(vertices.end(), v, v + 4);
        }
    }

    void Draw() {
        gl::UseProgram(program);
        gl::BindVertexArray(vao);
        gl::BindTexture(GL_TEXTURE_2D, texture);
        gl::BindBuffer(GL_ARRAY_BUFFER, vbo);
        // As a sprite batcher does: the frame's vertices uploaded, then one draw.
        gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                       vertices.data(), GL_STREAM_DRAW);
        // Four floats make a vertex and six vertices a quad: 10 quads are 240 floats, so 60
        // vertices. Zero quads draw nothing.
        gl::DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 4));
    }
};

// The game's box drawing as the game's shaders draw it: each batch with its blending, depth and fog,
// into a target of the box's size (multisampled, or the window itself with one sample).
class BoxScene {
public:
    explicit BoxScene(const std::filesystem::path& file)
        : d_(ReadBoxDrawing(file)),
          plain_(Program(Versioned(gl::shaders::GEOMETRY_VS), Versioned(gl::shaders::GEOMETRY_FS))),
          fogged_(Program(Versioned(gl::shaders::FOG_VS), Versioned(gl::shaders::FOG_FS))) {
        gl::GenVertexArrays(1, &vao_);
        gl::BindVertexArray(vao_);
        gl::GenBuffers(1, &vbo_);
        gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
        const auto stride = static_cast<GLsizei>(sizeof(engine::Vertex));
        gl::EnableVertexAttribArray(0);
        gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<void*>(offsetof(engine::Vertex, x)));
        gl::EnableVertexAttribArray(1);
        gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<void*>(offsetof(engine::Vertex, u)));
        gl::EnableVertexAttribArray(2);
        // GL_TRUE scales the bytes from 0..255 to 0..1. Four bytes are read starting at r, so the
        // colour's components must stay adjacent in engine::Vertex.
        gl::VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                                reinterpret_cast<void*>(offsetof(engine::Vertex, r)));
        // One texture for each batch, in the same order, because Draw picks textures_[i] for batch
        // i.
        for (const BoxBatch& b : d_.batches)
            textures_.push_back(
                Texture(b.textureWidth, b.textureHeight, b.coverage ? GL_R8 : GL_RGBA8, true));
        // Uniform calls act on the program in use, and the values stay with that program, so these
        // are set once here and not in Draw. fogged_ has to come last: the fog uniforms after the
        // loop rely on it still being in use.
        for (unsigned program : {plain_, fogged_}) {
            gl::UseProgram(program);
            gl::UniformMatrix4fv(gl::GetUniformLocation(program, "uViewProjection"), 1, GL_FALSE,
                                 d_.viewProjection.data());
            gl::Uniform1i(gl::GetUniformLocation(program, "uTexture"), 0);
        }
        gl::UniformMatrix4fv(gl::GetUniformLocation(fogged_, "uView"), 1, GL_FALSE, d_.view.data());
        gl::Uniform1i(gl::GetUniformLocation(fogged_, "uFogMode"), d_.fogMode);
        gl::Uniform4f(gl::GetUniformLocation(fogged_, "uFogColor"), d_.fogColor[0], d_.fogColor[1],
                      d_.fogColor[2], 1);
        gl::Uniform4f(gl::GetUniformLocation(fogged_, "uFogParams"), d_.fogParams[0], d_.fogParams[1],
                      d_.fogParams[2], 0);
        // With one sample fbo_ stays 0, which Draw takes to mean the window itself.
        if (d_.samples > 1) {
            gl::GenFramebuffers(1, &fbo_);
            gl::BindFramebuffer(GL_FRAMEBUFFER, fbo_);
            unsigned color = 0, depth = 0;
            gl::GenRenderbuffers(1, &color);
            gl::BindRenderbuffer(GL_RENDERBUFFER, color);
            gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, d_.samples, GL_RGBA8, d_.box.width,
                                               d_.box.height);
            gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
            gl::GenRenderbuffers(1, &depth);
            gl::BindRenderbuffer(GL_RENDERBUFFER, depth);
            // The depth buffer needs the same sample count as the colour buffer, or the
            // framebuffer is incomplete.
            gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, d_.samples, GL_DEPTH_COMPONENT24,
                                               d_.box.width, d_.box.height);
            gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
            // Back to the window, which RunBareLoop clears and presents next.
            gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
        }
    }

    void Draw() {
        const TraceRect& b = d_.box;
        if (fbo_) {
            gl::BindFramebuffer(GL_FRAMEBUFFER, fbo_);
            gl::Viewport(0, 0, b.width, b.height);
        } else {
            gl::Viewport(b.x, b.y, b.width, b.height);
            // Clear ignores the viewport, so the scissor is what keeps it inside the box when
            // drawing straight into the window.
            gl::Enable(GL_SCISSOR_TEST);
            gl::Scissor(b.x, b.y, b.width, b.height);
        }
        gl::ClearColor(d_.background[0], d_.background[1], d_.background[2], d_.background[3]);
        // Clearing depth obeys the depth mask, so this depends on the mask having been turned back
        // on at the end of the previous Draw.
        gl::Clear(GL_COLOR_BUFFER_BIT | (d_.depth ? GL_DEPTH_BUFFER_BIT : 0u));
        if (d_.depth) {
            gl::Enable(GL_DEPTH_TEST);
            // LEQUAL lets a later batch at the same depth draw over an earlier one.
            gl::DepthFunc(GL_LEQUAL);
        }
        gl::BindVertexArray(vao_);
        gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
        // As the game's renderer does: the frame's vertices uploaded, then a draw a batch.
        gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(d_.vertices.size() * sizeof(engine::Vertex)),
                       d_.vertices.data(), GL_STREAM_DRAW);
        for (size_t i = 0; i < d_.batches.size(); ++i) {
            const BoxBatch& batch = d_.batches[i];
            // A batch marked for fog still uses the plain program when the drawing's fog mode is
            // 0.
            const unsigned program = batch.fog && d_.fogMode != 0 ? fogged_ : plain_;
            gl::UseProgram(program);
            gl::Uniform1i(gl::GetUniformLocation(program, "uCoverage"), batch.coverage ? 1 : 0);
            gl::BindTexture(GL_TEXTURE_2D, textures_[i]);
            // Opaque batches write depth. Blended ones are only tested against it, so they do not
            // hide what is drawn after them.
            if (batch.opaque) {
                gl::Disable(GL_BLEND);
                gl::DepthMask(GL_TRUE);
            } else {
                gl::Enable(GL_BLEND);
                // Alpha has its own factors so that coverage adds up: alpha 0.5 over an opaque 1
                // gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
                gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                gl::DepthMask(GL_FALSE);
            }
            gl::DrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
        }
        gl::DepthMask(GL_TRUE);
        gl::Disable(GL_DEPTH_TEST);
        gl::Disable(GL_BLEND);
        gl::Disable(GL_SCISSOR_TEST);
        if (fbo_) {
            gl::BindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
            gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            // Resolves the samples into the window. The target starts at 0,0 and the box at
            // b.x,b.y, but both rectangles have the same size, as a multisample blit requires.
            gl::BlitFramebuffer(0, 0, b.width, b.height, b.x, b.y, b.x + b.width, b.y + b.height,
                                GL_COLOR_BUFFER_BIT, GL_NEAREST);
            gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
        }
    }

private:
    // GLSL wants #version ahead of any other code, so the source passed in must not bring its own.
    static std::string Versioned(const char* source) { return std::string("#version 330 core\n") + source; }

    BoxDrawing d_;
    unsigned plain_ = 0, fogged_ = 0, vao_ = 0, vbo_ = 0, fbo_ = 0;
    std::vector<unsigned> textures_;
};

// A full-screen textured pass, drawn into some rectangles of the window.
struct ScreenPass {
    unsigned program = Program(kPassVertex), vao = 0, texture = Texture(kWidth, kHeight);

    // The pass has no vertex buffer, since its shader works from gl_VertexID, but a core profile
    // still refuses to draw without a vertex array bound.
    ScreenPass() { gl::GenVertexArrays(1, &vao); }

    void Draw(const std::vector<TraceRect>& rects) {
        gl::UseProgram(program);
        gl::BindVertexArray(vao);
        gl::BindTexture(GL_TEXTURE_2D, texture);
        gl::Enable(GL_SCISSOR_TEST);
        for (const TraceRect& r : rects) {
            gl::Scissor(r.x, r.y, r.width, r.height);
            // Vertices 0, 1 and 2 land on (-1,-1), (3,-1) and (-1,3), a triangle that covers the
            // whole viewport. The scissor cuts it down to r.
            gl::DrawArrays(GL_TRIANGLES, 0, 3);
        }
        gl::Disable(GL_SCISSOR_TEST);
    }
};

std::chrono::steady_clock::duration Seconds(double s) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(s));
}
}  // namespace

// Returns 1 when there is no display or context and 0 after a quit. A shader that does not compile
// throws through to the caller.
int RunBareLoop(const BareLoopDesc& desc) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "idle_cpu: no display (%s)\n", SDL_GetError());
        return 1;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "idle_cpu: no GL 3.3 context (%s)\n", SDL_GetError());
        return 1;
    }
    // Swaps do not wait for the display, which leaves the pacing to sleep_until below.
    SDL_GL_SetSwapInterval(0);
    gl::Load(reinterpret_cast<gl::ProcLookup>(SDL_GL_GetProcAddress));
    std::unique_ptr<QuadScene> quads;
    std::unique_ptr<BoxScene> box;
    std::unique_ptr<ScreenPass> pass;
    Replay replay;
    if (desc.loop == BareLoop::QUADS)
        quads = std::make_unique<QuadScene>(desc.quads);
    if (desc.loop == BareLoop::BOX)
        box = std::make_unique<BoxScene>(desc.drawing);
    if (desc.loop == BareLoop::REPLAY) {
        pass = std::make_unique<ScreenPass>();
        replay = ReadReplay(desc.replay);
    }

    // BoxScene clears its own box with its own background. The other loops clear the whole window,
    // and with no quads that is the entire frame.
    auto draw = [&] {
        if (box) {
            box->Draw();
        } else {
            gl::Clear(GL_COLOR_BUFFER_BIT);
            if (quads)
                quads->Draw();
        }
        SDL_GL_SwapWindow(window);
    };
    gl::ClearColor(0.1f, 0.1f, 0.16f, 1);
    gl::Clear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    std::printf("first_frame\n");
    // Standard output is usually fully buffered when it is a pipe, so without the flush a waiting
    // parent would not see the line.
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    // The reciprocal needs an fps above zero.
    const auto period = Seconds(1.0 / desc.fps);
    auto next = start;
    // Counts frames across repeats: modulo the frame count it gives the frame, divided by it the
    // repeat.
    size_t replayed = 0;
    for (bool quit = false; !quit;) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) quit = quit || e.type == SDL_QUIT;
        if (pass) {
            // Every frame of the replay whose time has come, in this turn of its period.
            const auto now = std::chrono::steady_clock::now();
            // Late frames are caught up one by one, each with its own swap. now is read once,
            // before the loop, so slow drawing cannot keep it going forever.
            for (;;) {
                const size_t n = replay.frames.size();
                // An empty replay has to leave here, before the modulo and division by n.
                if (n == 0)
                    break;
                const TracedFrame& f = replay.frames[replayed % n];
                // With 3 frames and a period of 2 s, replayed 7 is frame 1 of repeat 2, due 4 s
                // plus its time after start.
                const auto due = start + Seconds(replay.period * static_cast<double>(replayed / n) + f.time);
                if (due > now)
                    break;
                pass->Draw(f.redrawn);
                SDL_GL_SwapWindow(window);
                ++replayed;
            }
        } else {
            draw();
        }
        // Deadlines are added up from start, not from the present, so the frame's work does not
        // make the rate drift. After a late turn sleep_until returns at once until the schedule is
        // met again.
        next += period;
        std::this_thread::sleep_until(next);
    }
    quads.reset();
    box.reset();
    // The scenes delete no GL objects themselves; those go with the context.
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace bench
