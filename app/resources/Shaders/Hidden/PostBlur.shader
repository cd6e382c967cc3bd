// A separable Gaussian blur whose taps lie _Radius texels apart. Pass 0 copies; passes 1 and 2 blur across
// and then up with 5 taps (sigma 1), 3 and 4 with 7 taps (sigma about 1.25), 5 and 6 with 9 taps (sigma
// about 1.77), each set of weights adding up to 1.
#shader Hidden/PostBlur
#default _Radius 1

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

const float kSmall[3] = float[3](0.4026, 0.2442, 0.0545);
const float kMedium[4] = float[4](0.324, 0.232, 0.0855, 0.0205);
const float kBig[5] = float[5](0.2270, 0.1945, 0.1216, 0.0540, 0.0162);

vec4 Tap(vec2 step, float k) {
    return texture(_MainTex, v_uv + step * k) + texture(_MainTex, v_uv - step * k);
}

vec4 Small(vec2 step) {
    return texture(_MainTex, v_uv) * kSmall[0] + Tap(step, 1.0) * kSmall[1] + Tap(step, 2.0) * kSmall[2];
}

vec4 Medium(vec2 step) {
    vec4 sum = texture(_MainTex, v_uv) * kMedium[0];
    for (int k = 1; k < 4; ++k) sum += Tap(step, float(k)) * kMedium[k];
    return sum;
}

vec4 Big(vec2 step) {
    vec4 sum = texture(_MainTex, v_uv) * kBig[0];
    for (int k = 1; k < 5; ++k) sum += Tap(step, float(k)) * kBig[k];
    return sum;
}

#pass Copy
#fragment
void main() { o_color = texture(_MainTex, v_uv); }

#pass SmallAcross
#fragment
void main() { o_color = Small(vec2(_MainTex_TexelSize.x * _Radius, 0.0)); }

#pass SmallUp
#fragment
void main() { o_color = Small(vec2(0.0, _MainTex_TexelSize.y * _Radius)); }

#pass MediumAcross
#fragment
void main() { o_color = Medium(vec2(_MainTex_TexelSize.x * _Radius, 0.0)); }

#pass MediumUp
#fragment
void main() { o_color = Medium(vec2(0.0, _MainTex_TexelSize.y * _Radius)); }

#pass BigAcross
#fragment
void main() { o_color = Big(vec2(_MainTex_TexelSize.x * _Radius, 0.0)); }

#pass BigUp
#fragment
void main() { o_color = Big(vec2(0.0, _MainTex_TexelSize.y * _Radius)); }
