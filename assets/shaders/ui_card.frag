#version 300 es
precision highp float;
// A card drawn flat on a canvas: its artwork under a border tinted by the card's colour, with a foil that sweeps
// across where the holo mask allows, inside the image's clip.
#include "sprite_clip.glsl"

uniform sampler2D _ArtworkTex;   // = white
uniform vec4 _Art_Window;        // = 0 0 1 1
uniform sampler2D _BorderTex;    // = clear
uniform vec4 _BorderColor;       // = 1 1 1 1
// How much the card's colour tints its border: rarity borders that wear their own colours set 0.
uniform float _Frame_Tint;       // = 1
uniform sampler2D _HoloMaskTex;  // = white
uniform float _ShinyValue1;      // foil strength
uniform float _ShinyValue2;      // foil band count; 0 reads as one
uniform float _Time;

in vec2 v_Uv;
in vec4 v_Color;
in vec4 v_Outline;
in vec2 v_Edge;
out vec4 fragColor;

vec3 Rainbow(float phase) { return 0.5 + 0.5 * cos(6.28318 * (phase + vec3(0.0, 0.33, 0.67))); }

void main() {
    // The art fills the border's window, not the whole card; outside it the border covers what it shows, and where
    // the border is clear (its rounded corners) nothing shows, rather than the art's edge drawn out to a square.
    vec2 artUv = (v_Uv - _Art_Window.xy) / _Art_Window.zw;
    vec4 art = texture(_ArtworkTex, clamp(artUv, 0.0, 1.0));
    art.a *= step(0.0, artUv.x) * step(artUv.x, 1.0) * step(0.0, artUv.y) * step(artUv.y, 1.0);
    vec4 border = texture(_BorderTex, v_Uv);
    vec3 colour = mix(art.rgb, border.rgb * mix(vec3(1.0), _BorderColor.rgb, _Frame_Tint), border.a);
    if (_ShinyValue1 > 0.0) {
        float phase = dot(v_Uv, vec2(0.55, 0.85)) * max(_ShinyValue2, 1.0) + _Time * 0.25;
        float streak = pow(0.5 + 0.5 * sin(phase * 6.28318), 6.0);
        float mask = texture(_HoloMaskTex, v_Uv).r;
        colour += Rainbow(phase * 0.5) * (0.25 + 0.75 * streak) * 0.65 * _ShinyValue1 * mask;
    }
    float alpha = max(art.a, border.a) * v_Color.a;
    fragColor = vec4(colour * v_Color.rgb, alpha * ClipCoverage());
}
