// A strip that faces the camera, for trails and lines: a texture times a colour and the points' colours. Each
// point's two vertices share its position; the normal holds the strip's direction there and the tangent's x
// how far, and to which side, the vertex lies from the middle. It blends over what is there.
#shader Particles/Ribbon
#queue 3000
#default _MainTex white
#default _Color 1 1 1 1
#default _SrcBlend SrcAlpha
#default _DstBlend OneMinusSrcAlpha
#default _ZWrite 0
#default _Cull Off
#tag RenderType Transparent

#pass
VARYING vec2 v_uv;
VARYING vec4 v_color;

#vertex
uniform vec4 _MainTex_ST;
uniform vec4 _Color;

void main() {
    v_uv = a_uv0 * _MainTex_ST.xy + _MainTex_ST.zw;
    v_color = a_color * _Color;
    mat4 toView = _View * _Model;
    vec4 middle = toView * vec4(a_position, 1.0);
    vec2 along = (toView * vec4(a_normal, 0.0)).xy;
    // A strip seen end on has no side on the screen; any will do.
    vec2 across = dot(along, along) > 1e-12 ? normalize(vec2(-along.y, along.x)) : vec2(1.0, 0.0);
    gl_Position = _Projection * vec4(middle.xy + across * a_tangent.x, middle.zw);
}

#fragment
uniform sampler2D _MainTex;

void main() {
    o_color = texture(_MainTex, v_uv) * v_color;
}
