// The dissolve: a field f = the dissolve texture's red times the height up the picture (the v coordinate), mixed
// towards the mask texture's red by _DissolveMaskRange. What has f above _Progress is gone, with a soft cut
// _Falloff wide; a band of _Range below the cut shows the edge texture times _EdgeTexColor and
// _EdgeTexBrightness. The rest is the base texture times _BaseTexColor and _BaseTexBrightness.
// _IsZTestOn 0 draws over everything; otherwise the depth test holds.
#shader Effect/Gradient Dissolve
#queue 3000
#default _BaseTex white
#default _DissolveTex white
#default _EdgeTex white
#default _DissolveMask white
#default _BaseTexBrightness 1
#default _Progress 1
#default _Falloff 0.01
#default _EdgeTexBrightness 1
#default _Range 0
#default _DissolveMaskRange 0.2
#default _IsZTestOn 2
#default _BaseTexColor 1 1 1 1
#default _EdgeTexColor 1 1 1 1
#default _SrcBlend SrcAlpha
#default _DstBlend OneMinusSrcAlpha
#default _ZWrite 0
#default _Cull Off
#tag RenderType Transparent

#pass
VARYING vec2 v_uv;
VARYING vec4 v_color;

#vertex
void main() {
    v_uv = a_uv0;
    v_color = a_color;
    gl_Position = _ModelViewProjection * vec4(a_position, 1.0);
}

#fragment
uniform sampler2D _BaseTex, _DissolveTex, _EdgeTex, _DissolveMask;
uniform vec4 _BaseTex_ST, _DissolveTex_ST, _EdgeTex_ST, _DissolveMask_ST;
uniform float _BaseTexBrightness, _Progress, _Falloff, _EdgeTexBrightness, _Range, _DissolveMaskRange;
uniform vec4 _BaseTexColor, _EdgeTexColor;

uniform float _IsZTestOn;

void DepthTest() {
    gl_FragDepth = _IsZTestOn < 0.5 ? 0.0 : gl_FragCoord.z;
}

void main() {
    vec4 base = texture(_BaseTex, v_uv * _BaseTex_ST.xy + _BaseTex_ST.zw) * _BaseTexColor * v_color;
    base.rgb *= _BaseTexBrightness;
    float field = texture(_DissolveTex, v_uv * _DissolveTex_ST.xy + _DissolveTex_ST.zw).r * v_uv.y;
    float mask = texture(_DissolveMask, v_uv * _DissolveMask_ST.xy + _DissolveMask_ST.zw).r;
    field = mix(field, mask, _DissolveMaskRange);
    float kept = 1.0 - smoothstep(_Progress - _Falloff, _Progress + _Falloff, field);
    if (kept <= 0.0) discard;
    vec4 edge = texture(_EdgeTex, v_uv * _EdgeTex_ST.xy + _EdgeTex_ST.zw) * _EdgeTexColor;
    float band = _Range > 0.0 ? smoothstep(_Progress - _Range, _Progress, field) : 0.0;
    vec3 color = mix(base.rgb, edge.rgb * _EdgeTexBrightness, band);
    o_color = vec4(color, base.a * kept);
    DepthTest();
}
