// Depth alone, as the key light sees it.

#ifdef VERTEX
uniform mat4 ToClip;

void main() {
    gl_Position = ToClip * (Placement() * vec4(aPosition, 1.0));
}
#else
void main() {}
#endif
