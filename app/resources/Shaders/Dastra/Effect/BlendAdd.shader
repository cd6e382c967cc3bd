// Added light over the UI: the two textures _MainTex1 and _MainTex2 (the first in place of the sprite), each scrolling at its own
// speed from _SpeedGroup1 (x1, y1 for the first, x2, y2 for the second) a second, times _TintColor and the
// vertex colour, with the colour scaled by _RGBIntensity and the alpha by _AlphaIntensity; it adds to what
// lies behind in proportion to its alpha.
#shader Dastra/Effect/BlendAdd
#queue 3000
#keywords UI_ALPHA_CLIP
#default _MainTex white
#default _Color 1 1 1 1
#default _SrcBlend SrcAlpha
#default _DstBlend OneMinusSrcAlpha
#default _ZWrite 0
#tag RenderType Transparent
#default _MainTex1 white
#default _MainTex2 white
#default _RGBIntensity 2
#default _AlphaIntensity 2
#default _TintColor 1 1 1 1
#fixed _DstBlend One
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
uniform sampler2D _MainTex, _MainTex1, _MainTex2;
uniform vec4 _MainTex_ST, _MainTex1_ST, _MainTex2_ST, _SpeedGroup1, _TintColor;
uniform float _RGBIntensity, _AlphaIntensity;

void main() {
    vec2 first = v_uv * _MainTex1_ST.xy + _MainTex1_ST.zw + _SpeedGroup1.xy * _Time;
    vec2 second = v_uv * _MainTex2_ST.xy + _MainTex2_ST.zw + _SpeedGroup1.zw * _Time;
    vec4 color = texture(_MainTex1, first) * texture(_MainTex2, second) * _TintColor * v_color;

    o_color = vec4(color.rgb * _RGBIntensity, clamp(color.a * _AlphaIntensity, 0.0, 1.0));
#ifdef UI_ALPHA_CLIP
    if (o_color.a < 0.5 / 255.0) discard;
#endif
}
