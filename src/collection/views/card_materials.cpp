#include "collection/views/card_materials.h"

#include <functional>
#include <map>
#include <string>

#include "core/services/caches/asset_reference.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/shader.h"
#include "engine/ui/sprite.h"

namespace CardMaterials {

namespace {

// The art window of the baked card art, as fractions of the card: 12 units in from each side of 252 x 352.
constexpr glm::vec4 ArtWindow{12.f / 252, 12.f / 352, 228.f / 252, 328.f / 352};
// How far a cut-out layer reaches past the card on each side: 16 of the card's 252 units.
constexpr float Bleed = 6.3f * 16 / 252;

struct Cache {
    std::uint64_t library = 0;
    std::map<std::string, std::shared_ptr<const Material>, std::less<>> materials;
    std::shared_ptr<const Mesh> card, quarter, layer;
};

Cache& Stored() {
    static Cache cache;
    return cache;
}

Cache& State() {
    Cache& cache = Stored();
    // By serial: a library made where a gone one stood has a new device, and the old meshes are dead there.
    const std::uint64_t current = ShaderLibrary::Current().Serial();
    if (cache.library != current) cache = {.library = current};
    return cache;
}

std::shared_ptr<const Material> Make(std::string_view name, const std::function<std::shared_ptr<Material>()>& make) {
    Cache& cache = State();
    if (const auto found = cache.materials.find(name); found != cache.materials.end()) return found->second;
    std::shared_ptr<const Material> made = make();
    cache.materials.emplace(std::string(name), made);
    return made;
}

}  // namespace

std::shared_ptr<const Material> Get(std::string_view shader) {
    const std::string_view name = shader.empty() ? "card" : shader;
    return Make(name, [name] {
        auto material = std::make_shared<Material>(ShaderLibrary::Current().Get(name));
        material->SetVector("_Art_Window", ArtWindow);
        // Each rarity's frame wears its own colours, which the card's colour would spoil.
        material->SetFloat("_Frame_Tint", 0);
        return material;
    });
}

std::shared_ptr<const Material> Layer() {
    return Make("#layer", [] {
        RenderState state = RenderState::Transparent();
        state.cull = CullMode::None;
        return std::make_shared<Material>(ShaderLibrary::Current().Get("card_layer"), state);
    });
}

std::shared_ptr<const Material> Flat() {
    return Make("#flat", [] { return std::make_shared<Material>(ShaderLibrary::Current().Get("standard:UNLIT")); });
}

std::shared_ptr<const Material> Preview() {
    return Make("#preview", [] {
        RenderState state = RenderState::Transparent();
        state.cull = CullMode::None;
        state.depthTest = false;
        auto material = std::make_shared<Material>(ShaderLibrary::Current().Get("ui_card"), state);
        material->SetVector("_Art_Window", ArtWindow);
        material->SetFloat("_Frame_Tint", 0);
        return material;
    });
}

// Meshes live in the cache too: they belong to the renderer's context, as the shaders do.
std::shared_ptr<const Mesh> CardMesh() {
    auto& mesh = State().card;
    if (!mesh) mesh = std::make_shared<const Mesh>(MeshBuilder::Card());
    return mesh;
}

std::shared_ptr<const Mesh> QuarterMesh() {
    auto& mesh = State().quarter;
    if (!mesh) mesh = std::make_shared<const Mesh>(MeshBuilder::Quad({6.3f / 2, 8.8f / 2}));
    return mesh;
}

std::shared_ptr<const Mesh> LayerMesh() {
    auto& mesh = State().layer;
    if (!mesh) mesh = std::make_shared<const Mesh>(MeshBuilder::Quad({6.3f + 2 * Bleed, 8.8f + 2 * Bleed}));
    return mesh;
}

std::shared_ptr<const Texture> TextureOf(const AssetReference& reference) {
    if (!reference.IsSet()) return nullptr;
    const Sprite* sprite = Sprite::Load(reference.path);
    return sprite ? sprite->SharedTexture() : nullptr;
}

void Reset() { Stored() = {}; }

}  // namespace CardMaterials
