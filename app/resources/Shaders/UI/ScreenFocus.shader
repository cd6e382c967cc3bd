// A full-screen overlay with a clear ring-edged hole: clear within _Radius of the centre (_Center_X, _Center_Y,
// fractions of the screen from the bottom left), rising smoothly across _RingWidth to the tint _Color outside.
// Distances are in screen heights, so the hole stays round on any screen; _Color's alpha is the opacity.
#shader UI/ScreenFocus
#queue 3000
#default _MainTex white
#default _Color 1 1 1 1
#default _Center_X 0.5
#default _Center_Y 0.5
#default _Radius 0.2
#default _RingWidth 0.2
#default _SrcBlend SrcAlpha
#default _DstBlend OneMinusSrcAlpha
#default _ZWrite 0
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
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Center_X;
uniform float _Center_Y;
uniform float _Radius;
uniform float _RingWidth;

void main() {
    // The image's width over its height, from how fast each coordinate runs across the pixels.
    float widthOverHeight = abs(dFdy(v_uv.y)) / max(abs(dFdx(v_uv.x)), 1e-6);
    vec2 offset = v_uv - vec2(_Center_X, _Center_Y);
    offset.x *= widthOverHeight;
    float outside = smoothstep(_Radius, _Radius + max(_RingWidth, 1e-4), length(offset));
    vec4 texel = texture(_MainTex, v_uv) * v_color;
    o_color = vec4(_Color.rgb * texel.rgb, _Color.a * texel.a * outside);
}
