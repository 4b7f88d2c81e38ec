#version 300 es
precision highp float;

uniform sampler2D _MainTex;

in vec2 v_Uv;
out vec4 fragColor;

void main() { fragColor = texture(_MainTex, v_Uv); }
