// The WATER and the FOAM on it. Every speed times 1000 s, and every frequency times 240 units, is a whole number, so
// that nothing jumps when the time or the place wraps round.

#include "world.glsl"

VARYING vec4 vTint;
VARYING vec2 vUv;
VARYING vec4 vPhases;
VARYING float vAhead;

#ifdef VERTEX
void main() {
    vec3 offset = (Placement() * vec4(aPosition, 1.0)).xyz;
    Project(offset, vec3(0.0, 1.0, 0.0));
    vTint = aTint * Tint + vec4(Emission.rgb, 0.0);
    vAhead = dot(offset, Ahead.xyz);

    vec2 place = offset.xz + Drift.xy;
    float time = Drift.z;
#ifdef WATER
    vUv = place / 8.0 + time * vec2(0.013, 0.007);
    vPhases = vec4(place.yx * 0.35 + time * vec2(0.19, 0.23), time * 0.13, (place.x + place.y) * 0.05 - time * 0.07);
#else
    vUv = aUv;
    vPhases = vec4(place * 1.1 + time * vec2(0.31, -0.27), time * 0.4, 0.0);
#endif
}

#else
// Like a sine, with a period of 1, and much cheaper.
vec2 Wave(vec2 phase) {
    vec2 x = fract(phase) * 2.0 - 1.0;
    return 4.0 * x * (1.0 - abs(x));
}

#ifdef WATER
void main() {
    vec2 sway = Wave(vPhases.xy);
    vec3 ripples = texture(Picture, vUv + sway * 0.011).rgb;
    vec2 tide = Wave(vPhases.zw + vec2(ripples.b * 0.6, 0.0));

    // Far ripples would only flicker.
    float nearness = Saturate(1.25 - vAhead * 0.028);
    float blur = 0.01 + vAhead * 0.007;
    float crest = Saturate((0.375 + 0.045 * tide.x - ripples.r) / blur + 0.5) * nearness;
    float halo = (1.0 - ripples.r) * nearness;
    float trough = Saturate((0.66 - ripples.g) * 5.0) * nearness;

    vec3 deep = vTint.rgb * (0.7 + 0.24 * vTint.rgb);
    vec3 color = mix(vTint.rgb, deep, 0.36 * trough + 0.34 * ripples.b + 0.14 * tide.y);
    color = mix(color, 0.62 + 0.5 * vTint.rgb, crest * (0.36 + 0.14 * tide.x) + halo * 0.16);
#ifdef SHADOW_MAP
    color *= mix(vec3(1.0), vec3(0.66, 0.75, 0.89), Shared(ShadowAt(Corner() * 0.6 + sway * 1.5)));
#endif
    Finish(color, vTint.a);
}
#else
void main() {
    vec2 lobes = Wave(vPhases.xy);
    float away = vUv.y + 0.05 * (lobes.x + lobes.y);
    float blur = fwidth(away) + 1e-4;
    float collar = Saturate((0.3 - away) / blur);
    float ring = Saturate((0.09 - abs(fract(away * 1.6 - vPhases.z) - 0.5)) / (1.6 * blur));
    Finish(vTint.rgb, vTint.a * max(0.9 * collar, (0.2 + ring) * Saturate(0.9 - away)));
}
#endif
#endif
