// An iris: the image shows inside a circle about the middle whose radius is _Radius halves of the diagonal,
// with an edge _Softness wide, and is black outside it. At 1.5 all shows; below 0 none.
#shader ImageEffect/SceenFade
#default _Radius 1.5
#default _Softness 0.1

#pass
VARYING vec2 v_uv;

#vertex
void main() {
    v_uv = a_uv0;
    gl_Position = _ModelViewProjection * vec4(a_position, 1.0);
}

#fragment
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _Radius;
uniform float _Softness;

void main() {
    vec2 offset = (v_uv - 0.5) * _MainTex_TexelSize.zw;
    float distance = length(offset) / length(0.5 * _MainTex_TexelSize.zw);
    float shown = 1.0 - smoothstep(_Radius - _Softness, _Radius, distance);
    vec4 color = texture(_MainTex, v_uv);
    o_color = vec4(color.rgb * shown, color.a);
}
