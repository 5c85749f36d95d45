// What all meshes share: their place, the fog and the shadows (a SHADOW_MAP, BLOBS or neither). SEE_THROUGH blends.
// Without a graphics card, even reading a uniform is dear for a pixel, so whatever can be is done for the vertices.

uniform vec4 Handling; // x: 0 adds light without hiding anything, y: 1 is fogged, z: 1 is two-sided

VARYING float vFog;
VARYING vec4 vMap; // w falls below 1 where the shadows fade out.

#ifdef VERTEX
uniform vec4 Tint;
uniform vec4 Emission;
uniform vec4 UvPlacement;

void Project(vec3 offset, vec3 normal) {
    gl_Position = OffsetToClip * vec4(offset, 1.0);
    float ahead = dot(offset, Ahead.xyz);
    vFog = (ahead * Fog.x + Fog.y) * Handling.y;
#ifdef SHADOW_MAP
    // Lifted off the surface, which would otherwise shadow itself in stripes.
    offset += (normal * 2.0 + ToKey.xyz * 0.8) * ShadowFit.x;
#endif
    vMap = vec4((OffsetToMap * vec4(offset, 1.0)).xyz, 6.0 - 6.0 * ahead * ShadowFit.y);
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
