#include "bench/idle_cpu_bare.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "engine/gl/GlFunctions.h"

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
const char* kFragment = R"(#version 330 core
uniform sampler2D uTexture;
in vec2 vTexCoord;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vTexCoord); }
)";

unsigned Shader(GLenum stage, const char* source) {
    unsigned s = gl::CreateShader(stage);
    gl::ShaderSource(s, 1, &source, nullptr);
    gl::CompileShader(s);
    return s;
}

unsigned Program(const char* vertex) {
    unsigned program = gl::CreateProgram();
    gl::AttachShader(program, Shader(GL_VERTEX_SHADER, vertex));
    gl::AttachShader(program, Shader(GL_FRAGMENT_SHADER, kFragment));
    gl::BindAttribLocation(program, 0, "aPosition");
    gl::BindAttribLocation(program, 1, "aTexCoord");
    gl::LinkProgram(program);
    return program;
}

unsigned Texture(int width, int height) {
    std::vector<uint8_t> px(static_cast<size_t>(width * height * 4));
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint8_t>(i * 7 % 251);
    unsigned texture = 0;
    gl::GenTextures(1, &texture);
    gl::BindTexture(GL_TEXTURE_2D, texture);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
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
        gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
        gl::EnableVertexAttribArray(1);
        gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<void*>(8));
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
        gl::DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 4));
    }
};

// A multisample target the size of the box, resolved into the window where the box lies.
struct BoxTarget {
    unsigned fbo = 0, color = 0;
    TraceRect box;

    BoxTarget(TraceRect b, int samples) : box(b) {
        gl::GenFramebuffers(1, &fbo);
        gl::BindFramebuffer(GL_FRAMEBUFFER, fbo);
        gl::GenRenderbuffers(1, &color);
        gl::BindRenderbuffer(GL_RENDERBUFFER, color);
        gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, box.width, box.height);
        gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    }

    void Draw(QuadScene& scene) {
        gl::BindFramebuffer(GL_FRAMEBUFFER, fbo);
        gl::Viewport(0, 0, box.width, box.height);
        gl::Clear(GL_COLOR_BUFFER_BIT);
        scene.Draw();
        gl::BindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
        gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        gl::BlitFramebuffer(0, 0, box.width, box.height, box.x, box.y, box.x + box.width, box.y + box.height,
                            GL_COLOR_BUFFER_BIT, GL_NEAREST);
        gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    }
};

// A full-screen textured pass, drawn into some rectangles of the window.
struct ScreenPass {
    unsigned program = Program(kPassVertex), vao = 0, texture = Texture(kWidth, kHeight);

    ScreenPass() { gl::GenVertexArrays(1, &vao); }

    void Draw(const std::vector<TraceRect>& rects) {
        gl::UseProgram(program);
        gl::BindVertexArray(vao);
        gl::BindTexture(GL_TEXTURE_2D, texture);
        gl::Enable(GL_SCISSOR_TEST);
        for (const TraceRect& r : rects) {
            gl::Scissor(r.x, r.y, r.width, r.height);
            gl::DrawArrays(GL_TRIANGLES, 0, 3);
        }
        gl::Disable(GL_SCISSOR_TEST);
    }
};

std::chrono::steady_clock::duration Seconds(double s) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(s));
}
}  // namespace

int RunBareLoop(const BareLoopDesc& desc) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "idle_cpu: no display (%s)\n", SDL_GetError());
        return 1;
    }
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
    SDL_GL_SetSwapInterval(0);
    gl::Load(reinterpret_cast<gl::ProcLookup>(SDL_GL_GetProcAddress));
    std::unique_ptr<QuadScene> quads;
    std::unique_ptr<BoxTarget> box;
    std::unique_ptr<ScreenPass> pass;
    Replay replay;
    if (desc.loop == BareLoop::QUADS || desc.loop == BareLoop::BOX)
        quads = std::make_unique<QuadScene>(desc.quads);
    if (desc.loop == BareLoop::BOX && desc.samples > 1)
        box = std::make_unique<BoxTarget>(desc.box, desc.samples);
    if (desc.loop == BareLoop::REPLAY) {
        pass = std::make_unique<ScreenPass>();
        replay = ReadReplay(desc.replay);
    }

    auto draw = [&] {
        if (box) {
            box->Draw(*quads);
        } else if (desc.loop == BareLoop::BOX) {
            const TraceRect& b = desc.box;
            gl::Viewport(b.x, b.y, b.width, b.height);
            gl::Enable(GL_SCISSOR_TEST);
            gl::Scissor(b.x, b.y, b.width, b.height);
            gl::Clear(GL_COLOR_BUFFER_BIT);
            quads->Draw();
            gl::Disable(GL_SCISSOR_TEST);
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
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    const auto period = Seconds(1.0 / desc.fps);
    auto next = start;
    size_t replayed = 0;
    for (bool quit = false; !quit;) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) quit = quit || e.type == SDL_QUIT;
        if (pass) {
            // Every frame of the replay whose time has come, in this turn of its period.
            const auto now = std::chrono::steady_clock::now();
            for (;;) {
                const size_t n = replay.frames.size();
                if (n == 0)
                    break;
                const TracedFrame& f = replay.frames[replayed % n];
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
        next += period;
        std::this_thread::sleep_until(next);
    }
    quads.reset();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace bench
