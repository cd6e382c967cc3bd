// A sprite with a multiply layer, grey scale and a dissolve. The sprite, placed by _MainTex_ST, is softened by
// taking four samples _lod - 1 texels apart; _uvRect (x, y, width, height), when it has a size, is the sprite's
// area in its texture, from which the layers take 0 to 1 coordinates. The multiply layer _Mask darkens it by its
// colour with the weight _Alpha; _Intensity scales the colour and _GrayScale turns it grey by the luma. The
// dissolve field is _GradientTex's red times the u coordinate: what lies below _Progress is gone, and a band of
// _GradientEdgeRange above it shows _EdgeColor.
#shader UIEffect/MultiplyBlendGrayscale
#queue 3000
#keywords UI_ALPHA_CLIP
#default _MainTex white
#default _Color 1 1 1 1
#default _SrcBlend SrcAlpha
#default _DstBlend OneMinusSrcAlpha
#default _ZWrite 0
#tag RenderType Transparent
#default _Mask white
#default _GradientTex white
#default _Alpha 1
#default _Intensity 1
#default _lod 1
#default _GrayScale 0
#default _Progress 0
#default _GradientEdgeRange 0
#default _EdgeColor 1 1 1 1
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
uniform sampler2D _MainTex, _Mask, _GradientTex;
uniform vec4 _MainTex_ST, _MainTex_TexelSize, _uvRect, _Mask_ST, _GradientTex_ST, _EdgeColor;
uniform float _Alpha, _Intensity, _lod, _GrayScale, _Progress, _GradientEdgeRange;

void main() {
    vec2 uv = v_uv * _MainTex_ST.xy + _MainTex_ST.zw;
    vec2 step = _MainTex_TexelSize.xy * max(_lod - 1.0, 0.0);
    vec4 base = (texture(_MainTex, uv + vec2(-step.x, -step.y)) + texture(_MainTex, uv + vec2(step.x, -step.y)) +
                 texture(_MainTex, uv + vec2(-step.x, step.y)) + texture(_MainTex, uv + vec2(step.x, step.y))) * 0.25;
    base *= v_color;
    vec2 area = _uvRect.z > 0.0 && _uvRect.w > 0.0 ? (v_uv - _uvRect.xy) / _uvRect.zw : v_uv;
    base.rgb *= mix(vec3(1.0), texture(_Mask, area * _Mask_ST.xy + _Mask_ST.zw).rgb, _Alpha);
    base.rgb *= _Intensity;
    base.rgb = mix(base.rgb, vec3(dot(base.rgb, vec3(0.299, 0.587, 0.114))), _GrayScale);
    float field = texture(_GradientTex, area * _GradientTex_ST.xy + _GradientTex_ST.zw).r * area.x;
    if (_Progress > 0.0 && field < _Progress) discard;
    if (field < _Progress + _GradientEdgeRange) base.rgb = _EdgeColor.rgb;
    o_color = base;
#ifdef UI_ALPHA_CLIP
    if (o_color.a < 0.5 / 255.0) discard;
#endif
}
