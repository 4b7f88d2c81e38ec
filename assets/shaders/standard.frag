#version 300 es
precision highp float;
// Scenery: a base map tinted by its colour and the vertex colour, lit by the warm light (or not, when unlit),
// with an optional glow map added on top.
#include "lighting.glsl"

uniform sampler2D _BaseMap;       // = white
uniform vec4 _BaseColor;          // = 1 1 1 1
uniform sampler2D _EmissionMap;   // = clear
uniform vec4 _EmissionColor;      // = 1 1 1 1
uniform float _Smoothness;        // = 0.2
uniform float _Unlit;

in vec3 v_WorldPosition;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 fragColor;

void main() {
    vec4 albedo = texture(_BaseMap, v_Uv) * _BaseColor * v_Color;
    vec3 normal = normalize(gl_FrontFacing ? v_Normal : -v_Normal);
    float visibility = ShadowVisibility();
    vec3 lit = albedo.rgb * Lighting(normal, visibility);
    if (_Smoothness > 0.0)
        lit += u_LightColor * Highlight(normal, v_WorldPosition, 8.0 + 120.0 * _Smoothness) * _Smoothness * 0.5 *
               mix(1.0, visibility, u_ShadowStrength);
    vec3 colour = mix(lit, albedo.rgb, _Unlit);
    vec4 emission = texture(_EmissionMap, v_Uv) * _EmissionColor;
    fragColor = vec4(colour + emission.rgb * emission.a, albedo.a);
}
