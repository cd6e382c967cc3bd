// The UI blur's chain. Pass 0 keeps what lies above the global _Threshold; pass 1 copies. Pass 2 takes the
// picture down to half its size, each pixel the mean of four bilinear taps half a target texel out along the
// diagonals (_HalfTargetTexelSize). Pass 3 brings it up to twice its size through a tent of nine taps whose
// reach is _BloomParams in texture units: (x, z) are the half-way diagonal taps across and up, (y, w) the
// full-way taps on the axes, the widths already scaled by the picture's height over its width.
#shader Hidden/UIBloom
#default _HalfTargetTexelSize 0 0 0 0
#default _BloomParams 0 0 0 0

VARYING vec2 v_uv;

#vertex
void Cover() {
    v_uv = a_uv0;
    gl_Position = _ModelViewProjection * vec4(a_position, 1.0);
}

#fragment
uniform sampler2D _MainTex;
uniform vec4 _Threshold;

#pass Prefilter
#vertex
void main() {
    Cover();
}

#fragment
void main() {
    vec4 texel = texture(_MainTex, v_uv);
    o_color = max(texel - vec4(_Threshold.rgb, 0.0), 0.0);
}

#pass Copy
#vertex
void main() {
    Cover();
}

#fragment
void main() {
    o_color = texture(_MainTex, v_uv);
}

#pass Down
#vertex
void main() {
    Cover();
}

#fragment
uniform vec4 _HalfTargetTexelSize;

void main() {
    vec2 d = _HalfTargetTexelSize.xy;
    vec4 sum = texture(_MainTex, v_uv + vec2(d.x, d.y)) + texture(_MainTex, v_uv + vec2(-d.x, d.y)) +
               texture(_MainTex, v_uv + vec2(d.x, -d.y)) + texture(_MainTex, v_uv + vec2(-d.x, -d.y));
    o_color = 0.25 * sum;
}

#pass Up
#vertex
void main() {
    Cover();
}

#fragment
uniform vec4 _BloomParams;

void main() {
    vec2 near = _BloomParams.xz, far = _BloomParams.yw;
    vec4 sum = 4.0 * texture(_MainTex, v_uv);
    sum += 2.0 * (texture(_MainTex, v_uv + vec2(near.x, near.y)) + texture(_MainTex, v_uv + vec2(-near.x, near.y)) +
                  texture(_MainTex, v_uv + vec2(near.x, -near.y)) + texture(_MainTex, v_uv + vec2(-near.x, -near.y)));
    sum += texture(_MainTex, v_uv + vec2(far.x, 0.0)) + texture(_MainTex, v_uv + vec2(-far.x, 0.0)) +
           texture(_MainTex, v_uv + vec2(0.0, far.y)) + texture(_MainTex, v_uv + vec2(0.0, -far.y));
    o_color = sum / 16.0;
}
