// What a projector casts: the picture of "_ShadowTex" multiplied into what it falls on, faded by the alpha
// of "_FalloffTex" along the distance from the projector's near plane to its far, and nothing outside its
// view. The shadow map is white where nothing was drawn, so only the target's picture darkens the ground.
#shader Projector/Shadow
#queue 3000
#tag RenderType Transparent
#default _ShadowTex white
#default _FalloffTex white
#fixed _SrcBlend DstColor
#fixed _DstBlend Zero
#fixed _ZWrite 0

VARYING vec4 v_projected;
VARYING float v_distance;

#pass
#vertex
uniform mat4 _Projector, _ProjectorClip;

void main() {
    vec4 world = _Model * vec4(a_position, 1.0);
    v_projected = _Projector * world;
    v_distance = (_ProjectorClip * world).x;
    gl_Position = _Projection * (_View * world);
}

#fragment
uniform sampler2D _ShadowTex, _FalloffTex;

void main() {
    vec2 uv = v_projected.xy / v_projected.w;
    bool inside = v_projected.w > 0.0 && all(greaterThanEqual(uv, vec2(0.0))) && all(lessThanEqual(uv, vec2(1.0))) &&
                  v_distance >= 0.0 && v_distance <= 1.0;
    float falloff = inside ? texture(_FalloffTex, vec2(v_distance, 0.5)).a : 0.0;
    o_color = vec4(mix(vec3(1.0), texture(_ShadowTex, uv).rgb, falloff), 1.0);
}
