// The image of a stencil mask. The canvas supplies the texture and the stencil; only the pixels whose alpha
// reaches _Cutoff are drawn, so the part that the mask lets through is the sprite's solid part and not its
// faint rim.
#shader UI/PartMask
#queue 3000
#keywords UI_ALPHA_CLIP
#default _MainTex white
#default _Color 1 1 1 1
#default _Cutoff 0.1
#default _SrcBlend SrcAlpha
#default _DstBlend OneMinusSrcAlpha
#default _ZWrite 0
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
uniform float _Cutoff;

void main() {
    vec4 texel = texture(_MainTex, v_uv) * v_color;
    if (texel.a < _Cutoff) discard;
    o_color = texel;
}
