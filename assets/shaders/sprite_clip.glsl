in vec2 v_Canvas;
in vec4 v_Clip;

// How much of the pixel lies inside the clip rectangle, so clipped edges are as smooth as drawn ones.
float ClipCoverage() {
    vec2 inside = min(v_Canvas - v_Clip.xy, v_Clip.zw - v_Canvas);
    vec2 pixel = max(fwidth(v_Canvas), vec2(1e-5));
    vec2 coverage = clamp(inside / pixel + 0.5, 0.0, 1.0);
    return coverage.x * coverage.y;
}
