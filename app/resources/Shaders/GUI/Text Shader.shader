// A font's glyphs in the world: the texture's alpha times the vertex colour and _Color, placed by
// _MainTex_ST.
#shader GUI/Text Shader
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
    gl_Position = _ModelViewProjection * vec4(a_position, 1.0);
}

#fragment
uniform sampler2D _MainTex;

void main() {
    o_color = vec4(v_color.rgb, v_color.a * texture(_MainTex, v_uv).a);

}
