// A mask image with a rectangular hole: the image as UI/Default draws it, except between _Pt1, the hole's top
// left corner, and _Pt2, its bottom right, where nothing is drawn. The corners are in the canvas's space, which
// for a mask over the whole screen is the image's own; MaskTouchIgnore lets touches through the same hole.
#shader UI/MaskHole
#queue 3000
#keywords UI_ALPHA_CLIP
#default _MainTex white
#default _Color 1 1 1 1
#default _Pt1 0 0 0 0
#default _Pt2 0 0 0 0
#default _SrcBlend SrcAlpha
#default _DstBlend OneMinusSrcAlpha
#default _ZWrite 0
#tag RenderType Transparent

#pass
VARYING vec2 v_uv;
VARYING vec2 v_place;
VARYING vec4 v_color;

#vertex
uniform vec4 _Color;

void main() {
    v_uv = a_uv0;
    v_place = a_position.xy;
    v_color = a_color * _Color;
    gl_Position = _ModelViewProjection * vec4(a_position, 1.0);
}

#fragment
uniform sampler2D _MainTex;
uniform vec4 _Pt1;
uniform vec4 _Pt2;

void main() {
    if (v_place.x >= _Pt1.x && v_place.x <= _Pt2.x && v_place.y >= _Pt2.y && v_place.y <= _Pt1.y) discard;
    vec4 texel = texture(_MainTex, v_uv);
#ifdef UI_ALPHA_CLIP
    if (texel.a < 0.5 / 255.0) discard;
#endif
    o_color = texel * v_color;
}
