#version 300 es
precision highp float;
// A completed binder page's glow, added over the page: its rim lights up and a band of light sweeps across it
// as _T runs from 0 to 1; at 0 it adds nothing.
uniform sampler2D _MainTex;  // = white
uniform vec4 _Color;         // = 1 0.86 0.35 1
uniform float _T;            // = 0

in vec3 v_WorldPosition;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Color;
in vec4 v_ShadowCoord;
out vec4 fragColor;

void main() {
    float swell = sin(3.14159265 * clamp(_T, 0.0, 1.0));
    float band = exp(-pow((v_Uv.x + v_Uv.y * 0.35 - _T * 1.7 + 0.2) * 6.0, 2.0));
    vec4 rim = texture(_MainTex, v_Uv);
    float light = (rim.a + band * 0.6) * swell;
    fragColor = vec4(_Color.rgb * v_Color.rgb, clamp(light, 0.0, 1.0) * _Color.a);
}
