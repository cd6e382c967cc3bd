// One step of a Kawase blur: the mean of four bilinear taps _offset texels out along the diagonals. The
// offsets end in a half, so that each tap falls between four texels and averages them.
#shader Hidden/KawaseBlur
#default _offset 1.5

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
uniform float _offset;

void main() {
    vec2 d = _MainTex_TexelSize.xy * _offset;
    o_color = 0.25 * (texture(_MainTex, v_uv + vec2(d.x, d.y)) + texture(_MainTex, v_uv + vec2(-d.x, d.y)) +
                      texture(_MainTex, v_uv + vec2(d.x, -d.y)) + texture(_MainTex, v_uv + vec2(-d.x, -d.y)));
}
