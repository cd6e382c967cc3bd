// The models' surface: a base colour from the material, its texture and the vertices' colours, lit by the
// ambient light, a main light and up to four other lights, with fog. Diffuse light is Lambert's, highlights
// are Blinn-Phong's with a sharpness from the glossiness, metals tint their highlights with the base colour,
// and a normal map bends the normal along the vertices' tangents. `_BaseColor` tints as `_Color` does;
// `_ALPHATEST`, or `_CLIPPING` with `_Clipping` above 0.5, cuts away what is under `_Cutoff`; an opaque
// `_Surface` (0) writes an alpha of 1, a transparent one (1) its own, multiplied into the colour with
// `_ALPHAPREMULTIPLY_ON`. `_GlowIntensity` adds a glow of half white and half the base colour, as much as it
// says, whatever the light. With `_UseMatCap` at 1 the light is that of `_MatCapMap` instead, a picture of a lit
// sphere looked up by the normal as the camera sees it, times the base colour. Where the main light casts the
// shadow map, its light is kept from what the map shows nearer the light: one comparison of depth for hard
// shadows, the 3 x 3 tent of bilinear comparisons for soft ones, each point first moved a texel and a half off
// its surface. The map is read only in the variant of the keyword `_MAIN_LIGHT_SHADOWS`, which the pipeline
// enables while a map is drawn: a frame without shadows does none of that work. Its "Reflection" tag lets a
// projector shadow draw it.
#shader Model/Lit
#keywords _NORMALMAP _ALPHATEST _EMISSION _CLIPPING _ALPHAPREMULTIPLY_ON _MAIN_LIGHT_SHADOWS
#default _MainTex white
#default _Color 1 1 1 1
#default _BaseColor 1 1 1 1
#default _Surface 0
#default _Clipping 0
#default _BumpMap white
#default _BumpScale 1
#default _OcclusionMap white
#default _OcclusionStrength 1
#default _OcclusionUV 0
#default _EmissionMap white
#default _EmissionColor 0 0 0 1
#default _Metallic 0
#default _Glossiness 0.5
#default _Cutoff 0.5
#default _GlowIntensity 0
#default _UseMatCap 0
#default _MatCapMap white
#default _MainLightDirection 0 1 0 0
#default _MainLightColor 0 0 0 0
#default _MainLightShadowParams 0 0 0 0
#default _MainLightShadowMapTexel 0 0 0 0
#default _AmbientMode 0
#default _AmbientSky 0.21 0.23 0.26 1
#default _AmbientEquator 0.11 0.12 0.13 1
#default _AmbientGround 0.05 0.04 0.04 1
#default _FogMode 0
#default _FogColor 0.5 0.5 0.5 1
#default _FogParams 0.01 0 300 0
#tag RenderType Opaque
#tag Reflection Shadow

VARYING vec3 v_world;
VARYING vec3 v_normal;
VARYING vec4 v_tangent;
VARYING vec4 v_color;
VARYING vec2 v_uv0;
VARYING vec2 v_uv1;
VARYING vec3 v_seen;  // in the view, for the fog's distance, which is not linear across a triangle

#pass Forward
#vertex
uniform vec4 _MainTex_ST;
uniform vec4 _Color, _BaseColor;

void main() {
    vec4 world = _Model * vec4(a_position, 1.0);
    mat3 toWorld = mat3(_Model);
    v_world = world.xyz;
    v_normal = normalize(transpose(inverse(toWorld)) * a_normal);
    v_tangent = vec4(normalize(toWorld * a_tangent.xyz), a_tangent.w);
    v_color = a_color * _Color * _BaseColor;
    v_uv0 = a_uv0 * _MainTex_ST.xy + _MainTex_ST.zw;
    v_uv1 = a_uv1;
    vec4 seen = _View * world;
    v_seen = seen.xyz;
    gl_Position = _Projection * seen;
}

