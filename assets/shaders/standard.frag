#version 300 es
precision highp float;
// Scenery: a base map tinted by its colour and the vertex colour, lit by the warm light with a highlight as smooth
// as the material. Variants: UNLIT shows the colours as they are; EMISSION adds a glow map.
#include "lighting.glsl"

uniform sampler2D _BaseMap;       // = white
uniform vec4 _BaseColor;          // = 1 1 1 1
uniform sampler2D _EmissionMap;   // = white
uniform vec4 _EmissionColor;      // = 1 1 1 1
uniform float _Smoothness;        // = 0.2

in vec3 v_WorldPosition;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 fragColor;

void main() {
    vec4 albedo = texture(_BaseMap, v_Uv) * _BaseColor * v_Color;
    vec3 colour = albedo.rgb;
#ifndef UNLIT
    vec3 normal = normalize(gl_FrontFacing ? v_Normal : -v_Normal);
    float visibility = ShadowVisibility();
    colour *= Lighting(normal, visibility);
    colour += u_LightColor * Highlight(normal, v_WorldPosition, 8.0 + 120.0 * _Smoothness) * _Smoothness * 0.5 *
              mix(1.0, visibility, u_ShadowStrength);
#endif
#ifdef EMISSION
    vec4 emission = texture(_EmissionMap, v_Uv) * _EmissionColor;
    colour += emission.rgb * emission.a;
#endif
    fragColor = vec4(colour, albedo.a);
}
