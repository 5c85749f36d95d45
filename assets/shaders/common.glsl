// Goes before every shader. Positions are offsets from the eye, and colours leave multiplied by their alpha.
precision highp float;

layout(std140) uniform Scene {
    mat4 OffsetToClip;
    mat4 OffsetToMap; // To the uv and depth of the shadows.
    vec4 Ahead;
    vec4 ToKey;
    vec4 KeyColor; // a: intensity
    vec4 Sky;
    vec4 Horizon;
    vec4 SkyFill;
    vec4 GroundFill;
    vec4 Rim;
    vec4 Fog;           // Distance ahead times x, plus y, runs from 0 where it begins to 1 where it is complete.
    vec4 ShadowFit;     // x: a texel in the world, y: 1 / the distance where shadows end
    vec4 Drift;         // xy: the eye over the water, z: seconds
    vec4 LampPlaces[4]; // w: 1 / range squared
    vec4 LampColors[4];
};

float Saturate(float x) {
    return clamp(x, 0.0, 1.0);
}

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec4 aAccent;
layout(location = 5) in vec3 aBones;  // Two bones, and the weight of the second from 0 to 255.
layout(location = 6) in vec2 aFinish; // Gloss and glow.

#ifdef SKINNED
uniform mat4 Placements[32];

mat4 Placement() {
    float weight = aBones.z / 255.0;
    return Placements[int(aBones.x) & 31] * (1.0 - weight) + Placements[int(aBones.y) & 31] * weight;
}
#else
uniform mat4 Placements;

mat4 Placement() {
    return Placements;
}
#endif

// Places one triangle over the whole viewport, at the far plane, and returns the uv of its corner.
vec2 FillViewport() {
    vec2 uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 1.0, 1.0);
    return uv;
}

#else
#define VARYING in

uniform sampler2D Picture;
out vec4 Result;
#endif
