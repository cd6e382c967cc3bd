// Bloom and tone mapping of a camera image. Pass 0 thresholds the image with a soft knee (_Threshold, and _Curve
// as the threshold less the knee, twice the knee and a quarter over the knee), from one bilinear tap, or with
// SHRINK, which is on when the working size is the smaller, from the box of four bilinear taps a quarter of a
// pixel out on the diagonals; pass 1 box-filters down; pass 2 takes a 9-tap tent of the level below, spread by
// _SampleScale, and adds the level of its size (_BaseTex); pass 3 adds the bloom times _Intensity to the image
// (_BaseTex) when BLOOM is on, and maps the result through the rational filmic curve
// f(x) = x (a x + d) / (x (a x + b) + c), where (a, b, c, d) is _ToneMappingParam.
//
// What every pixel of a pass shares comes from the vertex stage, flat, which the driver reads for less than
// a uniform in each pixel.
#shader Hidden/Vorn3PostEffect
#keywords BLOOM SHRINK
#default _BaseTex black
#default _Intensity 1
#default _Threshold 1
#default _SampleScale 1
#default _ToneMappingParam 3.11 1.32 0.43 0.33

VARYING vec2 v_uv;

#vertex
void Cover() {
    v_uv = a_uv0;
    gl_Position = _ModelViewProjection * vec4(a_position, 1.0);
}

#fragment
uniform sampler2D _MainTex;
uniform sampler2D _BaseTex;

// The larger of two numbers of which one is at least 0, and the smaller of two that both are, by their bits:
// those of the numbers from 0 up are in the numbers' order, and those below 0 come before them. The driver's
// max and min keep their rules for NaN, at the price of several steps more.
float Larger(float a, float b) {
    return intBitsToFloat(max(floatBitsToInt(a), floatBitsToInt(b)));
}

float Smaller(float a, float b) {
    return intBitsToFloat(min(floatBitsToInt(a), floatBitsToInt(b)));
}

// A 2 x 2 box as one bilinear tap: in a target half the size, each pixel's middle is a corner of the texels.
vec3 BoxDown(vec2 uv) {
    return texture(_MainTex, uv).rgb;
}

#pass Prefilter
// The threshold less the knee, twice the knee, a quarter over the knee, and the threshold.
flat VARYING vec4 v_curve;
// A quarter of a pixel of the target on both diagonals.
flat VARYING vec4 v_diagonals;

#vertex
uniform float _Threshold;
uniform vec4 _Curve;

void main() {
    Cover();
    v_curve = vec4(_Curve.xyz, _Threshold);
    v_diagonals = vec4(0.25, 0.25, -0.25, 0.25) / _TargetSize.xyxy;
}

#fragment
// Every texel of the image counts. Where the working size is smaller, one tap would miss those that lie
// between the middles of the pixels, so a spark there would have no halo. Four taps a quarter of the pixel
// out, r / 4 texels for r texels to a pixel, each reach a texel further: together they read every texel
// within r / 4 + 1 of the middle, with none left out between them, which covers the pixel's r texels for any
// ratio below 4. Taps a whole texel out would each fall on a texel's middle at a ratio of 3, and read nothing
// of the texel between them.
vec3 Prefiltered(vec2 uv) {
#ifdef SHRINK
    vec4 d = v_diagonals;
    return 0.25 * (texture(_MainTex, uv + d.xy).rgb + texture(_MainTex, uv + d.zw).rgb +
                   texture(_MainTex, uv - d.xy).rgb + texture(_MainTex, uv - d.zw).rgb);
#else
    return texture(_MainTex, uv).rgb;
#endif
}

void main() {
    vec3 color = Prefiltered(v_uv);
    float brightness = Larger(color.r, Larger(color.g, color.b));
    float soft = Smaller(Larger(brightness - v_curve.x, 0.0), v_curve.y);
    soft = v_curve.z * soft * soft;
    color *= Larger(soft, brightness - v_curve.w) / (brightness + 0.00001);
    o_color = vec4(color, 1.0);
}

#pass DownSample
#vertex
void main() {
    Cover();
}

#fragment
void main() {
    o_color = vec4(BoxDown(v_uv), 1.0);
}

#pass UpSample
// Half a texel of the level below, spread by the sample scale, on both diagonals.
flat VARYING vec4 v_spread;

#vertex
uniform vec4 _MainTex_TexelSize;
uniform float _SampleScale;

void main() {
    Cover();
    v_spread = _MainTex_TexelSize.xyxy * vec4(0.5, 0.5, -0.5, 0.0) * _SampleScale;
}

#fragment
// The 3 x 3 tent (1 2 1 over 4 on each axis) as four bilinear taps, each a 2 x 2 box, half a texel out.
vec3 TentUp(vec2 uv) {
    vec4 d = v_spread;
    return 0.25 * (texture(_MainTex, uv + d.xy).rgb + texture(_MainTex, uv + d.zy).rgb +
                   texture(_MainTex, uv - d.xy).rgb + texture(_MainTex, uv - d.zy).rgb);
}

void main() {
    o_color = vec4(texture(_BaseTex, v_uv).rgb + TentUp(v_uv), 1.0);
}

#pass ToneMapping
flat VARYING vec4 v_curve;
flat VARYING float v_intensity;

#vertex
uniform float _Intensity;
uniform vec4 _ToneMappingParam;

void main() {
    Cover();
    v_curve = _ToneMappingParam;
    v_intensity = _Intensity;
}

#fragment
vec3 Filmic(vec3 x) {
    vec4 p = v_curve;
    return x * (p.x * x + p.w) / (x * (p.x * x + p.y) + p.z);
}

void main() {
#ifdef BLOOM
    // The last level is already smooth, so one bilinear tap brings it up.
    vec3 color = texture(_BaseTex, v_uv).rgb + texture(_MainTex, v_uv).rgb * v_intensity;
#else
    vec3 color = texture(_MainTex, v_uv).rgb;
#endif
    // Nothing below 0, which the curve would turn bright.
    color = intBitsToFloat(max(floatBitsToInt(color), 0));
    o_color = vec4(Filmic(color), 1.0);
}
