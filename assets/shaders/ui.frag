#version 300 es
precision highp float;
// Interface pictures, plain colour and distance-field text in one shader, so a run of them is one draw call. Each
// quad says which it is (v_Mode): a picture is its texture tinted by the quad's colour; text is the glyph's fill
// over its outline, both edges smoothed across exactly one screen pixel whatever the size, so text stays crisp
// from counters to heroes (a drop is the same glyph drawn first, offset, in one colour). All inside the quad's clip.
#include "sprite_clip.glsl"

uniform sampler2D _MainTex;   // = white
uniform sampler2D _GlyphTex;  // = clear

in vec2 v_Uv;
in vec4 v_Color;
in vec4 v_Outline;
in vec2 v_Edge;
flat in float v_Mode;
out vec4 fragColor;

vec4 Text() {
    float distance = texture(_GlyphTex, v_Uv).r;
    float smoothing = max(fwidth(distance) * 0.5, 1e-4);
    float fillCover = smoothstep(0.5 - smoothing, 0.5 + smoothing, distance);
    float outlineCover = smoothstep(v_Edge.x - smoothing, v_Edge.x + smoothing, distance);

    float fillAlpha = v_Color.a * fillCover;
    float outlineAlpha = v_Outline.a * outlineCover;
    float alpha = fillAlpha + outlineAlpha * (1.0 - fillAlpha);
    vec3 colour = (v_Color.rgb * fillAlpha + v_Outline.rgb * outlineAlpha * (1.0 - fillAlpha)) / max(alpha, 1e-4);
    return vec4(colour, alpha);
}

void main() {
    // The mode is one per quad, so every pixel of a 2x2 block takes the same branch and fwidth stays defined.
    vec4 colour = v_Mode > 1.5 ? Text() : v_Mode > 0.5 ? v_Color : texture(_MainTex, v_Uv) * v_Color;
    fragColor = vec4(colour.rgb, colour.a * ClipCoverage());
}
