// A card's face, lit like a model, with a clone of it fading in: _ClonedProgress blends the face towards its
// own picture mirrored and brightened, and at 1 shows only that.
#shader Vexlar/Card
#default _MainTex white
#default _Color 1 1 1 1
#default _ClonedProgress 0
#default _MainLightDirection 0 1 0 0
#default _MainLightColor 0 0 0 0
#default _AmbientSky 1 1 1 1
#tag RenderType Opaque

VARYING vec3 v_world;
VARYING vec3 v_normal;
VARYING vec2 v_uv;

#pass Forward
#vertex
uniform vec4 _MainTex_ST;

void main() {
    vec4 world = _Model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = normalize(transpose(inverse(mat3(_Model))) * a_normal);
    v_uv = a_uv0 * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = _Projection * _View * world;
}

#fragment
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _ClonedProgress;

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

void main() {
    vec4 face = texture(_MainTex, v_uv) * _Color;
    vec4 clone = texture(_MainTex, vec2(1.0 - v_uv.x, v_uv.y)) * _Color;
    clone.rgb = min(clone.rgb * 1.5 + 0.2, vec3(1.0));
    vec4 base = mix(face, clone, clamp(_ClonedProgress, 0.0, 1.0));
    vec3 normal = normalize(gl_FrontFacing ? v_normal : -v_normal);
    o_color = vec4(base.rgb * Lighting(v_world, normal), base.a);
}

#pass DepthOnly
#fixed _ColorMask 0
#vertex
void main() { gl_Position = _ModelViewProjection * vec4(a_position, 1.0); }
#fragment
void main() { o_color = vec4(0.0); }
