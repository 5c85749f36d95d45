// Copies a finished picture. It can SMOOTH the edges and add the bloom's GLOW on the way, since every pass over the
// whole screen is dear without a graphics card.

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = FillViewport();
}
#else
uniform vec2 Texel;
uniform sampler2D _Bloom;

float Brightness(float x, float y) {
    return dot(texture(Picture, vUv + Texel * vec2(x, y)).rgb, vec3(0.35, 0.5, 0.15));
}

// Blurs along an edge and never across it: the steps melt and the edge stays sharp.
vec4 Smoothed() {
    float rising = Brightness(0.5, 0.5) - Brightness(-0.5, -0.5);
    float falling = Brightness(0.5, -0.5) - Brightness(-0.5, 0.5);
    vec2 along = vec2(falling - rising, falling + rising);
    vec2 size = abs(along);
    float longer = max(size.x, size.y);
    float reach = clamp(0.3 * longer / (min(size.x, size.y) + 1e-3), 0.5, 1.3);
    along *= Texel * reach / max(longer, 0.05);
    return (texture(Picture, vUv + along) + texture(Picture, vUv - along)) * 0.5;
}

void main() {
#ifdef SMOOTH
    Result = Smoothed();
#else
    Result = texture(Picture, vUv);
#endif
#ifdef GLOW
    Result.rgb += texture(_Bloom, vUv).rgb * (1.0 - Result.rgb);
#endif
}
#endif
