// A vignette: the image darkens towards its corners, by _Strength at a distance of _Radius from the middle
// (in halves of the diagonal) and smoothly inside it.
#shader Hidden/ImageEffect
#default _Strength 0.6
#default _Radius 1

#pass
VARYING vec2 v_uv;

#vertex
void main() {
    v_uv = a_uv0;
    gl_Position = _ModelViewProjection * vec4(a_position, 1.0);
}

#fragment
uniform sampler2D _MainTex;
uniform float _Strength;
uniform float _Radius;

void main() {
    vec4 color = texture(_MainTex, v_uv);
    float distance = length(v_uv - 0.5) / 0.7071;
    float shade = 1.0 - _Strength * smoothstep(0.0, max(_Radius, 0.0001), distance);
    o_color = vec4(color.rgb * shade, color.a);
}
