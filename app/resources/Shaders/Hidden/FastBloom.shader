// A cheap bloom. Pass 0 box-filters 4 taps down and keeps what passes a soft-knee threshold (_Filter is the
// threshold, the threshold less the knee, twice the knee and a quarter over the knee); pass 1 box-filters
// down; pass 2 takes a 9-tap tent of the smaller level and adds it onto the level below; pass 3 lays the
// bloom times _Intensity over the image (_SourceTex); pass 4 shows the bloom alone.
#shader Hidden/FastBloom
#default _Intensity 1
#default _SourceTex black

VARYING vec2 v_uv;

#vertex
void main() {
    v_uv = a_uv0;
    gl_Position = _ModelViewProjection * vec4(a_position, 1.0);
}

#fragment
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform sampler2D _SourceTex;
uniform vec4 _Filter;
uniform float _Intensity;

// A 2 x 2 box as one bilinear tap: in a target half the size, each pixel's middle is a corner of the texels.
vec3 BoxDown(vec2 uv) {
    return texture(_MainTex, uv).rgb;
}

// The 3 x 3 tent (1 2 1 over 4 on each axis) as four bilinear taps, each a 2 x 2 box, half a texel out.
vec3 TentUp(vec2 uv) {
    vec4 d = _MainTex_TexelSize.xyxy * vec4(0.5, 0.5, -0.5, 0.0) * 1.0;
    return 0.25 * (texture(_MainTex, uv + d.xy).rgb + texture(_MainTex, uv + d.zy).rgb +
                   texture(_MainTex, uv - d.xy).rgb + texture(_MainTex, uv - d.zy).rgb);
}

#pass BoxDownPrefilter
#fragment
void main() {
    vec3 color = BoxDown(v_uv);
    float brightness = max(color.r, max(color.g, color.b));
    float soft = clamp(brightness - _Filter.y, 0.0, _Filter.z);
    soft = soft * soft * _Filter.w;
    color *= max(soft, brightness - _Filter.x) / max(brightness, 0.00001);
    o_color = vec4(color, 1.0);
}

#pass BoxDown
#fragment
void main() {
    o_color = vec4(BoxDown(v_uv), 1.0);
}

#pass BoxUp
#fixed _SrcBlend One
#fixed _DstBlend One
#fragment
void main() {
    o_color = vec4(TentUp(v_uv), 1.0);
}

#pass ApplyBloom
#fragment
void main() {
    // The copy is the target's size, so each pixel takes its own texel.
    vec4 source = texelFetch(_SourceTex, ivec2(gl_FragCoord.xy), 0);
    // The first level is already smooth, so one bilinear tap brings it up.
    o_color = vec4(source.rgb + texture(_MainTex, v_uv).rgb * _Intensity, source.a);
}

#pass DebugBloom
#fragment
void main() {
    o_color = vec4(texture(_MainTex, v_uv).rgb * _Intensity, 1.0);
}
