// Heat haze over what lies behind: the scene's picture, read through _GrabTexture, is shifted by two scrolling
// noise textures (_Noise1_ST, _Noise2_ST, moving with _HeatTime a second) by _ForceX and _ForceY, strongest
// where the surface faces the eye and falling off towards its rim as facing^_RimPower. Where facing is below
// _RimStep a bright ring adds _TintColor times _RimStepIntensity; the whole is tinted by _TintColor times
// _Intensity. _IsZTestOn 0 draws over everything; otherwise the depth test holds.
#shader Dastra/Effect/Displacement Falloff
#queue 3000
#default _Noise1 white
#default _Noise2 white
#default _GrabTexture black
#default _HeatTime 0
#default _ForceX 0
#default _ForceY 0
#default _Intensity 1
#default _RimPower 2.5
#default _RimStep 0.8
#default _RimStepIntensity 2
#default _IsZTestOn 2
#default _TintColor 1 1 1 1
#default _SrcBlend SrcAlpha
#default _DstBlend OneMinusSrcAlpha
#default _ZWrite 0
#tag RenderType Transparent

#pass
VARYING vec2 v_uv;
VARYING vec4 v_screen;
VARYING float v_facing;

#vertex
void main() {
    vec4 world = _Model * vec4(a_position, 1.0);
    vec3 normal = normalize(transpose(inverse(mat3(_Model))) * a_normal);
    vec3 eye = -transpose(mat3(_View)) * _View[3].xyz;
    v_facing = abs(dot(normal, normalize(eye - world.xyz)));
    v_uv = a_uv0;
    gl_Position = _Projection * _View * world;
    v_screen = gl_Position;
}

#fragment
uniform sampler2D _Noise1, _Noise2, _GrabTexture;
uniform vec4 _Noise1_ST, _Noise2_ST, _TintColor;
uniform float _HeatTime, _ForceX, _ForceY, _Intensity, _RimPower, _RimStep, _RimStepIntensity;

uniform float _IsZTestOn;

void DepthTest() {
    gl_FragDepth = _IsZTestOn < 0.5 ? 0.0 : gl_FragCoord.z;
}

void main() {
    vec2 scroll = vec2(_Time * _HeatTime);
    vec2 noise = texture(_Noise1, v_uv * _Noise1_ST.xy + _Noise1_ST.zw + scroll).rg +
                 texture(_Noise2, v_uv * _Noise2_ST.xy + _Noise2_ST.zw - scroll).rg - 1.0;
    float strength = pow(v_facing, _RimPower);
    vec2 screen = v_screen.xy / v_screen.w * 0.5 + 0.5;
    vec2 shifted = screen + noise * vec2(_ForceX, _ForceY) * strength * 0.1;
    vec3 color = texture(_GrabTexture, shifted).rgb * _TintColor.rgb * _Intensity;
    if (v_facing < _RimStep) color += _TintColor.rgb * _RimStepIntensity * (1.0 - v_facing / max(_RimStep, 1e-4));
    o_color = vec4(color, _TintColor.a * max(strength, 0.2));
    DepthTest();
}
