// A Gaussian blur over the screen in one pass: 9 x 9 taps of sigma _Sigma pixels, the pixel's size taken
// from _Resolution, the screen's width and height.
#shader ImageEffect/CoolGaussianBlur
#default _Resolution 1280 720 0 0
#default _Sigma 2

#pass
VARYING vec2 v_uv;

#vertex
void main() {
    v_uv = a_uv0;
    gl_Position = _ModelViewProjection * vec4(a_position, 1.0);
}

#fragment
uniform sampler2D _MainTex;
uniform vec4 _Resolution;
uniform float _Sigma;

void main() {
    vec2 pixel = 1.0 / max(_Resolution.xy, vec2(1.0));
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (int y = -4; y <= 4; ++y) {
        for (int x = -4; x <= 4; ++x) {
            float weight = exp(-float(x * x + y * y) / (2.0 * _Sigma * _Sigma));
            sum += texture(_MainTex, v_uv + vec2(x, y) * pixel) * weight;
            weights += weight;
        }
    }
    o_color = sum / weights;
}
