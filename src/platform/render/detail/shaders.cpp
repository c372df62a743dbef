/*
 * Holds the GLSL for meshes, blob shadows, the shadow map, draw lists and the final smoothing,
 * each as one vertex and one fragment text. The surface and flat texts test switches with #if, so
 * whoever builds a Program from them has to define those switches as 0 or 1. The three mesh
 * shaders take position at location 0 and a mat3x4 from location 4, each column of which holds one
 * row of the placement. The surface and blob shaders share the expressions for gl_Position and
 * mark it invariant, so that both give a vertex the same depth.
 */
#include "platform/render/detail/shaders.h"

namespace qm::gl {

// Colours are sRGB throughout, and light is added up linearly and brought back with a square root. Whatever varies
// slowly is worked out per vertex, because the software renderer pays dearly for every step per pixel.
// All shaders write premultiplied alpha.

const ShaderSource SURFACE_SHADER{
    R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in mat3x4 rows;

uniform mat4 viewProjection;
uniform mat4 toShadowMap;
uniform vec3 eye, towardSun, sunlight, lightFromAbove, lightFromBelow, emission, rim;
uniform vec4 tint, uvTransform;
uniform vec2 fog;
uniform float vertexColors, unlit, paleness, shadowBias;

invariant gl_Position;
out vec4 litAndFog;
out float opacity;
#if TEXTURED
out vec2 texel;
#endif
#if SHADOWS
out vec3 shaded;
out vec3 inShadowMap;
#endif
#if LAMP_POOLS
uniform vec4 lampMapPlacement;
uniform float lampTop;
out vec4 inLampMap;  // where, how far below the lamps, and how much turned to them
#endif
#if SPOT
uniform vec4 spotPlace;
uniform vec3 spotAxis;
out vec3 toSpot;  // in ranges
out vec2 alongAxisAndNormal;
#endif
#if LAMP_POOLS || SPOT
out vec3 reflectance;
#endif

void main() {
    vec3 world = vec4(position, 1.0) * rows;
    vec3 scaleSquared = rows[0].xyz * rows[0].xyz + rows[1].xyz * rows[1].xyz + rows[2].xyz * rows[2].xyz;
    vec3 n = normalize(vec4(normal / max(scaleSquared, 1e-12), 0.0) * rows);
    gl_Position = viewProjection * vec4(world, 1.0);

    vec4 albedo = tint * mix(vec4(1.0), color, vertexColors);
    // The sideways term keeps two walls of a room apart where no sun reaches them.
    vec3 ambient = mix(lightFromBelow, lightFromAbove, n.y * 0.5 + 0.5) * (1.0 + dot(n.xz, vec2(0.13, -0.06)));
    float sun = clamp(dot(n, towardSun) * 1.05 + 0.08, 0.0, 1.0);
    float edge = 1.0 - abs(dot(n, normalize(eye - world)));
    vec3 glow = emission + rim * edge * edge;
    vec3 pale = mix(albedo.rgb, vec3(dot(albedo.rgb, vec3(0.3, 0.5, 0.2))), paleness);

    litAndFog.rgb = mix(pale * sqrt(ambient + sunlight * sun), albedo.rgb, unlit) + glow;
    litAndFog.a = gl_Position.w * fog.x + fog.y;
    opacity = albedo.a;
#if TEXTURED
    texel = uv * uvTransform.xy + uvTransform.zw;
#endif
#if SHADOWS
    shaded = mix(pale * sqrt(ambient + sunlight * sun * 0.05), albedo.rgb, unlit) + glow;
    inShadowMap = (toShadowMap * vec4(world + n * shadowBias, 1.0)).xyz;
#endif
#if LAMP_POOLS
    inLampMap = vec4(world.xz * lampMapPlacement.xy + lampMapPlacement.zw, (lampTop - world.y) * 0.4 + 1.2,
                     0.85 + 0.15 * n.y);
#endif
#if SPOT
    toSpot = (spotPlace.xyz - world) * spotPlace.w;
    alongAxisAndNormal = vec2(dot(toSpot, spotAxis), dot(toSpot, n) * 0.6);
#endif
#if LAMP_POOLS || SPOT
    reflectance = albedo.rgb * albedo.rgb * (1.0 - unlit);
#endif
}
)",
    R"(
uniform vec3 fogColor;
uniform float covers;

in vec4 litAndFog;
in float opacity;
out vec4 result;

#if TEXTURED
uniform sampler2D picture;
in vec2 texel;
#endif

#if SHADOWS
uniform highp sampler2DShadow shadowMap;
uniform float shadowTexel;
in vec3 shaded;
in vec3 inShadowMap;

float sunshine() {
#if SMOOTH_SHADOWS
    vec3 a = vec3(0.9, 0.35, 0.0) * shadowTexel;
    vec3 b = vec3(-0.35, 0.9, 0.0) * shadowTexel;
    float open = 0.25 * (texture(shadowMap, inShadowMap + a) + texture(shadowMap, inShadowMap - a) +
                         texture(shadowMap, inShadowMap + b) + texture(shadowMap, inShadowMap - b));
#else
    float open = texture(shadowMap, inShadowMap);
#endif
    vec2 fromCenter = inShadowMap.xy - 0.5;
    return max(open, clamp(dot(fromCenter, fromCenter) * 14.0 - 2.5, 0.0, 1.0));
}
#endif

// Each light is left out of the meshes that it cannot reach, as it would add nothing there.
#if LAMP_POOLS
uniform sampler2D lampMap;
in vec4 inLampMap;

vec3 poolLight() {
    vec3 lamps = texture(lampMap, inLampMap.xy).rgb * (clamp(inLampMap.z, 0.0, 1.0) * inLampMap.w);
    return lamps * lamps;
}
#endif

#if SPOT
uniform vec3 spotLight;
uniform float spotEdge;
in vec3 toSpot;
in vec2 alongAxisAndNormal;

vec3 spotlight() {
    float squared = dot(toSpot, toSpot) + 1e-6;
    vec2 cosines = alongAxisAndNormal * inversesqrt(squared);
    float fade = max(1.0 - squared, 0.0) * clamp(cosines.x - spotEdge, 0.0, 1.0);
    float spot = fade * fade * clamp(cosines.y + 0.45, 0.0, 1.0);
    return spotLight * spot;
}
#endif

#if LAMP_POOLS || SPOT
in vec3 reflectance;

vec3 lamplight() {
#if LAMP_POOLS && SPOT
    return min(poolLight() + spotlight(), 1.1);
#elif LAMP_POOLS
    return min(poolLight(), 1.1);
#else
    return min(spotlight(), 1.1);
#endif
}
#endif

void main() {
    vec3 color = litAndFog.rgb;
    float alpha = opacity;
#if SHADOWS
    color = mix(shaded, color, sunshine());
#endif
#if LAMP_POOLS || SPOT
    color = sqrt(color * color + reflectance * lamplight());
#endif
#if TEXTURED
    vec4 painted = texture(picture, texel);
    color *= painted.rgb / max(painted.a, 0.004);
    alpha *= painted.a;
#endif
    color = mix(color, fogColor * covers, clamp(litAndFog.a, 0.0, 1.0));
    result = vec4(color, covers) * alpha;
}
)"};

