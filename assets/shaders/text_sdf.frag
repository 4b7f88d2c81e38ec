#version 300 es
precision highp float;
// Distance-field text: the fill over its outline, both edges smoothed across exactly one screen pixel whatever
// the size, so text stays crisp from counters to heroes. A drop is the same glyph drawn first, offset, in one
// colour.
#include "sprite_clip.glsl"

uniform sampler2D _MainTex;

in vec2 v_Uv;
in vec4 v_Color;
in vec4 v_Outline;
in vec2 v_Edge;
out vec4 fragColor;

void main() {
    float distance = texture(_MainTex, v_Uv).r;
    float smoothing = max(fwidth(distance) * 0.5, 1e-4);
    float fillCover = smoothstep(0.5 - smoothing, 0.5 + smoothing, distance);
    float outlineCover = smoothstep(v_Edge.x - smoothing, v_Edge.x + smoothing, distance);

    float fillAlpha = v_Color.a * fillCover;
    float outlineAlpha = v_Outline.a * outlineCover;
    float alpha = fillAlpha + outlineAlpha * (1.0 - fillAlpha);
    vec3 colour = (v_Color.rgb * fillAlpha + v_Outline.rgb * outlineAlpha * (1.0 - fillAlpha)) / max(alpha, 1e-4);
    fragColor = vec4(colour, alpha * ClipCoverage());
}
