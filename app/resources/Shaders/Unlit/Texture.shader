// A texture times a colour and the vertices' colours. It is opaque unless the material sets its blending.
#shader Unlit/Texture
#default _MainTex white
#default _Color 1 1 1 1
#tag RenderType Opaque

#pass
#tag DepthOnly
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
    o_color = texture(_MainTex, v_uv) * v_color;
}
