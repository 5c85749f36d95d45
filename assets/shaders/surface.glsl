// Every mesh: LIT, UNLIT, WATER, FOAM or BUBBLE; maybe SKINNED or TEXTURED; under a SHADOW_MAP, BLOBS or neither.

uniform vec4 Handling; // x: 0 adds light without hiding anything, y: 1 is see-through, z: 1 is fogged

VARYING vec3 vOffset;
VARYING vec3 vNormal;
VARYING vec2 vUv;
VARYING vec4 vTint;
VARYING vec4 vAccent;
VARYING vec2 vFinish;
VARYING vec3 vMap;
VARYING float vAhead;

#ifdef VERTEX
uniform vec4 Tint;
uniform vec4 UvPlacement;

vec3 LampLight() {
    vec3 light = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        vec3 toLamp = LampPlaces[i].xyz - vOffset;
        float nearness = Saturate(1.0 - dot(toLamp, toLamp) * LampPlaces[i].w);
        light += LampColors[i].rgb * nearness * nearness;
    }
    return light;
}

void main() {
    mat4 placement = Placement();
    vOffset = (placement * vec4(aPosition, 1.0)).xyz;
    gl_Position = OffsetToClip * vec4(vOffset, 1.0);
    vAhead = dot(vOffset, Ahead.xyz);

    // Dividing by the squared scales keeps a normal upright on a squashed shape.
    mat3 axes = mat3(placement);
    vNormal = normalize(axes * (aNormal / vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]))));
    vUv = aUv * UvPlacement.xy + UvPlacement.zw;
    vFinish = aFinish;

    vec4 tint = Tint;
#ifdef LIT
    tint.rgb *= 1.0 + LampLight();
#endif
    vTint = aTint * tint;
    vAccent = aAccent * tint;

#ifdef SHADOW_MAP
    // Lifted off the surface, which would otherwise shadow itself in stripes.
    vMap = (OffsetToMap * vec4(vOffset + (vNormal * 1.6 + ToKey.xyz * 0.6) * ShadowFit.x, 1.0)).xyz;
#else
    vMap = (OffsetToMap * vec4(vOffset, 1.0)).xyz;
#endif
}

#else
uniform vec4 Emission;

#ifdef SHADOW_MAP
uniform highp sampler2DShadow Shadows;
#else
uniform sampler2D Shadows;
#endif

// Like a sine, with a period of 1, and much cheaper.
vec2 Wave(vec2 phase) {
    vec2 x = fract(phase) * 2.0 - 1.0;
    return 4.0 * x * (1.0 - abs(x));
}

// From 0 in the open to 1 in full shadow.
float Shadow(vec2 wobble) {
    vec3 at = vec3(vMap.xy + wobble * ShadowFit.y, vMap.z);
#if defined(SHADOW_MAP) && defined(WATER)
    float shadow = 1.0 - texture(Shadows, at);
#elif defined(SHADOW_MAP)
    vec3 step = vec3(0.5, 0.5, 0.0) * ShadowFit.y;
    float shadow = 1.0 - 0.5 * (texture(Shadows, at + step) + texture(Shadows, at - step));
#elif defined(BLOBS)
    vec2 blob = texture(Shadows, at.xy).rg;
    float shadow = blob.r * Saturate((at.z - 1.0 + blob.g) * 120.0 + 0.5);
#else
    float shadow = 0.0;
#endif
    return shadow * Saturate(6.0 - 6.0 * vAhead * ShadowFit.z);
}

vec4 Paint() {
#ifdef TEXTURED
    vec4 texel = texture(Picture, vUv);
    return vec4(texel.rgb / max(texel.a, 1e-3), texel.a) * vTint;
#else
    vec2 toEdge = 1.0 - 4.0 * abs(fract(vUv * 0.5 + 0.25) - 0.5);
    vec2 side = clamp(toEdge / (fwidth(vUv) + 1e-5), -1.0, 1.0);
    return mix(vTint, vAccent, 0.5 - 0.5 * side.x * side.y);
#endif
}

// A broad sheen with a tight spot in it.
float Highlight(vec3 normal, vec3 toEye) {
    float miss = 1.0 - dot(normal, normalize(toEye + ToKey.xyz));
    float sheen = Saturate(1.0 - miss * 5.0);
    float spot = Saturate(1.15 - miss * 45.0);
    return 0.16 * sheen * sheen + 0.5 * spot * spot;
}

