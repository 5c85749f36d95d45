// The BRIGHT pass and the BLUR of the bloom. The glow is added in present.glsl.

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = FillViewport();
}
#else
uniform vec2 _Parameter; // Threshold and intensity.
uniform vec2 _OffsetsA;
uniform vec2 _OffsetsB;

vec3 Pair(vec2 offset) {
    return texture(Picture, vUv + offset).rgb + texture(Picture, vUv - offset).rgb;
}

void main() {
#ifdef BRIGHT
    vec3 color = (Pair(_OffsetsA) + Pair(_OffsetsB)) * 0.25;
    Result = vec4(max(color - _Parameter.x, 0.0) * _Parameter.y, 0.0);
#else
    Result = vec4(Pair(_OffsetsA) * 0.32 + Pair(_OffsetsB) * 0.18, 0.0);
#endif
}
#endif
