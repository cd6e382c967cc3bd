// The studio's image. The effect is on where a vertex's tangent has a w, which the image writes only while its
// effect switch is on: then _SubTex multiplies the colour, _MaskTex's alpha cuts it, _DistortTex pushes the main
// texture's coordinates aside and the vertices sway in a wave. The three are laid over the element by uv1, the
// place of the vertex in its layout. _OverlayTex is laid over it too, tiled by uv2, at the mip level in uv3.x,
// and blended in by uv3.y. Each texture's coordinates are scaled and offset by its _ST and turned about their
// middle by its rotation, in radians.
#shader Dastra/UI/Ormel-Front
#queue 3000
#keywords UI_ALPHA_CLIP
#default _MainTex white
#default _SubTex white
#default _MaskTex white
#default _DistortTex black
#default _OverlayTex black
#default _Color 1 1 1 1
#default _MainTexRotation 0
#default _SubTexRotation 0
#default _MaskTexRotation 0
#default _DistortTexRotation 0
#default _DistortStrength 0
#default _VertexWaveRotation 0
#default _VertexWaveStrength 0
#default _VertexWaveFrequency 0.1
#default _VertexWaveSpeed 2
#default _SrcBlend SrcAlpha
#default _DstBlend OneMinusSrcAlpha
#default _ZWrite 0
#tag RenderType Transparent

#pass
VARYING vec2 v_uv;
VARYING vec2 v_subUv;
VARYING vec2 v_maskUv;
VARYING vec2 v_distortUv;
VARYING vec2 v_overlayUv;
VARYING vec2 v_overlay;
VARYING float v_effect;
VARYING vec4 v_color;

#vertex
uniform vec4 _Color;
uniform vec4 _MainTex_ST;
uniform vec4 _SubTex_ST;
uniform vec4 _MaskTex_ST;
uniform vec4 _DistortTex_ST;
uniform float _MainTexRotation;
uniform float _SubTexRotation;
uniform float _MaskTexRotation;
uniform float _DistortTexRotation;
uniform float _VertexWaveRotation;
uniform float _VertexWaveStrength;
uniform float _VertexWaveFrequency;
uniform float _VertexWaveSpeed;

vec2 Placed(vec2 uv, vec4 tiling, float angle) {
    vec2 centred = uv * tiling.xy + tiling.zw - 0.5;
    float c = cos(angle), s = sin(angle);
    return vec2(c * centred.x - s * centred.y, s * centred.x + c * centred.y) + 0.5;
}

void main() {
    v_effect = abs(a_tangent.w);
    v_uv = Placed(a_uv0, _MainTex_ST, _MainTexRotation);
    v_subUv = Placed(a_uv1, _SubTex_ST, _SubTexRotation);
    v_maskUv = Placed(a_uv1, _MaskTex_ST, _MaskTexRotation);
    v_distortUv = Placed(a_uv1, _DistortTex_ST, _DistortTexRotation);
    v_overlayUv = a_uv1 * a_uv2;
    v_overlay = a_uv3;
    v_color = a_color * _Color;

    vec2 sway = vec2(cos(_VertexWaveRotation), sin(_VertexWaveRotation));
    float phase = dot(a_position.xy, vec2(-sway.y, sway.x)) * _VertexWaveFrequency + _Time * _VertexWaveSpeed;
    vec3 position = a_position + vec3(sway * sin(phase) * _VertexWaveStrength * v_effect, 0.0);
    gl_Position = _ModelViewProjection * vec4(position, 1.0);
}

#fragment
uniform sampler2D _MainTex;
uniform sampler2D _SubTex;
uniform sampler2D _MaskTex;
uniform sampler2D _DistortTex;
uniform sampler2D _OverlayTex;
uniform float _DistortStrength;

void main() {
    vec2 distortion = texture(_DistortTex, v_distortUv).rg * _DistortStrength * v_effect;
    vec4 texel = texture(_MainTex, v_uv + distortion);
    texel *= mix(vec4(1.0), texture(_SubTex, v_subUv), v_effect);
    texel.a *= mix(1.0, texture(_MaskTex, v_maskUv).a, v_effect);
    vec4 overlay = textureLod(_OverlayTex, v_overlayUv, v_overlay.x);
    texel.rgb = mix(texel.rgb, overlay.rgb, clamp(v_overlay.y * overlay.a, 0.0, 1.0));
#ifdef UI_ALPHA_CLIP
    if (texel.a < 0.5 / 255.0) discard;
#endif
    o_color = texel * v_color;
}
