#version 300 es
precision highp float;
#include "sprite_vertex.glsl"
