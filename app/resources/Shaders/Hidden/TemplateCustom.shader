// The template feature's shader: the image turned towards grey by _Amount, about its Rec. 709 luminance.
#shader Hidden/TemplateCustom
#default _Amount 1

#pass
VARYING vec2 v_uv;

#vertex
void main() {
    v_uv = a_uv0;
    gl_Position = _ModelViewProjection * vec4(a_position, 1.0);
}

#fragment
uniform sampler2D _MainTex;
uniform float _Amount;

void main() {
    vec4 color = texture(_MainTex, v_uv);
    float luminance = dot(color.rgb, vec3(0.2126, 0.7152, 0.0722));
    o_color = vec4(mix(color.rgb, vec3(luminance), _Amount), color.a);
}
