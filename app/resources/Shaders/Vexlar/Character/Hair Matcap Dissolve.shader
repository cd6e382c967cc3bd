// A character lit by the ambient, the main light and its own local lights, dissolving. The field f is the
// dissolve texture's red times a height: along _ObjectSpaceDissolveDirection from
// _ObjectSpaceDissolveOffset in the model's space ("_worldToOject"), else along _ClipDissolveDirection from
// _ClipDissolveOffset in the world, else the v coordinate, each taken to 0 to 1; _PieceSize above 0 cuts the
// surface into pieces of that fineness that go whole. It is mixed towards the mask's red by _DissolveMaskRange.
// What has f above _Progress is gone; a band of _Range below the cut glows with the edge texture times
// _EdgeTexColor and _EdgeTexBrightness. The surface moves by _TargetPostion times _BlowStrength (and 1 + _Distance)
// times (1 - _Progress), the pieces blowing away as it goes.
// Hair with a lit-sphere texture.
#shader Vexlar/Character/Hair Matcap Dissolve
#default _MainTex white
#default _Color 1 1 1 1
#default _DissolveTex white
#default _EdgeTex white
#default _DissolveMask white
#default _EdgeTexBrightness 3.4
#default _DissolveMaskRange 0.14
#default _Range 0.1
#default _Progress 1
#default _PieceSize 0
#default _Distance 0
#default _BlowStrength 0

#default _EdgeTexColor 1 1 1 1
#default _MainLightDirection 0 1 0 0
#default _MainLightColor 0 0 0 0
#default _AmbientSky 1 1 1 1
#tag RenderType Opaque

VARYING vec3 v_world;
VARYING vec3 v_model;
VARYING vec3 v_normal;
VARYING vec2 v_uv;

#pass Forward
#vertex
uniform vec4 _MainTex_ST;
uniform float _Progress, _BlowStrength, _Distance;
uniform vec4 _TargetPostion;

void main() {
    float away = _BlowStrength * (1.0 - clamp(_Progress, 0.0, 1.0)) * (1.0 + _Distance);
    vec4 world = _Model * vec4(a_position, 1.0);
    world.xyz += _TargetPostion.xyz * away;
    v_world = world.xyz;
    v_model = a_position;
    v_normal = normalize(transpose(inverse(mat3(_Model))) * a_normal);
    v_uv = a_uv0 * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = _Projection * _View * world;
}

#fragment
uniform sampler2D _MainTex, _DissolveTex, _EdgeTex, _DissolveMask;
uniform vec4 _Color, _EdgeTexColor;
uniform vec4 _EdgeTex_ST, _DissolveMask_ST, _DissolveTex_ST;
uniform vec4 _ClipDissolveDirection, _ClipDissolveOffset, _ObjectSpaceDissolveDirection, _ObjectSpaceDissolveOffset;
uniform float _EdgeTexBrightness, _DissolveMaskRange, _Range, _Progress, _PieceSize;
uniform mat4 _worldToOject;

uniform vec4 _MainLightDirection, _MainLightColor;
uniform vec4 _AmbientSky;
uniform float _LocalLightIntensitys[4];
uniform vec4 _LocalLightColors[4];
uniform vec4 _LocalLightPositions[4];
uniform vec4 _LocalLightDirections[4];
uniform float _LocalLightAngle[4];
uniform int _NumLocalLights;

// Ambient, the main light's Lambert, and the model's own lights: each adds its colour times its intensity in
// fiftieths times Lambert, fading as (1 - (d / range)^2)^2, where range^2 is 19 / position.w, and, for a spot
// light, from the cone's edge to a tenth of the way in.
vec3 Lighting(vec3 world, vec3 normal) {
    vec3 light = _AmbientSky.rgb + _MainLightColor.rgb * max(dot(normal, _MainLightDirection.xyz), 0.0);
    for (int slot = 0; slot < 4; ++slot) {
        if (slot >= _NumLocalLights) break;
        vec3 offset = _LocalLightPositions[slot].xyz - world;
        vec3 toLight = normalize(offset);
        float near = dot(offset, offset) * _LocalLightPositions[slot].w / 19.0;
        float fade = clamp(1.0 - near, 0.0, 1.0);
        float cosine = dot(-toLight, _LocalLightDirections[slot].xyz);
        float edge = _LocalLightAngle[slot];
        float cone = edge <= -1.0 ? 1.0 : smoothstep(edge, mix(edge, 1.0, 0.1), cosine);
        light += _LocalLightColors[slot].rgb * (_LocalLightIntensitys[slot] / 50.0) * fade * fade * cone *
                 max(dot(normal, toLight), 0.0);
    }
    return light;
}

float Height() {
    if (dot(_ObjectSpaceDissolveDirection.xyz, _ObjectSpaceDissolveDirection.xyz) > 0.0) {
        vec3 inModel = (_worldToOject * vec4(v_world, 1.0)).xyz;
        return dot(inModel - _ObjectSpaceDissolveOffset.xyz, normalize(_ObjectSpaceDissolveDirection.xyz)) * 0.5 + 0.5;
    }
    if (dot(_ClipDissolveDirection.xyz, _ClipDissolveDirection.xyz) > 0.0) {
        return dot(v_world - _ClipDissolveOffset.xyz, normalize(_ClipDissolveDirection.xyz)) * 0.5 + 0.5;
    }
    return v_uv.y;
}

void main() {
    vec2 uv = v_uv;
    float height = Height();
    if (_PieceSize > 0.0) {
        vec2 piece = floor(uv * _PieceSize * 8.0);
        height = fract(sin(dot(piece, vec2(12.9898, 78.233))) * 43758.5453);
        uv = (piece + 0.5) / (_PieceSize * 8.0);
    }
    float field = clamp(height, 0.0, 1.0) * texture(_DissolveTex, uv * _DissolveTex_ST.xy + _DissolveTex_ST.zw).r;
    float mask = texture(_DissolveMask, uv * _DissolveMask_ST.xy + _DissolveMask_ST.zw).r;
    field = mix(field, mask, _DissolveMaskRange);
    if (field > _Progress) discard;
    vec4 base = texture(_MainTex, v_uv) * _Color;
    vec3 normal = normalize(gl_FrontFacing ? v_normal : -v_normal);
    vec3 color = base.rgb * Lighting(v_world, normal);
    float band = _Range > 0.0 && _Progress < 1.0 ? smoothstep(_Progress - _Range, _Progress, field) : 0.0;
    vec3 glow = texture(_EdgeTex, v_uv * _EdgeTex_ST.xy + _EdgeTex_ST.zw).rgb * _EdgeTexColor.rgb * _EdgeTexBrightness;
    o_color = vec4(mix(color, glow, band), base.a);
}

#pass DepthOnly
#fixed _ColorMask 0
#vertex
void main() { gl_Position = _ModelViewProjection * vec4(a_position, 1.0); }
#fragment
void main() { o_color = vec4(0.0); }
