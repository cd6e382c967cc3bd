// What a graphic without a material draws with. The canvas supplies the texture and the stencil test, and turns
// UI_ALPHA_CLIP on for the graphic of a mask.
#shader UI/Default
#queue 3000
#keywords UI_ALPHA_CLIP
#default _MainTex white
#default _Color 1 1 1 1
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

void main() {
    vec4 texel = texture(_MainTex, v_uv);
#ifdef UI_ALPHA_CLIP
    if (texel.a < 0.5 / 255.0) discard;
#endif
    o_color = texel * v_color;
}
