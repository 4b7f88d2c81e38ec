#version 300 es
precision highp float;
#include "mesh_vertex.glsl"