vec4 Lit() {
    vec4 paint = Paint();
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 toEye = -normalize(vOffset);

    float turn = Saturate(dot(normal, ToKey.xyz) * 0.92 + 0.1);
    float sun = turn * (1.6 - 0.6 * turn) * (1.0 - Shadow(vec2(0.0)));
    // Shade deepens a colour, as if the light had bounced on it once more.
    vec3 fill = mix(GroundFill.rgb, SkyFill.rgb, normal.y * 0.5 + 0.5) * (0.74 + 0.26 * paint.rgb);
    fill = mix(fill, vec3(fill.b), 0.8 * Saturate(max(paint.r, paint.g) - paint.b) * paint.rgb);
    vec3 color = paint.rgb * mix(fill, KeyColor.rgb, sun * KeyColor.a);

    float grazing = Saturate(1.0 - dot(normal, toEye));
    float rim = grazing * grazing * grazing * (0.22 + 0.2 * vFinish.x);
    color += (1.0 - color) * (Rim.rgb * rim + KeyColor.rgb * (Highlight(normal, toEye) * vFinish.x * sun * 1.4));
    return vec4(mix(color, paint.rgb, vFinish.y), paint.a);
}

vec4 Water() {
    float time = Drift.z;
    vec2 place = vOffset.xz + Drift.xy;
    vec2 sway = Wave(place.yx * 0.3 + time * vec2(0.19, 0.23));
    vec3 ripples = texture(Picture, (place + sway * 0.11) / 10.0 + time * vec2(0.011, 0.006)).rgb;

    vec2 tide = Wave(vec2(ripples.b * 0.6 + time * 0.13, (place.x + place.y) * 0.05 - time * 0.07));
    float blur = 0.004 + vAhead * 0.0016;
    float nearness = Saturate(1.25 - vAhead * 0.022);
    float crest = Saturate((0.232 + 0.03 * tide.x - ripples.r) / blur + 0.5) * nearness;
    float trough = Saturate((0.36 - ripples.g) * 6.0) * nearness;

    vec3 deep = vTint.rgb * (0.7 + 0.24 * vTint.rgb);
    vec3 color = mix(vTint.rgb, deep, 0.42 * trough + 0.3 * ripples.b + 0.12 * tide.y);
    color = mix(color, 0.62 + 0.5 * vTint.rgb, crest * (0.42 + 0.18 * tide.x));
    float grazing = Saturate(1.0 + vOffset.y * inversesqrt(dot(vOffset, vOffset)));
    color = mix(color, Horizon.rgb, 0.3 * grazing * grazing * grazing);
    return vec4(color * mix(vec3(1.0), SkyFill.rgb * 0.92, Shadow(sway * 2.0) * 0.8), vTint.a);
}

vec4 Foam() {
    vec2 lobes = Wave((vOffset.xz + Drift.xy) * 1.1 + Drift.z * vec2(0.31, -0.27));
    float away = vUv.y + 0.05 * (lobes.x + lobes.y);
    float blur = fwidth(away) + 1e-4;
    float collar = Saturate((0.3 - away) / blur);
    float ring = Saturate((0.09 - abs(fract(away * 1.6 - Drift.z * 0.4) - 0.5)) / (1.6 * blur));
    return vec4(vTint.rgb, vTint.a * max(0.9 * collar, (0.2 + ring) * Saturate(0.9 - away)));
}

vec4 Bubble() {
    vec3 normal = normalize(vNormal);
    vec3 toEye = -normalize(vOffset);
    float grazing = 1.0 - abs(dot(normal, toEye));
    float shine = Saturate(1.6 * Highlight(normal, toEye) + grazing * grazing * grazing);
    vec4 paint = Paint();
    return vec4(mix(paint.rgb, vec3(1.0), shine), paint.a * Saturate(0.16 + grazing * grazing + 0.7 * shine));
}

void main() {
#if defined(LIT)
    vec4 color = Lit();
#elif defined(WATER)
    vec4 color = Water();
#elif defined(FOAM)
    vec4 color = Foam();
#elif defined(BUBBLE)
    vec4 color = Bubble();
#else
    vec4 color = Paint();
#endif
    float fog = Saturate(vAhead * Fog.x + Fog.y) * Handling.z;
    color.rgb = mix(color.rgb + Emission.rgb, Horizon.rgb * Handling.x, fog * (2.0 - fog));
    Result = vec4(color.rgb, Handling.x) * mix(1.0, color.a, Handling.y);
}
#endif
