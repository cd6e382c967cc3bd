// The studio's image. The texture coordinates of each texture are scaled and offset by its _ST and turned about
// their middle by its rotation, in radians. A material with the keyword ORMEL_EFFECTS also reads the effect and
// overlay textures, which most images leave alone: where a vertex's tangent has a w, which the image writes
// only while its effect switch is on, _SubTex multiplies the colour, _MaskTex's alpha cuts it, _DistortTex's
// red and green push the main texture's coordinates aside by _DistortStrength, and the vertices sway by
// _VertexWaveStrength along the direction _VertexWaveRotation in a wave of _VertexWaveFrequency across it,
// moving at _VertexWaveSpeed. The three are laid over the element by uv1, the place of the vertex in its
// layout. _OverlayTex is laid over it too, tiled by uv2, read at the mip level in uv3.x and blended in by uv3.y.
#shader Dastra/UI/Ormel-Front
#queue 3000
#keywords UI_ALPHA_CLIP ORMEL_EFFECTS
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
VARYING vec4 v_color;
#ifdef ORMEL_EFFECTS
// The sub and mask textures' coordinates, then the distortion's and the overlay's.
VARYING vec4 v_subMaskUv;
VARYING vec4 v_distortOverlayUv;
// The effect's switch, the overlay's mip level and its blend, the same over an image.
flat VARYING vec3 v_switches;
#endif

#vertex
uniform vec4 _Color;
uniform vec4 _MainTex_ST;
uniform float _MainTexRotation;
#ifdef ORMEL_EFFECTS
uniform vec4 _SubTex_ST;
uniform vec4 _MaskTex_ST;
uniform vec4 _DistortTex_ST;
uniform float _SubTexRotation;
uniform float _MaskTexRotation;
uniform float _DistortTexRotation;
uniform float _VertexWaveRotation;
uniform float _VertexWaveStrength;
uniform float _VertexWaveFrequency;
uniform float _VertexWaveSpeed;
#endif

vec2 Placed(vec2 uv, vec4 tiling, float angle) {
    vec2 centred = uv * tiling.xy + tiling.zw - 0.5;
    float c = cos(angle), s = sin(angle);
    return vec2(c * centred.x - s * centred.y, s * centred.x + c * centred.y) + 0.5;
}

void main() {
    v_uv = Placed(a_uv0, _MainTex_ST, _MainTexRotation);
    v_color = a_color * _Color;
    vec3 position = a_position;
#ifdef ORMEL_EFFECTS
    float effect = abs(a_tangent.w);
    v_switches = vec3(effect, a_uv3);
    v_subMaskUv = vec4(Placed(a_uv1, _SubTex_ST, _SubTexRotation), Placed(a_uv1, _MaskTex_ST, _MaskTexRotation));
    v_distortOverlayUv = vec4(Placed(a_uv1, _DistortTex_ST, _DistortTexRotation), a_uv1 * a_uv2);
    vec2 sway = vec2(cos(_VertexWaveRotation), sin(_VertexWaveRotation));
    float phase = dot(a_position.xy, vec2(-sway.y, sway.x)) * _VertexWaveFrequency + _Time * _VertexWaveSpeed;
    position.xy += sway * sin(phase) * _VertexWaveStrength * effect;
#endif
    gl_Position = _ModelViewProjection * vec4(position, 1.0);
}

#fragment
uniform sampler2D _MainTex;
#ifdef ORMEL_EFFECTS
uniform sampler2D _SubTex;
uniform sampler2D _MaskTex;
uniform sampler2D _DistortTex;
uniform sampler2D _OverlayTex;
uniform float _DistortStrength;
#endif

void main() {
#ifdef ORMEL_EFFECTS
    float effect = v_switches.x;
    vec2 distortion = texture(_DistortTex, v_distortOverlayUv.xy).rg * _DistortStrength * effect;
    vec4 texel = texture(_MainTex, v_uv + distortion);
    texel *= mix(vec4(1.0), texture(_SubTex, v_subMaskUv.xy), effect);
    texel.a *= mix(1.0, texture(_MaskTex, v_subMaskUv.zw).a, effect);
    vec4 overlay = textureLod(_OverlayTex, v_distortOverlayUv.zw, v_switches.y);
    texel.rgb = mix(texel.rgb, overlay.rgb, clamp(v_switches.z * overlay.a, 0.0, 1.0));
#else
    vec4 texel = texture(_MainTex, v_uv);
#endif
#ifdef UI_ALPHA_CLIP
    if (texel.a < 0.5 / 255.0) discard;
#endif
    o_color = texel * v_color;
}
