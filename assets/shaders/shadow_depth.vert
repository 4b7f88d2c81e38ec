#version 300 es
precision highp float;
// Depth only, as the light sees it. With INSTANCED, one call draws up to 32 copies of a mesh, each with its own
// transform.
layout(location = 0) in vec3 a_Position;

#ifdef INSTANCED
uniform mat4 u_InstanceToWorld[32];
#define OBJECT_TO_WORLD u_InstanceToWorld[gl_InstanceID]
#else
uniform mat4 u_ObjectToWorld;
#define OBJECT_TO_WORLD u_ObjectToWorld
#endif
uniform mat4 u_WorldToClip;

void main() { gl_Position = u_WorldToClip * OBJECT_TO_WORLD * vec4(a_Position, 1.0); }
