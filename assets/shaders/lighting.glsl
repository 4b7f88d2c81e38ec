// The one warm light, the ambient term and the soft shadow, shared by lit surfaces.
uniform vec3 u_CameraPosition;
uniform vec3 u_LightDirection;  // towards the light
uniform vec3 u_LightColor;
uniform vec3 u_Ambient;
uniform float u_ShadowStrength;  // 0 when the surface takes no shadow
uniform highp sampler2DShadow u_ShadowMap;
uniform vec4 u_ShadowTexel;

in vec4 v_ShadowCoord;

// How much of the light reaches the point: 1 lit, 0 in full shadow. Four taps, each comparing a filtered 2x2
// block, soften the edge over about four texels. Most of a scene lies wholly in the light or wholly in a shadow,
// where two opposite taps agree: only the edges of shadows take the other two.
float ShadowVisibility() {
    if (u_ShadowStrength <= 0.0) return 1.0;
    vec3 p = v_ShadowCoord.xyz / v_ShadowCoord.w;
    if (p.z >= 1.0 || any(lessThan(p.xy, vec2(0.0))) || any(greaterThan(p.xy, vec2(1.0)))) return 1.0;
    vec2 spread = u_ShadowTexel.xy * 1.1;
    float depth = p.z - 0.0015;
    float first = texture(u_ShadowMap, vec3(p.xy + vec2(-spread.x, -spread.y), depth));
    float opposite = texture(u_ShadowMap, vec3(p.xy + vec2(spread.x, spread.y), depth));
    if (first == opposite && (first == 0.0 || first == 1.0)) return first;
    float sum = first + opposite + texture(u_ShadowMap, vec3(p.xy + vec2(spread.x, -spread.y), depth));
    sum += texture(u_ShadowMap, vec3(p.xy + vec2(-spread.x, spread.y), depth));
    return sum * 0.25;
}

// Ambient from a soft sky above, plus the light wrapped a little round the form, as toy-like scenery wants.
vec3 Lighting(vec3 normal, float shadowVisibility) {
    float facing = dot(normal, u_LightDirection);
    float diffuse = clamp(facing * 0.85 + 0.15, 0.0, 1.0);
    float shadow = mix(1.0, shadowVisibility, u_ShadowStrength);
    vec3 sky = u_Ambient * (0.88 + 0.12 * normal.y);
    return sky + u_LightColor * diffuse * shadow;
}

// A Blinn highlight; Schlick's rational form of the power costs one division where pow costs an exp and a log.
float Highlight(vec3 normal, vec3 position, float sharpness) {
    vec3 toEye = normalize(u_CameraPosition - position);
    vec3 halfway = normalize(toEye + u_LightDirection);
    float x = max(dot(normal, halfway), 0.0);
    return x / (sharpness - sharpness * x + x);
}
