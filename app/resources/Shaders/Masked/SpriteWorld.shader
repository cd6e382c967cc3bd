// A sprite or a UI graphic: its texture times the vertices' colours and _Color. It is cut by the UIMask above it:
// _AlphaTex is laid over the plane across the mask's axis (_AXIS_X takes z and y, _AXIS_Y x and z, _AXIS_Z, the
// default, x and y) of the world position, or, with _SCREEN_SPACE_UI, of the position in the canvas, turned back
// by _MaskRotation and then scaled and offset by _AlphaTex_ST. The mask's red channel, or its alpha with
// _USEALPHACHANNEL_ON, multiplies the alpha. _CLAMPHORIZ_ON and _CLAMPVERT_ON cut everything beyond the mask
// texture's edges less _ClampBorder, where it would otherwise repeat.
#shader Masked/SpriteWorld
#queue 3000
#keywords _AXIS_X _AXIS_Y _AXIS_Z _CLAMPHORIZ_ON _CLAMPVERT_ON _USEALPHACHANNEL_ON _SCREEN_SPACE_UI UI_ALPHA_CLIP
#default _MainTex white
#default _AlphaTex white
#default _Color 1 1 1 1
#default _MaskRotation 0
#default _ClampBorder 0.01
#default _ClampHoriz 0
#default _ClampVert 0
#default _UseAlphaChannel 0
#default _Axis 2
#default _SrcBlend SrcAlpha
#default _DstBlend OneMinusSrcAlpha
#default _ZWrite 0
#tag RenderType Transparent

#pass
VARYING vec2 v_uv;
VARYING vec2 v_maskUv;
VARYING vec4 v_color;

#vertex
uniform vec4 _MainTex_ST;
uniform vec4 _AlphaTex_ST;
uniform vec4 _Color;
uniform float _MaskRotation;

void main() {
#ifdef _SCREEN_SPACE_UI
    vec3 place = a_position;
#else
    vec3 place = (_Model * vec4(a_position, 1.0)).xyz;
#endif
#if defined(_AXIS_X)
    vec2 plane = place.zy;
#elif defined(_AXIS_Y)
    vec2 plane = place.xz;
#else
    vec2 plane = place.xy;
#endif
    float c = cos(-_MaskRotation), s = sin(-_MaskRotation);
    v_maskUv = vec2(c * plane.x - s * plane.y, s * plane.x + c * plane.y) * _AlphaTex_ST.xy + _AlphaTex_ST.zw;
    v_uv = a_uv0 * _MainTex_ST.xy + _MainTex_ST.zw;
    v_color = a_color * _Color;
    gl_Position = _ModelViewProjection * vec4(a_position, 1.0);
}

#fragment
uniform sampler2D _MainTex;
uniform sampler2D _AlphaTex;
uniform float _ClampBorder;

void main() {
    vec4 texel = texture(_MainTex, v_uv) * v_color;
    vec4 mask = texture(_AlphaTex, v_maskUv);
#ifdef _USEALPHACHANNEL_ON
    texel.a *= mask.a;
#else
    texel.a *= mask.r;
#endif
#ifdef _CLAMPHORIZ_ON
    if (v_maskUv.x < _ClampBorder || v_maskUv.x > 1.0 - _ClampBorder) texel.a = 0.0;
#endif
#ifdef _CLAMPVERT_ON
    if (v_maskUv.y < _ClampBorder || v_maskUv.y > 1.0 - _ClampBorder) texel.a = 0.0;
#endif
#ifdef UI_ALPHA_CLIP
    if (texel.a < 0.5 / 255.0) discard;
#endif
    o_color = texel;
}