#fragment
uniform sampler2D _MainTex, _BumpMap, _OcclusionMap, _EmissionMap, _MatCapMap;
uniform float _BumpScale, _OcclusionStrength, _OcclusionUV, _Metallic, _Glossiness, _Cutoff, _Surface, _Clipping;
uniform float _GlowIntensity, _UseMatCap;
uniform vec4 _EmissionColor;
uniform vec4 _MainLightDirection, _MainLightColor;
uniform sampler2D _MainLightShadowMap;
uniform mat4 _MainLightWorldToShadow;
uniform vec4 _MainLightShadowParams, _MainLightShadowMapTexel;
uniform vec4 _LightPosition0, _LightPosition1, _LightPosition2, _LightPosition3;
uniform vec4 _LightColor0, _LightColor1, _LightColor2, _LightColor3;
uniform vec4 _LightDirection0, _LightDirection1, _LightDirection2, _LightDirection3;
uniform float _AmbientMode;
uniform vec4 _AmbientSky, _AmbientEquator, _AmbientGround;
uniform float _FogMode;
uniform vec4 _FogColor, _FogParams;

vec3 Ambient(vec3 normal) {
    if (_AmbientMode > 1.5) return _AmbientSky.rgb;
    float up = normal.y;
    if (_AmbientMode > 0.5) {
        return up >= 0.0 ? mix(_AmbientEquator.rgb, _AmbientSky.rgb, up)
                         : mix(_AmbientEquator.rgb, _AmbientGround.rgb, -up);
    }
    return mix(_AmbientGround.rgb, _AmbientSky.rgb, up * 0.5 + 0.5);
}

vec3 Shade(vec3 toLight, vec3 light, vec3 normal, vec3 toEye, vec3 albedo, vec3 specular, float power) {
    float diffuse = max(dot(normal, toLight), 0.0);
    float highlight = diffuse > 0.0 ? pow(max(dot(normal, normalize(toLight + toEye)), 0.0), power) : 0.0;
    return light * (albedo * diffuse + specular * highlight);
}

vec3 Local(vec4 position, vec4 color, vec4 direction, vec3 normal, vec3 toEye, vec3 albedo, vec3 specular,
           float power) {
    if (color.w < 0.5) return vec3(0.0);
    if (color.w > 2.5) return Shade(direction.xyz, color.rgb, normal, toEye, albedo, specular, power);
    vec3 offset = position.xyz - v_world;
    float near = length(offset) / position.w;
    float fade = clamp(1.0 - near * near, 0.0, 1.0);
    fade *= fade;
    vec3 toLight = normalize(offset);
    if (color.w > 1.5) {
        float cosine = dot(toLight, direction.xyz);
        fade *= smoothstep(direction.w, mix(direction.w, 1.0, 0.2), cosine);
    }
    return fade * Shade(toLight, color.rgb, normal, toEye, albedo, specular, power);
}

// The sphere's point that faces the same way as the normal does in the view.
vec3 MatCap(vec3 normal) {
    vec3 seen = normalize(mat3(_View) * normal);
    return texture(_MatCapMap, seen.xy * 0.5 + 0.5).rgb;
}

// 1 where the point is lit, 0 where something nearer the light hides it.
float Lit(vec2 texel, float depth) {
    return texture(_MainLightShadowMap, (texel + 0.5) * _MainLightShadowMapTexel.x).r < depth ? 0.0 : 1.0;
}

float MainLightShadow(vec3 surfaceNormal) {
    if (_MainLightShadowParams.x < 0.5 || _MainLightShadowMapTexel.z < 0.5) return 1.0;
    vec3 moved = v_world + surfaceNormal * (1.5 * _MainLightShadowMapTexel.y);
    vec3 place = (_MainLightWorldToShadow * vec4(moved, 1.0)).xyz;
    if (any(lessThan(place, vec3(0.0))) || any(greaterThan(place, vec3(1.0)))) return 1.0;
    float depth = place.z - _MainLightShadowMapTexel.w;
    float size = 1.0 / _MainLightShadowMapTexel.x;
    vec2 at = place.xy * size - 0.5;
    if (_MainLightShadowParams.y < 0.5) return Lit(floor(at + 0.5), depth);
    // Four texels each way with the weights of three bilinear taps a texel apart.
    vec2 base = floor(at) - 1.0, f = at - floor(at);
    vec4 wx = vec4(1.0 - f.x, 1.0, 1.0, f.x), wy = vec4(1.0 - f.y, 1.0, 1.0, f.y);
    float sum = 0.0;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) sum += wx[x] * wy[y] * Lit(base + vec2(x, y), depth);
    }
    return sum / 9.0;
}

