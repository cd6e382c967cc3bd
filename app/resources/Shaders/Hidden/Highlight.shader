// What the battle's debug panel draws the models with in place of their own shader: the base colour and its
// texture, and a white rim where the surface turns away from the eye, by Schlick's power of the cosine.
#shader Hidden/Highlight
#default _MainTex white
#default _Color 1 1 1 1
#default _RimPower 3

VARYING vec3 v_normal;
VARYING vec3 v_toEye;
VARYING vec2 v_uv;

#pass
#tag RenderType Opaque
#vertex
uniform vec4 _MainTex_ST;

void main() {
    vec4 world = _Model * vec4(a_position, 1.0);
    v_normal = normalize(transpose(inverse(mat3(_Model))) * a_normal);
    v_toEye = -transpose(mat3(_View)) * _View[3].xyz - world.xyz;
    v_uv = a_uv0 * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = _Projection * (_View * world);
}

#fragment
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _RimPower;

void main() {
    vec3 normal = normalize(v_normal);
    if (!gl_FrontFacing) normal = -normal;
    float rim = pow(1.0 - max(dot(normal, normalize(v_toEye)), 0.0), _RimPower);
    vec4 base = texture(_MainTex, v_uv) * _Color;
    o_color = vec4(mix(base.rgb, vec3(1.0), rim), 1.0);
}
