#include "bench/idle_cpu_bare.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "engine/gl/GlFunctions.h"

namespace bench {

namespace gl = engine::gl;

namespace {
const char* kVertex = R"(#version 330 core
in vec2 aPosition;
in vec2 aTexCoord;
out vec2 vTexCoord;
void main() { vTexCoord = aTexCoord; gl_Position = vec4(aPosition, 0.0, 1.0); }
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

struct QuadScene {
    unsigned program = 0, vao = 0, vbo = 0, texture = 0;
    std::vector<float> vertices;  // x, y, u, v

    explicit QuadScene(int quads) {
        program = gl::CreateProgram();
        gl::AttachShader(program, Shader(GL_VERTEX_SHADER, kVertex));
        gl::AttachShader(program, Shader(GL_FRAGMENT_SHADER, kFragment));
        gl::BindAttribLocation(program, 0, "aPosition");
        gl::BindAttribLocation(program, 1, "aTexCoord");
        gl::LinkProgram(program);
        gl::GenVertexArrays(1, &vao);
        gl::BindVertexArray(vao);
        gl::GenBuffers(1, &vbo);
        gl::BindBuffer(GL_ARRAY_BUFFER, vbo);
        gl::EnableVertexAttribArray(0);
        gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
        gl::EnableVertexAttribArray(1);
        gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<void*>(8));
        std::vector<uint8_t> px(32 * 32 * 4, 200);
        gl::GenTextures(1, &texture);
        gl::BindTexture(GL_TEXTURE_2D, texture);
        gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 32, 32, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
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
}  // namespace

int RunBareLoop(BareLoop loop, int quads, int fps) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "idle_cpu: no display (%s)\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "idle_cpu: no GL 3.3 context (%s)\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    gl::Load(reinterpret_cast<gl::ProcLookup>(SDL_GL_GetProcAddress));
    std::unique_ptr<QuadScene> scene;
    if (loop == BareLoop::QUADS)
        scene = std::make_unique<QuadScene>(quads);

    auto present = [&] {
        gl::ClearColor(0.1f, 0.1f, 0.16f, 1);
        gl::Clear(GL_COLOR_BUFFER_BIT);
        if (scene)
            scene->Draw();
        SDL_GL_SwapWindow(window);
    };
    present();
    std::printf("first_frame\n");
    std::fflush(stdout);
    auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / fps));
    auto next = std::chrono::steady_clock::now();
    for (bool quit = false; !quit;) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) quit = quit || e.type == SDL_QUIT;
        if (loop != BareLoop::FLOOR)
            present();
        next += period;
        std::this_thread::sleep_until(next);
    }
    scene.reset();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace bench
