// A sky behind everything: from the ground's colour below the horizon to the horizon's and up to the sky's,
// with the sun as a disc and a glow around it. The direction of each pixel comes from the inverse of the view.
#shader Model/Skybox
#default _SkyColor 0.35 0.55 0.9 1
#default _HorizonColor 0.8 0.85 0.9 1
#default _GroundColor 0.3 0.28 0.25 1
#default _SunSize 0.04
#default _SunDirection 0 1 0 0
#default _SunColor 0 0 0 1
#fixed _ZWrite 0
#fixed _Cull Off
#tag RenderType Background

#pass
VARYING vec2 v_screen;

#vertex
void main() {
    v_screen = a_position.xy * 2.0 - 1.0;
    gl_Position = vec4(v_screen, 1.0, 1.0);
}

#fragment
uniform vec4 _SkyColor, _HorizonColor, _GroundColor, _SunDirection, _SunColor;
uniform float _SunSize;

void main() {
    vec3 seen = vec3(v_screen.x / _Projection[0][0], v_screen.y / _Projection[1][1], 1.0);
    vec3 direction = normalize(transpose(mat3(_View)) * seen);
    float up = direction.y;
    vec3 sky = up >= 0.0 ? mix(_HorizonColor.rgb, _SkyColor.rgb, pow(up, 0.5))
                         : mix(_HorizonColor.rgb, _GroundColor.rgb, min(-up * 8.0, 1.0));
    float toSun = max(dot(direction, normalize(_SunDirection.xyz)), 0.0);
    float disc = smoothstep(1.0 - _SunSize * 0.02, 1.0 - _SunSize * 0.015, toSun);
    sky += _SunColor.rgb * (disc + 0.25 * pow(toSun, 64.0));
    o_color = vec4(sky, 1.0);
}