float Fog() {
    float d = length(v_seen);
    if (_FogMode < 0.5) return 1.0;
    if (_FogMode < 1.5) return clamp((_FogParams.z - d) / max(_FogParams.z - _FogParams.y, 1e-4), 0.0, 1.0);
    float x = _FogParams.x * d;
    return clamp(_FogMode < 2.5 ? exp(-x) : exp(-x * x), 0.0, 1.0);
}

void main() {
    vec4 base = texture(_MainTex, v_uv0) * v_color;
#ifdef _ALPHATEST
    if (base.a < _Cutoff) discard;
#endif
#ifdef _CLIPPING
    if (_Clipping > 0.5 && base.a < _Cutoff) discard;
#endif
    vec3 normal = normalize(v_normal);
#ifdef _MAIN_LIGHT_SHADOWS
    float shadow = MainLightShadow(gl_FrontFacing ? normal : -normal);
#else
    float shadow = 1.0;
#endif
#ifdef _NORMALMAP
    vec3 tangent = normalize(v_tangent.xyz - normal * dot(normal, v_tangent.xyz));
    vec3 bitangent = cross(normal, tangent) * v_tangent.w;
    vec3 bump = texture(_BumpMap, v_uv0).xyz * 2.0 - 1.0;
    bump.xy *= _BumpScale;
    normal = normalize(mat3(tangent, bitangent, normal) * bump);
#endif
    if (!gl_FrontFacing) normal = -normal;
    vec3 eye = -transpose(mat3(_View)) * _View[3].xyz;
    vec3 toEye = normalize(eye - v_world);
    vec3 albedo = base.rgb * (1.0 - _Metallic);
    vec3 specular = mix(vec3(0.04), base.rgb, _Metallic) * _Glossiness;
    float power = exp2(10.0 * _Glossiness + 1.0);
    float occlusion = mix(1.0, texture(_OcclusionMap, _OcclusionUV > 0.5 ? v_uv1 : v_uv0).r, _OcclusionStrength);

    vec3 lit = Ambient(normal) * base.rgb * occlusion;
    lit += shadow * Shade(_MainLightDirection.xyz, _MainLightColor.rgb, normal, toEye, albedo, specular, power);
    lit += Local(_LightPosition0, _LightColor0, _LightDirection0, normal, toEye, albedo, specular, power);
    lit += Local(_LightPosition1, _LightColor1, _LightDirection1, normal, toEye, albedo, specular, power);
    lit += Local(_LightPosition2, _LightColor2, _LightDirection2, normal, toEye, albedo, specular, power);
    lit += Local(_LightPosition3, _LightColor3, _LightDirection3, normal, toEye, albedo, specular, power);
    if (_UseMatCap > 0.5) lit = base.rgb * MatCap(normal);
#ifdef _EMISSION
    lit += texture(_EmissionMap, v_uv0).rgb * _EmissionColor.rgb;
#endif
    lit += _GlowIntensity * (0.5 + 0.5 * base.rgb);
    vec3 shown = mix(_FogColor.rgb, lit, Fog());
    float alpha = _Surface > 0.5 ? base.a : 1.0;
#ifdef _ALPHAPREMULTIPLY_ON
    shown *= alpha;
#endif
    o_color = vec4(shown, alpha);
}

#pass DepthOnly
#fixed _ColorMask 0
#vertex
void main() {
    v_uv0 = a_uv0;
    gl_Position = _ModelViewProjection * vec4(a_position, 1.0);
}

#fragment
uniform sampler2D _MainTex;
uniform vec4 _Color, _BaseColor;
uniform float _Cutoff, _Clipping;

void main() {
    float alpha = texture(_MainTex, v_uv0).a * _Color.a * _BaseColor.a;
#ifdef _ALPHATEST
    if (alpha < _Cutoff) discard;
#endif
#ifdef _CLIPPING
    if (_Clipping > 0.5 && alpha < _Cutoff) discard;
#endif
    o_color = vec4(0.0);
}
