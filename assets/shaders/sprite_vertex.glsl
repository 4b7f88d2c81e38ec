// The vertex stage of the sprite batcher: canvas positions, colours and each quad's clip rectangle.
layout(location = 0) in vec2 a_Position;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in vec4 a_Outline;
layout(location = 5) in vec2 a_Edge;  // x: where a glyph's outline ends; y: the quad's mode (ui.frag)
layout(location = 6) in vec4 a_Clip;

uniform mat4 u_CanvasToClip;

out vec2 v_Canvas;
out vec2 v_Uv;
out vec4 v_Color;
out vec4 v_Outline;
out vec2 v_Edge;
flat out float v_Mode;
out vec4 v_Clip;

void main() {
    v_Canvas = a_Position;
    v_Uv = a_Uv;
    v_Color = a_Color;
    v_Outline = a_Outline;
    v_Edge = a_Edge;
    v_Mode = a_Edge.y;
    v_Clip = a_Clip;
    gl_Position = u_CanvasToClip * vec4(a_Position, 0.0, 1.0);
}
