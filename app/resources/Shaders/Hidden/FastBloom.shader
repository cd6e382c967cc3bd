// A cheap bloom. Pass 0 box-filters 4 taps down and keeps what passes a soft-knee threshold (_Filter is the
// threshold, the threshold less the knee, twice the knee and a quarter over the knee); pass 1 box-filters
// down; pass 2 takes the tent of one bilinear tap of the smaller level and adds it onto the level below;
// pass 3 lays the bloom times _Intensity over the image (_SourceTex); pass 4 shows the bloom alone; pass 5
// copies an image of the target's size.
//
// What every pixel of a pass shares comes from the vertex stage, flat, which the driver reads for less than
// a uniform in each pixel.
#shader Hidden/FastBloom
#default _Intensity 1
#default _SourceTex black

VARYING vec2 v_uv;

#vertex
void Cover() {
    v_uv = a_uv0;
    gl_Position = _ModelViewProjection * vec4(a_position, 1.0);
}

#fragment
uniform sampler2D _MainTex;
uniform sampler2D _SourceTex;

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

#pass BoxDownPrefilter
flat VARYING vec4 v_filter;

#vertex
uniform vec4 _Filter;

void main() {
    Cover();
    v_filter = _Filter;
}

#fragment
void main() {
    vec3 color = BoxDown(v_uv);
    float brightness = Larger(color.r, Larger(color.g, color.b));
    float soft = Smaller(Larger(brightness - v_filter.y, 0.0), v_filter.z);
    soft = soft * soft * v_filter.w;
    color *= Larger(soft, brightness - v_filter.x) / (brightness + 0.00001);
    o_color = vec4(color, 1.0);
}

#pass BoxDown
#vertex
void main() {
    Cover();
}

#fragment
void main() {
    o_color = vec4(BoxDown(v_uv), 1.0);
}

#pass BoxUp
#fixed _SrcBlend One
#fixed _DstBlend One
#vertex
void main() {
    Cover();
}

#fragment
// Bilinear filtering is the tent of one texel's reach, so one tap brings the smaller level up smoothly.
void main() {
    o_color = vec4(texture(_MainTex, v_uv).rgb, 1.0);
}

#pass ApplyBloom
flat VARYING float v_intensity;

#vertex
uniform float _Intensity;

void main() {
    Cover();
    v_intensity = _Intensity;
}

#fragment
void main() {
    // The copy is the target's size, so each pixel's middle is its own texel's.
    vec4 source = texture(_SourceTex, v_uv);
    // The first level is already smooth, so one bilinear tap brings it up.
    o_color = vec4(source.rgb + texture(_MainTex, v_uv).rgb * v_intensity, source.a);
}

#pass DebugBloom
flat VARYING float v_intensity;

#vertex
uniform float _Intensity;

void main() {
    Cover();
    v_intensity = _Intensity;
}

#fragment
void main() {
    o_color = vec4(texture(_MainTex, v_uv).rgb * v_intensity, 1.0);
}

#pass CopyAtCentres
#vertex
void main() {
    Cover();
}

#fragment
// Each pixel's own texel, fetched without filtering, which would give the same there for more.
void main() {
    o_color = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
}
