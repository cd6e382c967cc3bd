// What a skeleton in the scene draws with: the atlas page times the vertices' colours, blended over what is
// behind it. Both faces show, so that a skeleton may be flipped by its transform.
#shader Skeleton/Default
#queue 3000
#default _MainTex white
#default _Color 1 1 1 1
#default _SrcBlend SrcAlpha
#default _DstBlend OneMinusSrcAlpha
#default _ZWrite 0
#default _Cull 0
#tag RenderType Transparent

#pass
VARYING vec2 v_uv;
VARYING vec4 v_color;

#vertex
uniform vec4 _Color;

void main() {
    v_uv = a_uv0;
    v_color = a_color * _Color;
    gl_Position = _ModelViewProjection * vec4(a_position, 1.0);
}

#fragment
uniform sampler2D _MainTex;

void main() {
    o_color = texture(_MainTex, v_uv) * v_color;
}
