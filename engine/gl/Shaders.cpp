/*
 * Holds the GLSL for drawing batches, with and without fog, and for full-screen passes that copy,
 * blur, bloom or distort a finished picture. The batch programs pair a vertex and a fragment body
 * through matching varyings. The full-screen fragment bodies take vUv from the one shared vertex
 * body and read uSource, so they can be chained, one pass's target serving as the next one's
 * source.
 */
#include "engine/gl/Shaders.h"

namespace engine::gl::shaders {

const char* const GEOMETRY_VS = R"(
uniform mat4 uViewProjection;
in vec3 aPosition;
in vec2 aTexCoord;
in vec4 aColor;
out vec2 vTexCoord;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vTexCoord = aTexCoord;
    vColor = aColor;
}
)";

// A coverage texel of 0.5 under an opaque red vertex colour gives red with alpha 0.5; other
// textures are simply tinted.
const char* const GEOMETRY_FS = R"(
precision highp float;
uniform sampler2D uTexture;
uniform int uCoverage;  // 1: the texture holds coverage only, white of that alpha
in vec2 vTexCoord;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vTexCoord);
    fragColor = (uCoverage == 1 ? vec4(1.0, 1.0, 1.0, t.r) : t) * vColor;
}
)";

// View space looks down negative z, so the sign is flipped: a point at view z -5 gets distance 5.
// This is depth along the view axis, not the straight line to the camera.
const char* const FOG_VS = R"(
uniform mat4 uViewProjection;
uniform mat4 uView;
in vec3 aPosition;
in vec2 aTexCoord;
in vec4 aColor;
out vec2 vTexCoord;
out vec4 vColor;
out float vDistance;
void main() {
    vec4 world = vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vTexCoord = aTexCoord;
    vColor = aColor;
    vDistance = -(uView * world).z;
}
)";

// f is the share of the batch's own colour that survives. In linear mode with start 10 and end 30,
// a distance of 20 gives 0.5. The 1e-5 floor avoids dividing by zero when start equals end, and
// alpha is left alone so that blending is unaffected by fog.
const char* const FOG_FS = R"(
precision highp float;
uniform sampler2D uTexture;
uniform int uCoverage;    // as in the geometry program
uniform int uFogMode;     // 1 linear, 2 exponential, 3 exponential squared
uniform vec4 uFogColor;
uniform vec4 uFogParams;  // start, end, density
in vec2 vTexCoord;
in vec4 vColor;
in float vDistance;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vTexCoord);
    vec4 c = (uCoverage == 1 ? vec4(1.0, 1.0, 1.0, t.r) : t) * vColor;
    float d = max(vDistance, 0.0);
    float f = uFogMode == 1 ? (uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 1e-5)
            : uFogMode == 2 ? exp(-uFogParams.z * d)
            : exp(-(uFogParams.z * d) * (uFogParams.z * d));
    c.rgb = mix(uFogColor.rgb, c.rgb, clamp(f, 0.0, 1.0));
    fragColor = c;
}
)";

// Needs no vertex attributes, just a draw of three vertices. Ids 0, 1 and 2 give p (0,0), (2,0)
// and (0,2), hence corners (-1,-1), (3,-1) and (-1,3); clipping leaves exactly the target, with
// vUv from 0 to 1.
const char* const FULLSCREEN_VS = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const COPY_FS = R"(
precision highp float;
uniform sampler2D uSource;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = texture(uSource, vUv); }
)";

// With linear filtering, an offset of 0.5 from a texel centre makes each tap average four texels,
// so four reads cover a 3 x 3 block.
const char* const FOUR_TAP_FS = R"(
precision highp float;
uniform sampler2D uSource;
uniform vec2 uTexel;  // one source pixel in uv
uniform float uOffset;
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec2 o = uTexel * uOffset;
    fragColor = 0.25 * (texture(uSource, vUv + vec2(-o.x, -o.y)) + texture(uSource, vUv + vec2(o.x, -o.y)) +
                        texture(uSource, vUv + vec2(-o.x, o.y)) + texture(uSource, vUv + vec2(o.x, o.y)));
}
)";

// The threshold is taken off each tap before averaging, so a small highlight survives. With
// threshold 0.8, one tap at 1.0 and three at 0 give 0.05; averaging first would give 0.25 and lose
// it.
const char* const BRIGHT_FS = R"(
precision highp float;
uniform sampler2D uSource;
uniform vec2 uTexel;
uniform float uThreshold;
in vec2 vUv;
out vec4 fragColor;
vec3 Bright(vec2 uv) { return max(texture(uSource, uv).rgb - vec3(uThreshold), vec3(0.0)); }
void main() {
    vec3 c = 0.25 * (Bright(vUv + vec2(-uTexel.x, -uTexel.y)) + Bright(vUv + vec2(uTexel.x, -uTexel.y)) +
                     Bright(vUv + vec2(-uTexel.x, uTexel.y)) + Bright(vUv + vec2(uTexel.x, uTexel.y)));
    fragColor = vec4(c, 1.0);
}
)";

