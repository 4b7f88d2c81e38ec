// The vertex stage that every lit mesh shares: world position, normal, uv, colour and the shadow map coordinate.
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;

#ifdef INSTANCED
// One call draws up to 32 copies of a mesh, each with its own transform.
uniform mat4 u_InstanceToWorld[32];
#define OBJECT_TO_WORLD u_InstanceToWorld[gl_InstanceID]
#define NORMAL_TO_WORLD transpose(inverse(mat3(OBJECT_TO_WORLD)))
#else
uniform mat4 u_ObjectToWorld;
uniform mat4 u_NormalToWorld;
#define OBJECT_TO_WORLD u_ObjectToWorld
#define NORMAL_TO_WORLD mat3(u_NormalToWorld)
#endif
uniform mat4 u_WorldToClip;
uniform mat4 u_WorldToShadow;

out vec3 v_WorldPosition;
out vec3 v_Normal;
out vec2 v_Uv;
out vec4 v_Color;
out vec4 v_ShadowCoord;

void main() {
    vec4 world = OBJECT_TO_WORLD * vec4(a_Position, 1.0);
    v_WorldPosition = world.xyz;
    v_Normal = normalize(NORMAL_TO_WORLD * a_Normal);
    v_Uv = a_Uv;
    v_Color = a_Color;
    // Looking the shadow up a little off the surface keeps flat faces from shadowing themselves.
    v_ShadowCoord = u_WorldToShadow * vec4(world.xyz + v_Normal * 0.03, 1.0);
    gl_Position = u_WorldToClip * world;
}
