// A text whose emoji come from one atlas. A corner whose uv1 is not zero belongs to an emoji and takes the atlas
// at uv1, keeping only the vertex alpha; every other corner is a glyph of the font texture at uv0, tinted.
#shader UI/EmojiText
#queue 3000
#keywords UI_ALPHA_CLIP
#default _MainTex white
#default _EmojiTex white
#default _Color 1 1 1 1
#default _SrcBlend SrcAlpha
#default _DstBlend OneMinusSrcAlpha
#default _ZWrite 0
#tag RenderType Transparent

#pass
VARYING vec2 v_uv;
VARYING vec2 v_emoji;
VARYING vec4 v_color;

#vertex
uniform vec4 _Color;

void main() {
    v_uv = a_uv0;
    v_emoji = a_uv1;
    v_color = a_color * _Color;
    gl_Position = _ModelViewProjection * vec4(a_position, 1.0);
}

#fragment
uniform sampler2D _MainTex;
uniform sampler2D _EmojiTex;

void main() {
    vec4 texel = texture(_MainTex, v_uv) * v_color;
    if (v_emoji != vec2(0.0)) texel = texture(_EmojiTex, v_emoji) * vec4(1.0, 1.0, 1.0, v_color.a);
#ifdef UI_ALPHA_CLIP
    if (texel.a < 0.5 / 255.0) discard;
#endif
    o_color = texel;
}
