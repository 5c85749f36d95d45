// Unlit triangles: plain, TEXTURED, the shapes of a distance FIELD, or the BLOB of a cheap shadow.

VARYING vec2 vUv;
VARYING vec4 vTint;
VARYING vec2 vAlphas; // What the colour and the alpha are multiplied by.

#ifdef VERTEX
uniform mat4 ToClip;
uniform vec4 Tint;
uniform float Covering; // 0 adds light without hiding anything.

void main() {
    gl_Position = ToClip * vec4(aPosition, 1.0);
    vUv = aUv;
#ifdef BLOB
    vTint = aTint;
#else
    vTint = aTint * Tint;
    vAlphas = vTint.a * vec2(1.0, Covering);
#endif
}

#else
uniform vec4 Edges; // x: the field's value at the edge, y: outline width, z: softness, w: slope a texel
uniform vec4 OutlineColor;

vec4 FieldShape() {
    float inside = texture(Picture, vUv).r - Edges.x;
    // Taken from the uv, since the field's own gradient vanishes in the middle of a thin stroke.
    vec2 texel = vUv * vec2(textureSize(Picture, 0));
    float pixel = clamp(0.5 * (length(dFdx(texel)) + length(dFdy(texel))) * Edges.w, 1e-4, 0.22);
    float outer = smoothstep(-1.0, 1.0, (inside + Edges.y) / (0.75 * pixel + Edges.z));
    float fill = Edges.y > 0.0 ? Saturate(inside / pixel + 0.5) : 1.0;
    return mix(vec4(OutlineColor.rgb, 1.0) * OutlineColor.a, vec4(vTint.rgb, 1.0), fill) * outer;
}

void main() {
#if defined(BLOB)
    vec2 squared = vUv * vUv;
    float inside = 0.85 - squared.x - squared.y + 0.2 * squared.x * squared.y;
    Result = vec4(vTint.r * smoothstep(0.0, 0.6, inside), vTint.gba);
#else
#if defined(FIELD)
    vec4 color = FieldShape();
#elif defined(TEXTURED)
    vec4 color = texture(Picture, vUv) * vec4(vTint.rgb, 1.0);
#else
    vec4 color = vec4(vTint.rgb, 1.0);
#endif
    Result = color * vAlphas.xxxy;
#endif
}
#endif
