// The gradient from the horizon up.

VARYING vec3 vDirection;

#ifdef VERTEX
uniform vec4 Right;
uniform vec4 Up;

void main() {
    vec2 fromCentre = FillViewport() * 2.0 - 1.0;
    vDirection = (Ahead + Right * fromCentre.x + Up * fromCentre.y).xyz;
}
#else
void main() {
    float haze = 1.0 - smoothstep(0.0, 0.6, normalize(vDirection).y);
    Result = vec4(mix(Sky.rgb, Horizon.rgb, haze * haze * haze), 1.0);
}
#endif
