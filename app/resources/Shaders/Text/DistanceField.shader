// Glyphs drawn from a distance field: the texture's alpha is half on the outline, rising inside and falling
// outside. The edge is where the distance crosses zero, moved out by _FaceDilate; the outline is a band of
// _OutlineWidth outside it in _OutlineColor; _OutlineSoftness widens both edges' ramps beyond the pixel
// that screen-space derivatives give, for a blur or glow. Widths are fractions of the field's spread.
#shader Text/DistanceField
#queue 3000
#keywords UI_ALPHA_CLIP
#default _MainTex white
#default _Color 1 1 1 1
#default _FaceDilate 0
#default _OutlineWidth 0
#default _OutlineSoftness 0
#default _OutlineColor 0 0 0 1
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
uniform float _FaceDilate;
uniform float _OutlineWidth;
uniform float _OutlineSoftness;
uniform vec4 _OutlineColor;

void main() {
    // Signed, in spreads: 1 deep inside, -1 far outside.
    float distance = (texture(_MainTex, v_uv).a - 0.5) * 2.0 + _FaceDilate;
    float ramp = max(fwidth(distance) * 0.5, 1e-4) + _OutlineSoftness * 0.5;
    float face = smoothstep(-ramp, ramp, distance);
    float outline = smoothstep(-ramp, ramp, distance + max(_OutlineWidth, 0.0));
    vec4 rim = _OutlineWidth > 0.0 ? _OutlineColor * vec4(1.0, 1.0, 1.0, v_color.a) : v_color;
    vec4 color = mix(rim, v_color, face);
    color.a *= outline;
#ifdef UI_ALPHA_CLIP
    if (color.a < 0.5 / 255.0) discard;
#endif
    o_color = color;
}
