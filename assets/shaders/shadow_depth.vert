#version 300 es
precision highp float;
// Depth only, as the light sees it.
layout(location = 0) in vec3 a_Position;

uniform mat4 u_ObjectToWorld;
uniform mat4 u_WorldToClip;

void main() { gl_Position = u_WorldToClip * u_ObjectToWorld * vec4(a_Position, 1.0); }
