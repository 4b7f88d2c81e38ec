#version 300 es
precision highp float;

uniform sampler2D _MainTex;

in vec2 v_Uv;
out vec4 fragColor;

#ifdef SMOOTH_EDGES
// Edge smoothing for a pass drawn at one sample a pixel. Only the edges of shapes are smoothed: where the depth bends
// away from the plane of its neighbours. The lines drawn inside a picture on a flat card are left as sharp as its
// texture draws them. Along such an edge, where the four diagonal neighbours differ in brightness, their
// differences give the edge's direction, and the pixel takes the average of two to four samples along it: a stair
// step along a slanted edge blends into a ramp.
uniform highp sampler2D _DepthTex;

const float DepthBend = 1.0 / 262144.0;  // a few steps of the depth buffer's 24 bits
const float ReduceShare = 1.0 / 8.0;     // how much a bright neighbourhood shortens the blend
const float ReduceFloor = 1.0 / 128.0;
const float SpanMax = 8.0;            // the longest blend, in texels
const float Threshold = 1.0 / 16.0;  // contrast below which nothing is blended

float Luma(vec4 color) { return dot(color.rgb, vec3(0.299, 0.587, 0.114)); }

// The pass's texel at an offset from a texel, held to its edges. The neighbourhood is read texel by texel: a
// filtered read of a texel's centre gives the same value at four times the cost.
ivec2 Clamped(ivec2 at, ivec2 offset) { return clamp(at + offset, ivec2(0), textureSize(_MainTex, 0) - 1); }

float LumaAt(ivec2 at, ivec2 offset) { return Luma(texelFetch(_MainTex, Clamped(at, offset), 0)); }

float DepthAt(ivec2 at, ivec2 offset) { return texelFetch(_DepthTex, Clamped(at, offset), 0).r; }

// How far the depth here leaves the line through its neighbours, across and down; 0 inside any flat surface, whose
// depth runs linearly over the screen.
float DepthBendAt(ivec2 at) {
    float middle = DepthAt(at, ivec2(0));
    float across = DepthAt(at, ivec2(-1, 0)) + DepthAt(at, ivec2(1, 0));
    float down = DepthAt(at, ivec2(0, -1)) + DepthAt(at, ivec2(0, 1));
    return max(abs(across - 2.0 * middle), abs(down - 2.0 * middle));
}

vec4 Smoothed(vec2 uv) {
    vec2 size = vec2(textureSize(_MainTex, 0));
    vec2 texel = 1.0 / size;
    ivec2 at = ivec2(uv * size);
    vec4 middle = texture(_MainTex, uv);  // filtered, as the pass may be drawn smaller than the screen
    float m = Luma(middle);
    float nw = LumaAt(at, ivec2(-1, -1));
    float ne = LumaAt(at, ivec2(1, -1));
    float sw = LumaAt(at, ivec2(-1, 1));
    float se = LumaAt(at, ivec2(1, 1));
    float lowest = min(m, min(min(nw, ne), min(sw, se)));
    float highest = max(m, max(max(nw, ne), max(sw, se)));
    if (highest - lowest < Threshold) return middle;
    // Apart, so that the depth is read only where the colours differ: joined by ||, both sides would be read.
    if (DepthBendAt(at) < DepthBend) return middle;

    vec2 direction = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.25 * ReduceShare, ReduceFloor);
    float scale = 1.0 / (min(abs(direction.x), abs(direction.y)) + reduce);
    direction = clamp(direction * scale, vec2(-SpanMax), vec2(SpanMax)) * texel;

    vec4 inner = 0.5 * (texture(_MainTex, uv + direction * (1.0 / 3.0 - 0.5)) +
                        texture(_MainTex, uv + direction * (2.0 / 3.0 - 0.5)));
    vec4 outer = 0.5 * inner + 0.25 * (texture(_MainTex, uv - direction * 0.5) +
                                       texture(_MainTex, uv + direction * 0.5));
    // The wider blend reaches past the edge when its brightness leaves the neighbourhood's range.
    float o = Luma(outer);
    return o < lowest || o > highest ? inner : outer;
}
#endif

void main() {
#ifdef SMOOTH_EDGES
    fragColor = Smoothed(v_Uv);
#else
    fragColor = texture(_MainTex, v_Uv);
#endif
}
