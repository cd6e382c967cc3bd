// What the projector shadow draws its target with: a flat grey where the target is, for what carries the
// tag "Reflection" with the value "Shadow", so that the map is white but for the target's silhouette.
#shader Hidden/ShadowSilhouette

#pass
#tag Reflection Shadow
#vertex
void main() {
    gl_Position = _ModelViewProjection * vec4(a_position, 1.0);
}

#fragment
void main() {
    o_color = vec4(0.3, 0.3, 0.3, 1.0);
}
