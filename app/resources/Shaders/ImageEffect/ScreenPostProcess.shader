// A grade of the whole screen: the image times _Color, then its contrast about mid-grey scaled by _Contrast.
#shader ImageEffect/ScreenPostProcess
#default _Color 1 1 1 1
#default _Contrast 1

#pass
VARYING vec2 v_uv;

#vertex
void main() {
    v_uv = a_uv0;
    gl_Position = _ModelViewProjection * vec4(a_position, 1.0);
}

#fragment
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Contrast;

void main() {
    vec4 color = texture(_MainTex, v_uv) * _Color;
    o_color = vec4(clamp((color.rgb - 0.5) * _Contrast + 0.5, 0.0, 1.0), color.a);
}
