// The studio's text: the font texture times the vertex colour and _Color, times _MaskTex laid upright over each
// glyph. The studio's text gives a glyph's corners in uv1 in the order it makes them, (0, 0) at the top left,
// (0, 1) at the top right, (1, 1) at the bottom right and (1, 0) at the bottom left, so the second coordinate
// runs across the glyph and the first down it.
#shader Dastra/UI/Ormel Font-Front
#queue 3000
#keywords UI_ALPHA_CLIP
#default _MainTex white
#default _MaskTex white
#default _Color 1 1 1 1
#default _SrcBlend SrcAlpha
#default _DstBlend OneMinusSrcAlpha
#default _ZWrite 0
#tag RenderType Transparent

#pass
VARYING vec2 v_uv;
VARYING vec2 v_corner;
VARYING vec4 v_color;

#vertex
uniform vec4 _Color;
uniform vec4 _MaskTex_ST;

void main() {
    v_uv = a_uv0;
    v_corner = vec2(a_uv1.y, 1.0 - a_uv1.x) * _MaskTex_ST.xy + _MaskTex_ST.zw;
    v_color = a_color * _Color;
    gl_Position = _ModelViewProjection * vec4(a_position, 1.0);
}

#fragment
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;

void main() {
    vec4 texel = texture(_MainTex, v_uv) * texture(_MaskTex, v_corner);
#ifdef UI_ALPHA_CLIP
    if (texel.a < 0.5 / 255.0) discard;
#endif
    o_color = texel * v_color;
}
