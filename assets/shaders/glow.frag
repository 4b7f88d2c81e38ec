#version 300 es
precision highp float;
// A baked glow on a quad, added to what is behind it: its texture, or with none a soft round falloff.
uniform sampler2D _MainTex;  // = white
uniform vec4 _Color;         // = 1 1 1 1
uniform float _Intensity;    // = 1
uniform float _Falloff;      // = 2

in vec3 v_WorldPosition;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Color;
in vec4 v_ShadowCoord;
out vec4 fragColor;

void main() {
    float radial = pow(clamp(1.0 - length(v_Uv * 2.0 - 1.0), 0.0, 1.0), _Falloff);
    vec4 glow = texture(_MainTex, v_Uv) * _Color * v_Color;
    fragColor = vec4(glow.rgb * _Intensity, glow.a * radial);
}
