#version 300 es
precision highp float;
// A card's face: its art under the frame tinted by the card's colour, the grey-out and the battle filter, lit by the
// warm light. Variants: SHINY adds a foil that shifts as the card turns; PARALLAX draws the art's background as if
// it lay deep behind the card's window, so the creature standing in front of it seems to float; EVOLVED runs a
// foil round the frame alone, since the evolved creature breaks out over it.
#include "lighting.glsl"

uniform sampler2D _MainTex;                  // = white
uniform vec4 _TilingAndOffset;               // = 1 1 0 0
uniform vec4 _Art_Window;                    // = 0 0 1 1
uniform sampler2D _Template_Texture;         // = clear
uniform vec4 _Template_Texture_ST;           // = 1 1 0 0
uniform vec4 _Color;                         // = 1 1 1 1
// How much the card's colour tints its frame: rarity frames that wear their own colours set 0.
uniform float _Frame_Tint;                   // = 1
uniform float _Holo_Offset;
uniform float _Shiny_Value_1;                // foil strength
uniform float _Shiny_Value_2;                // foil band count; 0 reads as one
uniform float _ViewAngle;                    // an extra shift of the foil, for tilts the view alone doesn't show
uniform float _BlackAndWhite;
uniform vec4 _Filter_Color;                  // = 1 1 1 1
uniform sampler2D _BackgroundTex;            // = white
uniform float _Parallax_Depth;               // = 0.12
uniform mat4 u_ObjectToWorld;

in vec3 v_WorldPosition;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 fragColor;

vec3 Rainbow(float phase) { return 0.5 + 0.5 * cos(6.28318 * (phase + vec3(0.0, 0.33, 0.67))); }

vec3 Foil(vec2 uv, vec3 toEye, float strength) {
    float view = dot(toEye.xy, vec2(1.3, 0.9)) + _ViewAngle;
    float bands = max(_Shiny_Value_2, 1.0);
    float phase = dot(uv, vec2(0.55, 0.85)) * bands + view * 1.6 + _Holo_Offset;
    float streak = pow(0.5 + 0.5 * sin(phase * 6.28318), 6.0);
    return Rainbow(phase * 0.5) * (0.25 + 0.75 * streak) * 0.65 * strength;
}

vec4 Art(vec2 artUv, vec3 toEye) {
#ifdef PARALLAX
    // Where the eye's ray through this point meets a plane lying behind the card, in the card's own frame.
    vec3 local = transpose(mat3(u_ObjectToWorld)) * toEye;
    vec2 shift = local.xy / max(-local.z, 0.2) * _Parallax_Depth;
    return texture(_BackgroundTex, clamp(artUv * 0.92 + 0.04 - shift, 0.0, 1.0));
#else
    return texture(_MainTex, artUv);
#endif
}

void main() {
    vec3 normal = normalize(gl_FrontFacing ? v_Normal : -v_Normal);
    vec3 toEye = normalize(u_CameraPosition - v_WorldPosition);
    // The art fills the frame's window, not the whole card.
    vec2 cardUv = v_Uv * _TilingAndOffset.xy + _TilingAndOffset.zw;
    vec4 art = Art((cardUv - _Art_Window.xy) / _Art_Window.zw, toEye);
    vec4 frame = texture(_Template_Texture, v_Uv * _Template_Texture_ST.xy + _Template_Texture_ST.zw);
    vec3 colour = mix(art.rgb, frame.rgb * mix(vec3(1.0), _Color.rgb, _Frame_Tint), frame.a);
#ifdef SHINY
    colour = mix(colour, colour + Foil(v_Uv, toEye, 1.0), _Shiny_Value_1);
#endif
#ifdef EVOLVED
    colour += Foil(v_Uv, toEye, 0.8) * frame.a;
#endif
    float grey = dot(colour, vec3(0.299, 0.587, 0.114));
    colour = mix(colour, vec3(grey), _BlackAndWhite) * _Filter_Color.rgb * v_Color.rgb;

    vec3 lit = colour * Lighting(normal, ShadowVisibility());
#if defined(SHINY) || defined(EVOLVED)
    lit += u_LightColor * Highlight(normal, v_WorldPosition, 60.0) * 0.18;  // foil is glossy, paper is not
#endif
    fragColor = vec4(lit, max(art.a, frame.a) * _Filter_Color.a * v_Color.a);
}
