// Particles as quads that face the camera: a texture times a colour and each particle's colour. The renderer
// gives every corner its particle's centre as the position, the corner in the second texture coordinates, and
// the size and turn in the tangent. It blends over what is there unless the material says otherwise.
#shader Particles/Billboard
#queue 3000
#default _MainTex white
#default _Color 1 1 1 1
#default _SrcBlend SrcAlpha
#default _DstBlend OneMinusSrcAlpha
#default _ZWrite 0
#default _Cull Off
#tag RenderType Transparent

#pass
VARYING vec2 v_uv;
VARYING vec4 v_color;

#vertex
uniform vec4 _MainTex_ST;
uniform vec4 _Color;

void main() {
    v_uv = a_uv0 * _MainTex_ST.xy + _MainTex_ST.zw;
    v_color = a_color * _Color;
    float turn = a_tangent.y;
    vec2 corner = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * a_uv1 * a_tangent.x;
    vec4 centre = _View * _Model * vec4(a_position, 1.0);
    gl_Position = _Projection * vec4(centre.xy + corner, centre.zw);
}

#fragment
uniform sampler2D _MainTex;

void main() {
    o_color = texture(_MainTex, v_uv) * v_color;
}
