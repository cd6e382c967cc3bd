// A sprite whose picture waves: each row is shifted across by _OffsetX and each column up by _OffsetY, times a
// sine of the other coordinate that travels at _Speed turns a second.
#shader UIEffect/UVDistort
#queue 3000
#keywords UI_ALPHA_CLIP
#default _MainTex white
#default _Color 1 1 1 1
#default _SrcBlend SrcAlpha
#default _DstBlend OneMinusSrcAlpha
#default _ZWrite 0
#tag RenderType Transparent
#default _OffsetX 0.1
#default _OffsetY 0.1
#default _Speed 0.1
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
uniform float _OffsetX, _OffsetY, _Speed;

void main() {
    float phase = 6.2831853 * _Speed * _Time;
    vec2 uv = v_uv + vec2(_OffsetX * sin(6.2831853 * v_uv.y + phase), _OffsetY * sin(6.2831853 * v_uv.x + phase));
    o_color = texture(_MainTex, uv) * v_color;
#ifdef UI_ALPHA_CLIP
    if (o_color.a < 0.5 / 255.0) discard;
#endif
}