const char* const ADD_FS = R"(
precision highp float;
uniform sampler2D uSource;
uniform sampler2D uGlow;
uniform float uIntensity;
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec4 base = texture(uSource, vUv);
    fragColor = vec4(base.rgb + texture(uGlow, vUv).rgb * uIntensity, base.a);
}
)";

// Everything random derives from uSeed, so the same seed repeats the same picture. At full
// intensity about 35% of the 32 horizontal bands are torn sideways, by up to 0.1 of the width.
// Flicker hashes the seed alone, so the channel swap hits the whole picture at once.
const char* const GLITCH_FS = R"(
precision highp float;
uniform sampler2D uSource;
uniform float uIntensity;
uniform float uSeed;
in vec2 vUv;
out vec4 fragColor;
float Hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }
void main() {
    float k = clamp(uIntensity, 0.0, 1.0);
    float band = floor(vUv.y * 32.0);
    float tear = step(1.0 - 0.35 * k, Hash(vec2(band, uSeed)));
    vec2 uv = vUv;
    uv.x += tear * (Hash(vec2(uSeed, band)) - 0.5) * 0.2 * k;
    float split = 0.012 * k * (0.5 + Hash(vec2(uSeed, 7.0)));
    vec4 c = texture(uSource, uv);
    c.r = texture(uSource, uv + vec2(split, 0.0)).r;
    c.b = texture(uSource, uv - vec2(split, 0.0)).b;
    float flicker = step(1.0 - 0.15 * k, Hash(vec2(uSeed, 3.0)));
    c.rgb = mix(c.rgb, c.gbr, flicker);
    fragColor = c;
}
)";

// Grain is centred on zero so that it leaves the average brightness about level: a hash of 0.75 at
// intensity 0.2 adds 0.1. Scratches are up to three vertical lines, each cut into eight segments
// of which about 30% are missing. Their own seed lets them stay put while the grain changes.
const char* const NOISE_FS = R"(
precision highp float;
uniform sampler2D uSource;
uniform vec2 uSize;  // target pixels
uniform float uGrainIntensity;
uniform float uGrainSize;
uniform float uScratchIntensity;
uniform float uSeed;
uniform float uScratchSeed;
uniform int uMonochrome;
in vec2 vUv;
out vec4 fragColor;
float Hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }
void main() {
    vec4 c = texture(uSource, vUv);
    vec2 cell = floor(vUv * uSize / max(uGrainSize, 1.0));
    vec3 grain = uMonochrome == 1 ? vec3(Hash(cell + uSeed))
                                  : vec3(Hash(cell + uSeed), Hash(cell + uSeed + 17.0), Hash(cell + uSeed + 41.0));
    c.rgb += (grain - 0.5) * 2.0 * uGrainIntensity;
    float scratch = 0.0;
    for (int i = 0; i < 3; ++i) {
        float x = Hash(vec2(uScratchSeed, float(i)));
        float px = abs(vUv.x - x) * uSize.x;
        float along = Hash(vec2(floor(vUv.y * 8.0), uScratchSeed + float(i)));
        scratch += (1.0 - smoothstep(0.0, 1.5, px)) * step(0.3, along);
    }
    c.rgb += vec3(scratch * uScratchIntensity);
    fragColor = vec4(clamp(c.rgb, 0.0, 1.0), c.a);
}
)";

// The factor on d makes a corner exactly 1, so the middle of an edge is about 0.71. The test on d
// avoids dividing by zero at the centre. Blur taps read the unshifted source, so colour fringes
// fade as blur takes over: with uBlur 0.5 it is complete from d = 0.5 outwards. Darkening starts
// at d = 0.2.
const char* const VIGNETTE_FS = R"(
precision highp float;
uniform sampler2D uSource;
uniform vec2 uTexel;
uniform float uIntensity;
uniform float uBlur;
uniform float uBlurSpread;
uniform float uAberration;  // pixels at the corners
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec2 fromCentre = vUv - 0.5;
    float d = length(fromCentre) * 1.41421356;  // 0 centre, 1 corner
    vec2 dir = d > 0.0 ? fromCentre / length(fromCentre) : vec2(0.0);
    vec2 shift = dir * uAberration * d * d * uTexel;
    vec4 c = texture(uSource, vUv);
    c.r = texture(uSource, vUv + shift).r;
    c.b = texture(uSource, vUv - shift).b;
    vec2 o = uTexel * uBlurSpread * 8.0 * d;
    vec4 blurred = 0.25 * (texture(uSource, vUv + vec2(-o.x, -o.y)) + texture(uSource, vUv + vec2(o.x, -o.y)) +
                           texture(uSource, vUv + vec2(-o.x, o.y)) + texture(uSource, vUv + vec2(o.x, o.y)));
    c.rgb = mix(c.rgb, blurred.rgb, clamp(uBlur * d * 4.0, 0.0, 1.0));
    c.rgb *= 1.0 - uIntensity * smoothstep(0.2, 1.0, d);
    fragColor = c;
}
)";

}  // namespace engine::gl::shaders
