// The dissolve: a field f = the dissolve texture's red times the height up the picture (the v coordinate), mixed
// towards the mask texture's red by _DissolveMaskRange. What has f above _Progress is gone, with a soft cut
// _Falloff wide; a band of _Range below the cut shows the edge texture times _EdgeTexColor and
// _EdgeTexBrightness. The rest is the sprite, placed by _MainTex_ST, times _BaseTexColor and _BaseTexBrightness.
// A multiply layer, _MultiplyTex, darkens it by its colour with the weight _MultiplyAlpha; _GrayScale turns it
// grey by the luma; _Opacity scales its alpha.
#shader UIEffect/GradientDissolve
#queue 3000
#keywords UI_ALPHA_CLIP
#default _MainTex white
#default _Color 1 1 1 1
#default _SrcBlend SrcAlpha
#default _DstBlend OneMinusSrcAlpha
#default _ZWrite 0
#tag RenderType Transparent
#default _MultiplyTex white
#default _DissolveTex white
#default _EdgeTex white
#default _DissolveMask white
#default _MultiplyAlpha 1
#default _Opacity 1
#default _BaseTexBrightness 1
#default _GrayScale 0
#default _Progress 1
#default _Falloff 0.01
#default _EdgeTexBrightness 1
#default _Range 0
#default _DissolveMaskRange 0.2
#default _BaseTexColor 1 1 1 1
#default _EdgeTexColor 1 1 1 1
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
uniform sampler2D _MainTex, _MultiplyTex, _DissolveTex, _EdgeTex, _DissolveMask;
uniform vec4 _MainTex_ST, _MultiplyTex_ST, _DissolveTex_ST, _EdgeTex_ST, _DissolveMask_ST;
uniform float _MultiplyAlpha, _Opacity, _BaseTexBrightness, _GrayScale, _Progress, _Falloff, _EdgeTexBrightness;
uniform float _Range, _DissolveMaskRange;
uniform vec4 _BaseTexColor, _EdgeTexColor;

void main() {
    vec4 base = texture(_MainTex, v_uv * _MainTex_ST.xy + _MainTex_ST.zw) * _BaseTexColor * v_color;
    base.rgb *= _BaseTexBrightness;
    base.rgb *= mix(vec3(1.0), texture(_MultiplyTex, v_uv * _MultiplyTex_ST.xy + _MultiplyTex_ST.zw).rgb,
                    _MultiplyAlpha);
    base.rgb = mix(base.rgb, vec3(dot(base.rgb, vec3(0.299, 0.587, 0.114))), _GrayScale);
    float field = texture(_DissolveTex, v_uv * _DissolveTex_ST.xy + _DissolveTex_ST.zw).r * v_uv.y;
    float mask = texture(_DissolveMask, v_uv * _DissolveMask_ST.xy + _DissolveMask_ST.zw).r;
    field = mix(field, mask, _DissolveMaskRange);
    float kept = 1.0 - smoothstep(_Progress - _Falloff, _Progress + _Falloff, field);
    vec4 edge = texture(_EdgeTex, v_uv * _EdgeTex_ST.xy + _EdgeTex_ST.zw) * _EdgeTexColor;
    float band = _Range > 0.0 ? smoothstep(_Progress - _Range, _Progress, field) : 0.0;
    o_color = vec4(mix(base.rgb, edge.rgb * _EdgeTexBrightness, band), base.a * kept * _Opacity);
#ifdef UI_ALPHA_CLIP
    if (o_color.a < 0.5 / 255.0) discard;
#endif
}
