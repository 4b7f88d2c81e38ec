#version 300 es
precision highp float;
// UI images and sprites: the texture tinted by the quad's colour, inside its clip.
#include "sprite_clip.glsl"

uniform sampler2D _MainTex;  // = white

in vec2 v_Uv;
in vec4 v_Color;
in vec4 v_Outline;
in vec2 v_Edge;
out vec4 fragColor;

void main() {
    vec4 colour = texture(_MainTex, v_Uv) * v_Color;
    fragColor = vec4(colour.rgb, colour.a * ClipCoverage());
}
