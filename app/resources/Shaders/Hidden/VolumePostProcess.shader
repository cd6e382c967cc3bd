// The post-processing of the volumes. Bloom: a soft-knee threshold (_Threshold is the threshold, the threshold
// less the knee, twice the knee and a quarter over the knee), 4-tap box downsamples and 9-tap tent
// upsamples added onto the level below. Then exposure, contrast about mid-grey, the colour filter and
// saturation about the Rec. 709 luminance.
#shader Hidden/VolumePostProcess
#keywords BLOOM
#default _BloomTex black

VARYING vec2 v_uv;

#vertex
uniform vec4 _MainTex_ST;

void main() {
    v_uv = a_uv0 * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = _ModelViewProjection * vec4(a_position, 1.0);
}

#fragment
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;

// A 2 x 2 box as one bilinear tap: in a target half the size, each pixel's middle is a corner of the texels.
vec3 BoxDown(vec2 uv) {
    return texture(_MainTex, uv).rgb;
}

#pass Prefilter
#fragment
uniform vec4 _Threshold;

void main() {
    vec3 color = BoxDown(v_uv);
    float brightness = max(color.r, max(color.g, color.b));
    float soft = clamp(brightness - _Threshold.y, 0.0, _Threshold.z);
    soft = soft * soft * _Threshold.w;
    float contribution = max(soft, brightness - _Threshold.x) / max(brightness, 0.00001);
    o_color = vec4(color * contribution, 1.0);
}

#pass Down
#fragment
void main() {
    o_color = vec4(BoxDown(v_uv), 1.0);
}

#pass Up
#fixed _SrcBlend One
#fixed _DstBlend One
#fragment
void main() {
    // The 3 x 3 tent as four bilinear taps, each a 2 x 2 box, half a texel out.
    vec4 d = _MainTex_TexelSize.xyxy * vec4(0.5, 0.5, -0.5, 0.0);
    vec3 sum = texture(_MainTex, v_uv + d.xy).rgb + texture(_MainTex, v_uv + d.zy).rgb +
               texture(_MainTex, v_uv - d.xy).rgb + texture(_MainTex, v_uv - d.zy).rgb;
    o_color = vec4(sum * 0.25, 1.0);
}

#pass Final
#fragment
uniform sampler2D _BloomTex;
uniform float _BloomIntensity;
uniform float _Exposure;
uniform float _Contrast;
uniform vec4 _ColorFilter;
uniform float _Saturation;

void main() {
    vec4 source = texture(_MainTex, v_uv);
    vec3 color = source.rgb;
#ifdef BLOOM
    color += texture(_BloomTex, v_uv).rgb * _BloomIntensity;
#endif
    color *= _Exposure;
    color = max((color - 0.5) * _Contrast + 0.5, 0.0);
    color *= _ColorFilter.rgb;
    float luminance = dot(color, vec3(0.2126, 0.7152, 0.0722));
    color = max(mix(vec3(luminance), color, _Saturation), 0.0);
    o_color = vec4(color, source.a);
}
