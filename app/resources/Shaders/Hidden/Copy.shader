// What a blit draws with when it is given no material.
#shader Hidden/Copy

#pass
VARYING vec2 v_uv;

#vertex
uniform vec4 _MainTex_ST;

void main() {
    v_uv = a_uv0 * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = _ModelViewProjection * vec4(a_position, 1.0);
}

#fragment
uniform sampler2D _MainTex;

void main() {
    o_color = texture(_MainTex, v_uv);
}
