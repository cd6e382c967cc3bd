// The heroes' cel-shaded surface: the base colour from the material, its texture and the vertices' colours, in
// two flat bands. What faces the main light more than `_ShadeThreshold` (the cosine of its angle) takes the
// light's colour, the rest `_ShadeColor`; the ambient sky colour is added to both, so no side goes black.
#shader Model/Toon
#default _MainTex white
#default _Color 1 1 1 1
#default _ShadeColor 0.45 0.42 0.5 1
#default _ShadeThreshold 0.2
#default _MainLightDirection 0 1 0 0
#default _MainLightColor 0 0 0 0
#default _AmbientSky 0.21 0.23 0.26 1
#tag RenderType Opaque

VARYING vec3 v_normal;
VARYING vec4 v_color;
VARYING vec2 v_uv0;

#pass Forward
#vertex
uniform vec4 _MainTex_ST;
uniform vec4 _Color;

void main() {
    v_normal = normalize(transpose(inverse(mat3(_Model))) * a_normal);
    v_color = a_color * _Color;
    v_uv0 = a_uv0 * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = _ModelViewProjection * vec4(a_position, 1.0);
}

#fragment
uniform sampler2D _MainTex;
uniform vec4 _ShadeColor, _MainLightDirection, _MainLightColor, _AmbientSky;
uniform float _ShadeThreshold;

void main() {
    vec4 base = texture(_MainTex, v_uv0) * v_color;
    vec3 normal = normalize(v_normal);
    if (!gl_FrontFacing) normal = -normal;
    float facing = dot(normal, _MainLightDirection.xyz);
    vec3 band = facing > _ShadeThreshold ? _MainLightColor.rgb : _ShadeColor.rgb;
    o_color = vec4(base.rgb * (band + _AmbientSky.rgb), 1.0);
}

#pass DepthOnly
#fixed _ColorMask 0
#vertex
void main() {
    gl_Position = _ModelViewProjection * vec4(a_position, 1.0);
}

#fragment
void main() {
    o_color = vec4(0.0);
}
