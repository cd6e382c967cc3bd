// One step of the camera blur: a 3 x 3 tent (1 2 1, 2 4 2, 1 2 1 over 16) with taps _BlurSize texels apart.
#shader ImageEffect/CameraBlur
#default _BlurSize 1

#pass
VARYING vec2 v_uv;

#vertex
void main() {
    v_uv = a_uv0;
    gl_Position = _ModelViewProjection * vec4(a_position, 1.0);
}

#fragment
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _BlurSize;

void main() {
    vec4 d = _MainTex_TexelSize.xyxy * vec4(1.0, 1.0, -1.0, 0.0) * _BlurSize;
    vec4 sum = texture(_MainTex, v_uv - d.xy) + texture(_MainTex, v_uv - d.wy) * 2.0 +
               texture(_MainTex, v_uv - d.zy) + texture(_MainTex, v_uv + d.zw) * 2.0 +
               texture(_MainTex, v_uv) * 4.0 + texture(_MainTex, v_uv + d.xw) * 2.0 +
               texture(_MainTex, v_uv + d.zy) + texture(_MainTex, v_uv + d.wy) * 2.0 + texture(_MainTex, v_uv + d.xy);
    o_color = sum / 16.0;
}
