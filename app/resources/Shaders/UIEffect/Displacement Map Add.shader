// A heat haze on the UI: the sprite, placed by _MainTex_ST, is read through a shift taken from the red and green
// of _DisplacementTex, which scrolls with _HeatTime a second, times _ForceX and _ForceY; it is tinted by
// _TintColor and _Intensity and added to what lies behind.
#shader UIEffect/Displacement Map Add
#queue 3000
#keywords UI_ALPHA_CLIP
#default _MainTex white
#default _Color 1 1 1 1
#default _SrcBlend SrcAlpha
#default _DstBlend OneMinusSrcAlpha
#default _ZWrite 0
#tag RenderType Transparent
#default _DisplacementTex white
#default _HeatTime 0
#default _ForceX 0.1
#default _ForceY 0.1
#default _Intensity 1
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
uniform sampler2D _MainTex, _DisplacementTex;
uniform vec4 _MainTex_ST, _TintColor;
uniform float _HeatTime, _ForceX, _ForceY, _Intensity;

void main() {
    vec2 shift = texture(_DisplacementTex, v_uv + vec2(_Time * _HeatTime)).rg * 2.0 - 1.0;
    vec2 uv = v_uv * _MainTex_ST.xy + _MainTex_ST.zw + shift * vec2(_ForceX, _ForceY);
    vec4 color = texture(_MainTex, uv) * _TintColor * v_color;
    o_color = vec4(color.rgb * _Intensity, color.a);
#ifdef UI_ALPHA_CLIP
    if (o_color.a < 0.5 / 255.0) discard;
#endif
}