// Offsets are measured in blob sizes, with d.y positive below the blob. Half a reach straight
// below, d is (0, 0.5, 0), so min(0.75, 12) lies past 0.7 and the shade is the full 0.3. At the
// blob's own height or above it d.y * 24 is zero or less and nothing darkens, which keeps the
// shadow off whatever casts it. The last component falls from 1 to 0 as fog thickens, so a fogged
// surface is not darkened. A change to gl_Position here must be made in the surface shader too.
const ShaderSource BLOB_SHADER{
    R"(
layout(location = 0) in vec3 position;
layout(location = 4) in mat3x4 rows;
uniform mat4 viewProjection;
uniform vec3 blobPlace, blobSize;
uniform vec2 fog;
invariant gl_Position;
out vec4 toBlobAndClearness;

void main() {
    vec3 world = vec4(position, 1.0) * rows;
    gl_Position = viewProjection * vec4(world, 1.0);
    toBlobAndClearness = vec4((blobPlace - world) / blobSize, 1.0 - (gl_Position.w * fog.x + fog.y));
}
)",
    R"(
in vec4 toBlobAndClearness;
out vec4 result;

void main() {
    vec3 d = toBlobAndClearness.xyz;
    float shade = 0.3 * smoothstep(0.0, 0.7, min(1.0 - dot(d, d), d.y * 24.0));
    result = vec4(0.0, 0.0, 0.0, shade * clamp(toBlobAndClearness.w, 0.0, 1.0));
}
)"};

// Only depth is kept, so the fragment stage is empty and normals, colours and materials are not
// read. The viewProjection here is the sun's, not the eye's. Position and rows sit at the same
// locations as in the surface shader, so one vertex layout serves both.
const ShaderSource DEPTH_SHADER{
    R"(
layout(location = 0) in vec3 position;
layout(location = 4) in mat3x4 rows;
uniform mat4 viewProjection;

void main() {
    gl_Position = viewProjection * vec4(vec4(position, 1.0) * rows, 1.0);
}
)",
    R"(
void main() {}
)"};

// Attributes 1 and 2 mean something else here than in the mesh shaders, and there is no placement
// matrix: positions go straight through viewProjection. The tint is premultiplied per vertex. A
// colour of (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0, 0.5) with covers at 1, and (0.5, 0.25,
// 0, 0) with covers at 0, which adds light without hiding what is behind. The picture is
// multiplied in as it is, so it has to be premultiplied as well.
const ShaderSource FLAT_SHADER{
    R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
uniform float covers;
out vec2 texel;
out vec4 tint;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    texel = uv;
    tint = vec4(color.rgb, covers) * color.a;
}
)",
    R"(
uniform sampler2D picture;
in vec2 texel;
in vec4 tint;
out vec4 result;

void main() {
#if TEXTURED
    result = tint * texture(picture, texel);
#else
    result = tint;
#endif
}
)"};

const ShaderSource EDGE_SHADER{
    R"(
out vec2 at;

void main() {
    at = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(at * 2.0 - 1.0, 0.0, 1.0);
}
)",
    R"(
uniform sampler2D picture;
uniform vec2 pixel;
in vec2 at;
out vec4 result;

// A pixel as it is, which the software renderer reads far faster than a filtered sample.
float brightness(int x, int y) {
    return dot(texelFetch(picture, ivec2(x, y), 0).rgb, vec3(0.35, 0.45, 0.2));
}

void main() {
    // Across the edge, from the neighbours on either side, as far as there are any.
    ivec2 place = ivec2(gl_FragCoord.xy);
    ivec2 low = max(place - 1, 0);
    ivec2 high = min(place + 1, textureSize(picture, 0) - 1);
    vec2 along = vec2(brightness(place.x, low.y) - brightness(place.x, high.y),
                      brightness(high.x, place.y) - brightness(low.x, place.y));
    // A nearly level edge has long steps, and is followed further. Where nothing changes, both taps hit the pixel itself.
    vec2 reach = clamp(along / (min(abs(along.x), abs(along.y)) * 2.2 + 0.04), -1.3, 1.3) * pixel;
    result = 0.5 * (texture(picture, at + reach) + texture(picture, at - reach));
}
)"};

}  // namespace qm::gl
