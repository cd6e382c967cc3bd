// The first step of the UI blur: a target a quarter the size of its source, each pixel the mean of four
// bilinear taps half a target texel out along the diagonals (_HalfTargetTexelSize), which together read the
// 4 x 4 source texels under it. What lies below the global _Threshold is taken off.
#shader Hidden/UIDownsample
#default _HalfTargetTexelSize 0 0 0 0

#pass
VARYING vec2 v_uv;

#vertex
void main() {
    v_uv = a_uv0;
    gl_Position = _ModelViewProjection * vec4(a_position, 1.0);
}

#fragment
uniform sampler2D _MainTex;
uniform vec4 _HalfTargetTexelSize;
uniform vec4 _Threshold;

void main() {
    vec2 d = _HalfTargetTexelSize.xy;
    vec4 sum = texture(_MainTex, v_uv + vec2(d.x, d.y)) + texture(_MainTex, v_uv + vec2(-d.x, d.y)) +
               texture(_MainTex, v_uv + vec2(d.x, -d.y)) + texture(_MainTex, v_uv + vec2(-d.x, -d.y));
    o_color = max(0.25 * sum - vec4(_Threshold.rgb, 0.0), 0.0);
}
