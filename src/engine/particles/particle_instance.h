#pragma once

/// One particle as the renderer draws it: a quad facing the camera, centred on `position` (world space), `size`
/// wide and high in world units, turned by `rotation` radians counter-clockwise as seen by the camera, tinted by
/// `colour` (straight alpha) and textured with the part of the system's texture in `uvRect` (u0, v0, u1, v1;
/// v = 0 at the bottom).
///
/// Drawing: a system's instances are one draw call, a unit quad instanced over this array (or expanded into a
/// vertex batch), in array order, which is the order of emission. Corner (x, y) in [-0.5, 0.5]² lies at
/// position + (camera right * rx + camera up * ry), where (rx, ry) is (x * size.x, y * size.y) turned by
/// `rotation`; it samples uv = mix(uvRect.xy, uvRect.zw, (x, y) + 0.5). The fragment is texture * colour. With
/// `ParticleBlend::Alpha` blend as (src alpha, one minus src alpha); with `ParticleBlend::Additive` as
/// (src alpha, one). Test depth without writing it, so particles hide behind cards but not behind each other.
struct ParticleInstance {
    glm::vec3 position{0.f};
    float rotation = 0.f;
    glm::vec2 size{1.f};
    glm::vec4 colour{1.f};
    glm::vec4 uvRect{0.f, 0.f, 1.f, 1.f};
};
