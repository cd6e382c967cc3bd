// An outline where the depth, the normals or the colour change: 3 x 3 Sobel filters, their taps
// _OutlineThickness texels apart, on the depth and the normals of "_CameraDepthNormalsTexture" and on the
// image's luminance, each times its sensitivity. The strongest, clamped to 1, blends _OutlineColor in;
// _EdgesOnly 1 shows the outline alone on white.
#shader Hidden/OutlineWithDepthNormalColor
#default _CameraDepthNormalsTexture black
#default _OutlineThickness 1
#default _DepthSensitivity 1
#default _NormalsSensitivity 1
#default _ColorSensitivity 1
#default _OutlineColor 0 0 0 1
#default _EdgesOnly 0

#pass
VARYING vec2 v_uv;

#vertex
void main() {
    v_uv = a_uv0;
    gl_Position = _ModelViewProjection * vec4(a_position, 1.0);
}

#fragment
uniform sampler2D _MainTex;
uniform sampler2D _CameraDepthNormalsTexture;
uniform vec4 _MainTex_TexelSize;
uniform float _OutlineThickness;
uniform float _DepthSensitivity;
uniform float _NormalsSensitivity;
uniform float _ColorSensitivity;
uniform vec4 _OutlineColor;
uniform float _EdgesOnly;

// Depth, the two encoded normal components and luminance.
vec4 Sample(vec2 uv) {
    vec4 encoded = texture(_CameraDepthNormalsTexture, uv);
    // Nothing was drawn where the normal is (0, 0), which no normal facing the camera encodes to.
    float depth = encoded.xy == vec2(0.0) ? 1.0 : dot(encoded.zw, vec2(1.0, 1.0 / 255.0));
    float luminance = dot(texture(_MainTex, uv).rgb, vec3(0.2126, 0.7152, 0.0722));
    return vec4(depth, encoded.xy, luminance);
}

void main() {
    vec2 d = _MainTex_TexelSize.xy * _OutlineThickness;
    vec4 tl = Sample(v_uv + vec2(-d.x, d.y)), t = Sample(v_uv + vec2(0.0, d.y)), tr = Sample(v_uv + d);
    vec4 l = Sample(v_uv - vec2(d.x, 0.0)), r = Sample(v_uv + vec2(d.x, 0.0));
    vec4 bl = Sample(v_uv - d), b = Sample(v_uv - vec2(0.0, d.y)), br = Sample(v_uv + vec2(d.x, -d.y));
    vec4 gx = (tr + 2.0 * r + br) - (tl + 2.0 * l + bl);
    vec4 gy = (tl + 2.0 * t + tr) - (bl + 2.0 * b + br);
    vec4 g = sqrt(gx * gx + gy * gy);
    float edge = max(g.x * _DepthSensitivity, max(length(g.yz) * _NormalsSensitivity, g.w * _ColorSensitivity));
    edge = clamp(edge, 0.0, 1.0) * _OutlineColor.a;
    vec4 color = texture(_MainTex, v_uv);
    vec3 shown = mix(color.rgb, vec3(1.0), _EdgesOnly);
    o_color = vec4(mix(shown, _OutlineColor.rgb, edge), color.a);
}
