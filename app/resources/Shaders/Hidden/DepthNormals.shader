// The view-space normal and depth of what is drawn, as 8-bit colours: the normal in red and green by the
// stereographic projection, and the linear depth from the camera to its far plane (0 to 1) in blue and alpha,
// high byte first.
#shader Hidden/DepthNormals

#pass
VARYING vec3 v_normal;
VARYING float v_depth;

#vertex
void main() {
    vec4 seen = _View * _Model * vec4(a_position, 1.0);
    v_normal = normalize(mat3(_View * _Model) * a_normal);
    // The far plane, from the projection of either kind.
    float far = _Projection[3][3] == 0.0 ? -_Projection[3][2] / (_Projection[2][2] - 1.0)
                                         : (1.0 - _Projection[3][2]) / _Projection[2][2];
    v_depth = seen.z / far;
    gl_Position = _ModelViewProjection * vec4(a_position, 1.0);
}

#fragment
vec2 EncodeNormal(vec3 n) {
    float scale = 1.7777;
    vec2 enc = n.xy / (-n.z + 1.0);
    enc /= scale;
    return enc * 0.5 + 0.5;
}

vec2 EncodeDepth(float depth) {
    vec2 enc = vec2(1.0, 255.0) * clamp(depth, 0.0, 0.999);
    enc = fract(enc);
    enc.x -= enc.y / 255.0;
    return enc;
}

void main() {
    o_color = vec4(EncodeNormal(normalize(v_normal)), EncodeDepth(v_depth));
}
