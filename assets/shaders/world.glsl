// What all meshes share: their place, the fog and the shadows: a SHADOW_MAP, the map of BLOBS, up to FOUR_BLOBS worked
// out here, or none. SEE_THROUGH blends.
// Without a graphics card, even reading a uniform is dear for a pixel, so whatever can be is done for the vertices.

uniform vec4 Handling; // x: 0 adds light without hiding anything, y: 1 is fogged, z: 1 is two-sided

VARYING float vFog;
VARYING vec4 vMap; // w falls below 1 where the shadows fade out.

#ifdef FOUR_BLOBS
#define NEAR_BLOBS 4
#endif
#ifdef NEAR_BLOBS
// A blob's uv, which are linear across a triangle and so need no work for each pixel, and its darkness there. A texture
// read costs far more than the few sums.
VARYING vec4 vBlobPlaces[NEAR_BLOBS / 2]; // Two blobs a vector.
VARYING vec2 vBlobWeights[NEAR_BLOBS / 2];
#endif

#ifdef VERTEX
uniform vec4 Tint;
uniform vec4 Emission;
uniform vec4 UvPlacement;
#ifdef NEAR_BLOBS
uniform vec4 Blobs[NEAR_BLOBS * 2]; // For each, as Shadows::Blob says: its axes, and its place and darkness.

// Fades in below the underside over the same depth as in the map.
vec3 NearBlob(int i, vec3 offset, float reach) {
    vec4 axes = Blobs[2 * i];
    vec4 place = Blobs[2 * i + 1];
    vec2 uv = vec2(dot(offset.xz, axes.xy), dot(offset.xz, axes.zw)) + place.xy;
    return vec3(uv, place.z * Saturate((place.w - offset.y) * 7.5 + 0.5) * reach);
}
#endif

void Project(vec3 offset, vec3 normal) {
    gl_Position = OffsetToClip * vec4(offset, 1.0);
    float ahead = dot(offset, Ahead.xyz);
    vFog = (ahead * Fog.x + Fog.y) * Handling.y;
#ifdef SHADOW_MAP
    // Lifted off the surface, which would otherwise shadow itself in stripes.
    offset += (normal * 2.0 + ToKey.xyz * 0.8) * ShadowFit.x;
#endif
    vMap = vec4((OffsetToMap * vec4(offset, 1.0)).xyz, 6.0 - 6.0 * ahead * ShadowFit.y);
#ifdef NEAR_BLOBS
    for (int i = 0; i < NEAR_BLOBS / 2; ++i) {
        vec3 first = NearBlob(2 * i, offset, Saturate(vMap.w));
        vec3 second = NearBlob(2 * i + 1, offset, Saturate(vMap.w));
        vBlobPlaces[i] = vec4(first.xy, second.xy);
        vBlobWeights[i] = vec2(first.z, second.z);
    }
#endif
}

#else
#if defined(SHADOW_MAP)
uniform highp sampler2DShadow Shadows;
const float MapSide = 1024.0; // As in Shadows.cpp.

// Each pixel of a block of four looks in the direction of its own corner and the block shares what they see, so that
// one read does the work of four.
vec2 Corner() {
    return 4.0 * fract(gl_FragCoord.xy * 0.5) - 2.0;
}

float ShadowAt(vec2 texels) {
    return 1.0 - texture(Shadows, vec3(vMap.xy + texels / MapSide, vMap.z));
}

float Shared(float shadow) {
    shadow -= 0.5 * Corner().x * dFdx(shadow);
    shadow -= 0.5 * Corner().y * dFdy(shadow);
    return Saturate(shadow) * Saturate(vMap.w);
}
#else
uniform sampler2D Shadows;
#endif

// From 0 in the open to 1 in full shadow.
float Shadow() {
#if defined(SHADOW_MAP)
    vec2 inner = Corner() * 0.42 + vec2(-Corner().y, Corner().x) * 0.14;
    vec2 outer = vec2(inner.x - inner.y, inner.x + inner.y) * 1.45;
    return Shared(0.56 * ShadowAt(inner) + 0.44 * ShadowAt(outer));
#elif defined(BLOBS)
    vec2 blob = texture(Shadows, vMap.xy).rg;
    return blob.r * Saturate((vMap.z - 1.0 + blob.g) * 120.0 + 0.5) * Saturate(vMap.w);
#elif defined(NEAR_BLOBS)
    // As list.glsl draws a blob into the map, beyond whose quad it has no darkness.
    float shadow = 0.0;
    for (int i = 0; i < NEAR_BLOBS / 2; ++i) {
        vec4 squared = min(vBlobPlaces[i] * vBlobPlaces[i], 1.0);
        vec2 inside = 0.85 - squared.xz - squared.yw + 0.2 * squared.xz * squared.yw;
        vec2 darkness = smoothstep(0.0, 0.6, inside) * vBlobWeights[i];
        shadow = max(shadow, max(darkness.x, darkness.y));
    }
    return shadow;
#else
    return 0.0;
#endif
}

// The chequerboard that the uv lay out, from 0 for the tint to 1 for the accent.
float Chequer(vec2 uv) {
    vec2 toEdge = 1.0 - 4.0 * abs(fract(uv * 0.5 + 0.25) - 0.5);
    vec2 side = clamp(toEdge / (fwidth(uv) + 1e-5), -1.0, 1.0);
    return 0.5 - 0.5 * side.x * side.y;
}

void Finish(vec3 color, float alpha) {
    float fog = Saturate(vFog);
    fog *= 2.0 - fog;
#ifdef SEE_THROUGH
    Result = vec4(mix(color, Horizon.rgb * Handling.x, fog), Handling.x) * alpha;
#else
    Result = vec4(mix(color, Horizon.rgb, fog), 1.0);
#endif
}
#endif
