// Copies a finished picture. It can SMOOTH the edges and add the bloom's GLOW on the way, since every pass over the
// whole screen is dear without a graphics card.

VARYING vec2 vUv;
VARYING vec2 vTexel; // The place in the picture's texels: it is linear, so the vertices work it out.
uniform vec2 Texel;

#ifdef VERTEX
void main() {
    vUv = FillViewport();
    vTexel = vUv / Texel;
}
#else
uniform sampler2D _Bloom;

float Brightness(int x, int y) {
    ivec2 neighbour = clamp(ivec2(vTexel) + ivec2(x, y), ivec2(0), textureSize(Picture, 0) - 1);
    return dot(texelFetch(Picture, neighbour, 0).rg, vec2(0.4, 0.6));
}

// Blurs along an edge and never across it: the steps melt and the edge stays sharp.
vec4 Smoothed() {
    float rising = Brightness(1, 1) - Brightness(-1, -1);
    float falling = Brightness(1, -1) - Brightness(-1, 1);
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
