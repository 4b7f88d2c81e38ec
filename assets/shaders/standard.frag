#version 300 es
precision highp float;
// Scenery: a base map tinted by its colour and the vertex colour, lit by the warm light (or not, when unlit),
// with a glow map added on top once its colour is set. Work a material doesn't use is skipped.
#include "lighting.glsl"

uniform sampler2D _BaseMap;       // = white
uniform vec4 _BaseColor;          // = 1 1 1 1
uniform sampler2D _EmissionMap;   // = white
uniform vec4 _EmissionColor;      // = 0 0 0 0
uniform float _Smoothness;        // = 0.2
uniform float _Unlit;

in vec3 v_WorldPosition;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 fragColor;

void main() {
    vec4 albedo = texture(_BaseMap, v_Uv) * _BaseColor * v_Color;
    vec3 colour = albedo.rgb;
    if (_Unlit < 0.5) {
        vec3 normal = normalize(gl_FrontFacing ? v_Normal : -v_Normal);
        float visibility = ShadowVisibility();
        colour *= Lighting(normal, visibility);
        if (_Smoothness > 0.0)
            colour += u_LightColor * Highlight(normal, v_WorldPosition, 8.0 + 120.0 * _Smoothness) * _Smoothness *
                      0.5 * mix(1.0, visibility, u_ShadowStrength);
    }
    if (_EmissionColor.a > 0.0) {
        vec4 emission = texture(_EmissionMap, v_Uv) * _EmissionColor;
        colour += emission.rgb * emission.a;
    }
    fragColor = vec4(colour, albedo.a);
}
