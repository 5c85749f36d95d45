// Painted meshes: LIT, UNLIT or a BUBBLE, and maybe SKINNED, and TEXTURED or PLAIN (with no chequerboard).

#include "world.glsl"

VARYING vec2 vUv;
VARYING vec4 vTint;
VARYING vec4 vAccent;
VARYING vec3 vDimming; // What full shadow multiplies the colour by.
VARYING vec4 vShine;   // xyz: how far the normal is from mirroring the key light, w: strength of the highlight
VARYING vec3 vNormal;
VARYING vec3 vOffset;

#ifdef VERTEX
vec3 LampLight(vec3 offset) {
    vec3 light = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        vec3 toLamp = LampPlaces[i].xyz - offset;
        float nearness = Saturate(1.0 - dot(toLamp, toLamp) * LampPlaces[i].w);
        light += LampColors[i].rgb * nearness * nearness;
    }
    return light;
}

// `sun` runs from 0 in the shade to 1 in the full key light.
vec3 Lit(vec3 paint, vec3 normal, float sun, vec3 lamps, float rim) {
    // Shade deepens a colour, as if the light had bounced on it once more. Blue fill would turn warm paint to mud.
    vec3 fill = mix(GroundFill.rgb, SkyFill.rgb, normal.y * 0.5 + 0.5) * (0.74 + 0.26 * paint);
    fill = mix(fill, vec3(fill.b), 0.8 * Saturate(max(paint.r, paint.g) - paint.b) * paint);
    vec3 color = paint * (mix(fill, KeyColor.rgb, sun) + lamps);
    return mix(color + max(1.0 - color, 0.0) * Rim.rgb * rim, paint, aFinish.y);
}

void main() {
    mat4 placement = Placement();
    vec3 offset = (placement * vec4(aPosition, 1.0)).xyz;
    vec3 toEye = -normalize(offset);

    // Dividing by the squared scales keeps a normal upright on a squashed shape.
    mat3 axes = mat3(placement);
    vec3 squaredScales = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vec3 normal = normalize(axes * (aNormal / (squaredScales + 1e-12)));
    normal *= dot(normal, toEye) * Handling.z < 0.0 ? -1.0 : 1.0;

    Project(offset, normal);
    vUv = aUv * UvPlacement.xy + UvPlacement.zw;
    vTint = aTint * Tint;
    vAccent = aAccent * Tint;
    vNormal = normal;
    vOffset = offset;

    float turn = Saturate(dot(normal, ToKey.xyz) * 0.85 + 0.17);
    float sun = turn * (1.6 - 0.6 * turn) * KeyColor.a;
    vShine = vec4(normal - normalize(toEye + ToKey.xyz), aFinish.x * sun);
#ifdef LIT
    float grazing = Saturate(1.0 - dot(normal, toEye));
    float rim = grazing * grazing * grazing * (0.2 + 0.16 * aFinish.x);
    vec3 lamps = LampLight(offset);
    vec3 blend = mix(vTint.rgb, vAccent.rgb, 0.5) + 0.01;
    vDimming = Lit(blend, normal, 0.0, lamps, rim) / Lit(blend, normal, sun, lamps, rim);
    vTint.rgb = Lit(vTint.rgb, normal, sun, lamps, rim);
    vAccent.rgb = Lit(vAccent.rgb, normal, sun, lamps, rim);
#endif
    vTint.rgb += Emission.rgb;
    vAccent.rgb += Emission.rgb;
}

#else
vec4 Paint() {
#ifdef TEXTURED
    vec4 texel = texture(Picture, vUv);
    return vec4(texel.rgb / max(texel.a, 1e-3), texel.a) * vTint;
#elif defined(PLAIN)
    return vTint;
#else
    return mix(vTint, vAccent, Chequer(vUv));
#endif
}

// A broad sheen with a tight spot in it.
float Highlight() {
    float miss = dot(vShine.xyz, vShine.xyz);
    float sheen = Saturate(1.0 - miss * 2.5);
    float spot = Saturate(1.15 - miss * 22.0);
    return 0.22 * sheen * sheen + 0.7 * spot * spot;
}

void main() {
    vec4 color = Paint();
#if defined(LIT)
    float shadow = Shadow();
    color.rgb *= mix(vec3(1.0), vDimming, shadow);
    color.rgb = mix(color.rgb, vec3(1.0, 0.99, 0.96), Highlight() * vShine.w * (1.0 - shadow));
#elif defined(BUBBLE)
    float grazing = 1.0 - abs(dot(normalize(vNormal), normalize(vOffset)));
    float shine = Saturate(Highlight() + grazing * grazing * grazing);
    color = vec4(mix(color.rgb, vec3(1.0), shine), color.a * Saturate(0.1 + grazing * grazing + 0.7 * shine));
#endif
    Finish(color.rgb, color.a);
}
#endif
