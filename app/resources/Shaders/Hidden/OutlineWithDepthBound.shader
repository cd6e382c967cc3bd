// An outline where the depth changes: a 3 x 3 Sobel filter on the depth of "_CameraDepthNormalsTexture", its
// taps _OutlineThickness texels apart (where nothing was drawn counts as the far plane). Where the response
// times _DepthSensitivity passes _HeightBound, the pixel takes _OutlineColor; _EdgesOnly 1 shows the
// outline alone on white.
#shader Hidden/OutlineWithDepthBound
#default _OutlineThickness 1
#default _DepthSensitivity 1
#default _OutlineColor 0 0 0 1
#default _HeightBound 0.1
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
uniform vec4 _OutlineColor;
uniform float _HeightBound;
uniform float _EdgesOnly;

float DepthAt(vec2 uv) {
    vec4 encoded = texture(_CameraDepthNormalsTexture, uv);
    float depth = dot(encoded.zw, vec2(1.0, 1.0 / 255.0));
    // Nothing was drawn where the normal is (0, 0), which no normal facing the camera encodes to.
    return encoded.xy == vec2(0.0) ? 1.0 : depth;
}

void main() {
    vec2 d = _MainTex_TexelSize.xy * _OutlineThickness;
    float tl = DepthAt(v_uv + vec2(-d.x, d.y)), t = DepthAt(v_uv + vec2(0.0, d.y));
    float tr = DepthAt(v_uv + d), l = DepthAt(v_uv - vec2(d.x, 0.0)), r = DepthAt(v_uv + vec2(d.x, 0.0));
    float bl = DepthAt(v_uv - d), b = DepthAt(v_uv - vec2(0.0, d.y)), br = DepthAt(v_uv + vec2(d.x, -d.y));
    float gx = (tr + 2.0 * r + br) - (tl + 2.0 * l + bl);
    float gy = (tl + 2.0 * t + tr) - (bl + 2.0 * b + br);
    float edge = step(_HeightBound, sqrt(gx * gx + gy * gy) * _DepthSensitivity) * _OutlineColor.a;
    vec4 color = texture(_MainTex, v_uv);
    vec3 shown = mix(color.rgb, vec3(1.0), _EdgesOnly);
    o_color = vec4(mix(shown, _OutlineColor.rgb, edge), color.a);
}
