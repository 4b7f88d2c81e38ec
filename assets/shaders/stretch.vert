#version 300 es
precision highp float;
// One triangle over the whole viewport, for stretching a reduced-scale 3D pass onto the screen.
out vec2 v_Uv;

void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_Uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
