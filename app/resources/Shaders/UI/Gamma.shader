// The interface on a chip that shows it too dark: the colour is taken from linear to gamma-encoded by the sRGB
// transfer function, after the vertex colour and the texture. With GAMMA_COLOR_SPACE, which effect images carry,
// the colour is already encoded and passes as it is.
#shader UI/Gamma
#queue 3000
#keywords GAMMA_COLOR_SPACE UI_ALPHA_CLIP
#default _MainTex white
#default _Color 1 1 1 1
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

vec3 LinearToGamma(vec3 c) {
    vec3 low = c * 12.92;
    vec3 high = 1.055 * pow(max(c, vec3(0.0)), vec3(1.0 / 2.4)) - 0.055;
    return mix(low, high, step(vec3(0.0031308), c));
}

void main() {
    vec4 texel = texture(_MainTex, v_uv);
#ifdef UI_ALPHA_CLIP
    if (texel.a < 0.5 / 255.0) discard;
#endif
    vec4 colour = texel * v_color;
#ifndef GAMMA_COLOR_SPACE
    colour.rgb = LinearToGamma(colour.rgb);
#endif
    o_color = colour;
}
