#pragma once

namespace engine::gl::shaders {

// GLSL bodies without a #version line, valid as "#version 330 core" and "#version 300 es".
// Every batch: sprites, glyphs, lines, meshes, particles. The fog variant only for batches in fog,
// so a scene without fog never compiles it (a software rasteriser spends tens of milliseconds
// compiling each program at its first draw).
extern const char* const GEOMETRY_VS;
extern const char* const GEOMETRY_FS;
extern const char* const FOG_VS;
extern const char* const FOG_FS;
extern const char* const FULLSCREEN_VS;  // one triangle over the target, uv 0..1
extern const char* const COPY_FS;
extern const char* const FOUR_TAP_FS;  // average of four taps at (±offset, ±offset) texels
extern const char* const BRIGHT_FS;    // bloom: the part above a threshold, reduced with four taps
extern const char* const ADD_FS;       // bloom: base + glow * intensity
extern const char* const GLITCH_FS;
extern const char* const NOISE_FS;
extern const char* const VIGNETTE_FS;

}  // namespace engine::gl::shaders
