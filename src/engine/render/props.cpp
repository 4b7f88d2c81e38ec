/*
 * Assembles scenery from shared parts: Lit and Glow make a material from the current
 * ShaderLibrary, WithPicture can wrap either call because it returns the pointer it was given, and
 * Piece puts the result on a new child object.
 */
#include "engine/render/props.h"

#include "engine/render/mesh.h"
#include "engine/render/scene_components.h"
#include "engine/render/shader.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite.h"

namespace Props {

std::shared_ptr<Material> Lit(glm::vec4 colour, float smoothness, const char* shader) {
    auto material = std::make_shared<Material>(ShaderLibrary::Current().Get(shader));
    material->SetColor("_BaseColor", colour);
    material->SetFloat("_Smoothness", smoothness);
    return material;
}

std::shared_ptr<Material> Glow(glm::vec4 colour, BlendMode blend) {
    auto material =
        std::make_shared<Material>(ShaderLibrary::Current().Get("standard:UNLIT"), RenderState::Transparent(blend));
    material->SetColor("_BaseColor", colour);
    return material;
}

std::shared_ptr<Material> WithPicture(std::shared_ptr<Material> material, const char* picture) {
    // A null path, or a load that yields null, leaves the base map as it was.
    if (const Sprite* sprite = picture ? Sprite::Load(picture) : nullptr)
        material->SetTexture("_BaseMap", sprite->SharedTexture());
    return material;
}

MeshRenderer& Piece(Object& parent, std::string name, std::shared_ptr<const Mesh> mesh,
                    std::shared_ptr<const Material> material, glm::vec3 position, glm::vec3 scale, bool shadows) {
    Object& piece = parent.AddChild(std::move(name));
    piece.transform.SetLocalPosition(position);
    piece.transform.SetLocalScale(scale);
    auto& renderer = piece.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    // The material is shared, not copied, so a later change to it shows on each piece that holds
    // it; the returned renderer is for per-piece changes.
    renderer.material = std::move(material);
    renderer.castsShadows = shadows;
    return renderer;
}

}  // namespace Props
