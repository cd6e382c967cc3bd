// Bloom and tone mapping of a camera image. Pass 0 thresholds with a soft knee (_Threshold, and _Curve as
// the threshold less the knee, twice the knee and a quarter over the knee) after a 4-tap box filter; pass 1
// box-filters down; pass 2 takes a 9-tap tent of the level below, spread by _SampleScale, and adds the
// level of its size (_BaseTex); pass 3 adds the bloom times _Intensity to the image (_BaseTex) when BLOOM is
// on, and maps the result through the rational filmic curve f(x) = x (a x + d) / (x (a x + b) + c), where
// (a, b, c, d) is _ToneMappingParam.
#shader Hidden/Vorn3PostEffect
#keywords BLOOM
#default _BaseTex black
#default _Intensity 1
#default _Threshold 1
#default _SampleScale 1
#default _ToneMappingParam 3.11 1.32 0.43 0.33

VARYING vec2 v_uv;

#vertex
void main() {
    v_uv = a_uv0;
    gl_Position = _ModelViewProjection * vec4(a_position, 1.0);
}

#fragment
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform sampler2D _BaseTex;
uniform float _SampleScale;

// A 2 x 2 box as one bilinear tap: in a target half the size, each pixel's middle is a corner of the texels.
vec3 BoxDown(vec2 uv) {
    return texture(_MainTex, uv).rgb;
}

// The 3 x 3 tent (1 2 1 over 4 on each axis) as four bilinear taps, each a 2 x 2 box, half a texel out.
vec3 TentUp(vec2 uv) {
    vec4 d = _MainTex_TexelSize.xyxy * vec4(0.5, 0.5, -0.5, 0.0) * _SampleScale;
    return 0.25 * (texture(_MainTex, uv + d.xy).rgb + texture(_MainTex, uv + d.zy).rgb +
                   texture(_MainTex, uv - d.xy).rgb + texture(_MainTex, uv - d.zy).rgb);
}

#pass Prefilter
#fragment
uniform float _Threshold;
uniform vec4 _Curve;

void main() {
    vec3 color = BoxDown(v_uv);
    float brightness = max(color.r, max(color.g, color.b));
    float soft = clamp(brightness - _Curve.x, 0.0, _Curve.y);
    soft = _Curve.z * soft * soft;
    color *= max(soft, brightness - _Threshold) / max(brightness, 0.00001);
    o_color = vec4(color, 1.0);
}

#pass DownSample
#fragment
void main() {
    o_color = vec4(BoxDown(v_uv), 1.0);
}

#pass UpSample
#fragment
void main() {
    o_color = vec4(texture(_BaseTex, v_uv).rgb + TentUp(v_uv), 1.0);
}

#pass ToneMapping
#fragment
uniform float _Intensity;
uniform vec4 _ToneMappingParam;

vec3 Filmic(vec3 x) {
    vec4 p = _ToneMappingParam;
    return x * (p.x * x + p.w) / (x * (p.x * x + p.y) + p.z);
}

void main() {
#ifdef BLOOM
    // The last level is already smooth, so one bilinear tap brings it up.
    vec3 color = texture(_BaseTex, v_uv).rgb + texture(_MainTex, v_uv).rgb * _Intensity;
#else
    vec3 color = texture(_MainTex, v_uv).rgb;
#endif
    o_color = vec4(Filmic(max(color, 0.0)), 1.0);
}
