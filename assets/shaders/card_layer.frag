#version 300 es
precision highp float;
// A cut-out layer of a card that stands off its face: the evolved creature breaking out of its frame, or the
// creature of a parallax card floating over its background. Greyed and filtered as the face is, and lit by the same
// light, so it reads as part of the card.
#include "lighting.glsl"

uniform sampler2D _OverlayNormal;  // = clear
uniform float _BlackAndWhite;
uniform vec4 _Filter_Color;        // = 1 1 1 1

in vec3 v_WorldPosition;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 fragColor;

void main() {
    vec4 layer = texture(_OverlayNormal, v_Uv);
    vec3 normal = normalize(gl_FrontFacing ? v_Normal : -v_Normal);
    float grey = dot(layer.rgb, vec3(0.299, 0.587, 0.114));
    vec3 colour = mix(layer.rgb, vec3(grey), _BlackAndWhite) * _Filter_Color.rgb * v_Color.rgb;
    fragColor = vec4(colour * Lighting(normal, 1.0), layer.a * _Filter_Color.a * v_Color.a);
}
