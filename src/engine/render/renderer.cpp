#include "engine/render/renderer.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <stdexcept>

#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_batch.h"
#include "engine/render/render_target.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "platform/log.h"

namespace {

struct Ids {
    int objectToWorld = ShaderProperty::Id("u_ObjectToWorld");
    int normalToWorld = ShaderProperty::Id("u_NormalToWorld");
    int worldToClip = ShaderProperty::Id("u_WorldToClip");
    int worldToShadow = ShaderProperty::Id("u_WorldToShadow");
    int cameraPosition = ShaderProperty::Id("u_CameraPosition");
    int lightDirection = ShaderProperty::Id("u_LightDirection");
    int lightColor = ShaderProperty::Id("u_LightColor");
    int ambient = ShaderProperty::Id("u_Ambient");
    int shadowStrength = ShaderProperty::Id("u_ShadowStrength");
    int shadowTexel = ShaderProperty::Id("u_ShadowTexel");
    int time = ShaderProperty::Id("_Time");
    int source = ShaderProperty::Id("_MainTex");
    int sourceDepth = ShaderProperty::Id("_DepthTex");
};

const Ids& Id() {
    static const Ids ids;
    return ids;
}

/// Whether a box lies wholly outside one of the clip volume's planes.
bool IsOutside(const Bounds& bounds, const glm::mat4& worldToClip) {
    glm::vec4 corners[8];
    for (int i = 0; i < 8; ++i)
        corners[i] = worldToClip * glm::vec4(i & 1 ? bounds.max.x : bounds.min.x, i & 2 ? bounds.max.y : bounds.min.y,
                                             i & 4 ? bounds.max.z : bounds.min.z, 1.f);
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {-1.f, 1.f})
            if (std::all_of(corners, corners + 8, [&](const glm::vec4& c) { return side * c[axis] > c.w; }))
                return true;
    return false;
}

/// Opaque before transparent, then by the material's order; opaque draws near to far, so hidden pixels are never
/// shaded (on a software or tiled GPU that beats grouping by state), transparent ones far to near so each blends
/// over what is behind it.
template <class Visible>
bool DrawsBefore(const Visible& a, const Visible& b) {
    const auto &ma = *a.item->material, &mb = *b.item->material;
    if (ma.state.queue != mb.state.queue) return ma.state.queue < mb.state.queue;
    if (ma.state.order != mb.state.order) return ma.state.order < mb.state.order;
    if (ma.state.queue == RenderQueue::Transparent) {
        if (a.depth != b.depth) return a.depth > b.depth;
    } else if (a.depth != b.depth) {
        return a.depth < b.depth;
    }
    return a.index < b.index;
}

bool Batchable(const DrawItem& item) {
    return (item.subMesh < 0 || item.mesh->SubMeshCount() <= 1) && MeshBatch::Takes(*item.mesh);
}

/// Whether an item that draws only the sides facing the camera lies flat and turned away from it, as the face of a
/// card lying face down does: then it would draw nothing. A mirroring transform turns which side is drawn, so such an
/// item is always drawn.
bool TurnedAway(const DrawItem& item, const CameraView& view) {
    if (item.material->state.cull != CullMode::Back) return false;
    const std::optional<FlatSide>& flat = item.mesh->Flat(item.subMesh);
    if (!flat) return false;
    const glm::mat4 toCamera = view.worldToCamera * item.world;
    const glm::mat3 turn(toCamera);
    if (glm::determinant(turn) <= 0.f) return false;
    const glm::vec3 normal = glm::inverseTranspose(turn) * flat->normal;
    // The camera looks along +z from its origin; an orthographic one sees every point along that same line.
    const glm::vec3 toViewer =
        view.orthographic ? glm::vec3(0, 0, -1) : -glm::vec3(toCamera * glm::vec4(flat->point, 1));
    return glm::dot(normal, toViewer) <= 0.f;
}

bool NoValues(const PropertyBlock* block) { return !block || block->IsEmpty(); }

bool SameValues(const PropertyBlock* a, const PropertyBlock* b) {
    return a == b || (NoValues(a) && NoValues(b)) || (a && b && *a == *b);
}

/// Whether two items may be drawn in one call: everything a draw sets, but the transform, is the same.
bool ShareDraw(const DrawItem& a, const DrawItem& b) {
    return a.material == b.material && a.receivesShadows == b.receivesShadows &&
           SameValues(a.properties, b.properties) && a.material->GetShader().Batchable() && Batchable(a) &&
           Batchable(b);
}

/// Whether two items are copies of one mesh too large to batch (the packs on a shelf), drawn alike but for the
/// transform: they go out as instances of it.
bool ShareInstances(const DrawItem& a, const DrawItem& b) {
    return a.mesh == b.mesh && a.subMesh == b.subMesh && !Batchable(a) && a.material == b.material &&
           a.receivesShadows == b.receivesShadows && SameValues(a.properties, b.properties) &&
           a.material->GetShader().Batchable();
}

bool DrawTogether(const DrawItem& a, const DrawItem& b) { return ShareDraw(a, b) || ShareInstances(a, b); }

/// Moves each opaque item that can share a draw with an earlier one to just after it, so that the batch is drawn
/// where its nearest member stood. The rest keep their order.
template <class Visible>
void GroupOpaqueBatches(std::vector<Visible>& visible) {
    const auto opaque = static_cast<std::size_t>(
        std::ranges::find_if(
            visible, [](const Visible& entry) { return entry.item->material->state.queue != RenderQueue::Opaque; }) -
        visible.begin());
    // Each item's place: its batch's leader, then where it stood.
    std::vector<std::pair<std::size_t, std::size_t>> places;
    places.reserve(opaque);
    std::vector<std::size_t> leaders;
    for (std::size_t i = 0; i < opaque; ++i) {
        const auto leader = std::ranges::find_if(
            leaders, [&](std::size_t j) { return DrawTogether(*visible[j].item, *visible[i].item); });
        places.emplace_back(leader == leaders.end() ? i : *leader, i);
        if (leader == leaders.end()) leaders.push_back(i);
    }
    std::ranges::sort(places);
    std::vector<Visible> grouped;
    grouped.reserve(opaque);
    for (const auto& place : places) grouped.push_back(visible[place.second]);
    std::ranges::copy(grouped, visible.begin());
}

void Clear(const CameraView& view, glm::ivec4 viewport, glm::ivec2 targetSize) {
    GLbitfield mask = 0;
    if (view.clearColor) {
        glClearColor(view.clearColor->r, view.clearColor->g, view.clearColor->b, view.clearColor->a);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (view.clearDepth) {
        glDepthMask(GL_TRUE);
        mask |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;  // depth and stencil share a buffer: clear both at once
    }
    if (!mask) return;
    // A clear of the whole target is the fast one; a scissored clear may be drawn pixel by pixel.
    const bool whole = viewport == glm::ivec4(0, 0, targetSize);
    if (!whole) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
    }
    glClear(mask);
    if (!whole) glDisable(GL_SCISSOR_TEST);
}

void CheckItems(std::span<const DrawItem> items) {
    for (const auto& item : items)
        if (!item.mesh || !item.material) throw std::invalid_argument("A draw item has no mesh or no material");
}

}  // namespace

Renderer::Renderer(ShaderLibrary& shaders, int samples)
    : _library(shaders),
      _shadowShader(shaders.Get("shadow_depth")),
      _instancedShadowShader(shaders.Get("shadow_depth:INSTANCED")),
      _stretchShader(shaders.Get("stretch")),
      _smoothingShader(shaders.Get("stretch:SMOOTH_EDGES")),
      _samples(std::max(samples, 1)) {
    _shadowInstanceTransforms = glGetUniformLocation(_instancedShadowShader->Handle(), "u_InstanceToWorld");
    glGenVertexArrays(1, &_emptyVertexArray);
}

Renderer::~Renderer() {
    glDeleteVertexArrays(1, &_emptyVertexArray);
    glDeleteFramebuffers(1, &_shadowFramebuffer);
    glDeleteTextures(1, &_shadowTexture);
}

void Renderer::BeginFrame(glm::ivec2 screenSize, float time) {
    _screenSize = glm::max(screenSize, glm::ivec2(1));
    _device.stats = {};
    _device.Invalidate();
    _frameShadows.reset();
    _device.Globals().SetFloat(Id().time, time);
}

Renderer::Output Renderer::OutputOf(const CameraView& view) const {
    const glm::vec2 size = view.target ? view.target->Size() : _screenSize;
    const glm::vec4 pixels = glm::round(view.viewport * glm::vec4(size, size));
    return {view.target ? view.target->DrawFramebuffer() : 0u, glm::max(glm::ivec4(pixels), glm::ivec4(0, 0, 1, 1))};
}

void Renderer::FitShadows(const CameraView& view, std::span<const DrawItem> items) {
    CheckItems(items);
    const Output output = OutputOf(view);
    const float aspect = float(output.viewport.z) / float(output.viewport.w);
    const auto visible = Gather(items, view, view.Projection(aspect) * view.worldToCamera, false);
    _frameShadows = FitShadowsTo(view, aspect, visible, items);
}

bool Renderer::FitShadowsTo(const CameraView& view, float aspect, std::span<const Visible> visible,
                            std::span<const DrawItem> items) {
    if (!light.shadows || light.shadowDistance <= 0.f || light.shadowStrength <= 0.f) return false;
    // The shadows need reach no further than the farthest thing in view, and the nearer they end, the finer the map.
    float farthest = 0.f;
    for (const Visible& entry : visible) farthest = std::max(farthest, entry.depth);
    return RenderShadows(view, aspect, std::min(light.shadowDistance, farthest - view.nearClip), items);
}

void Renderer::Draw(const CameraView& view, std::span<const DrawItem> items, const PaintOver& paintOver) {
    CheckItems(items);

    const Output output = OutputOf(view);
    const float aspect = float(output.viewport.z) / float(output.viewport.w);
    const glm::mat4 worldToClip = view.Projection(aspect) * view.worldToCamera;

    auto visible = Gather(items, view, worldToClip, false);
    std::ranges::sort(visible, DrawsBefore<Visible>);
    GroupOpaqueBatches(visible);

    const bool shadows = _frameShadows ? *_frameShadows : FitShadowsTo(view, aspect, visible, items);
    _device.SetShadowMap(shadows ? _shadowTexture : 0);

    auto& globals = _device.Globals();
    globals.SetVector(Id().cameraPosition, glm::vec4(view.Position(), 1.f));
    globals.SetVector(Id().lightDirection, glm::vec4(-glm::normalize(light.direction), 0.f));
    globals.SetVector(Id().lightColor, glm::vec4(light.color * light.intensity, 1.f));
    globals.SetVector(Id().ambient, glm::vec4(light.ambient, 1.f));
    globals.SetVector(Id().shadowTexel, glm::vec4(1.f / float(std::max(_shadowSize, 1))));
    _device.SetMatrix(Id().worldToClip, worldToClip);

    // What a camera draws for the screen goes into a pass of the renderer's own, smoothed there and then copied over
    // its viewport; a camera with a target of its own draws straight into that.
    const bool ownPass = !view.target && !items.empty();
    if (!ownPass) {
        glBindFramebuffer(GL_FRAMEBUFFER, output.framebuffer);
        glViewport(output.viewport.x, output.viewport.y, output.viewport.z, output.viewport.w);
        Clear(view, output.viewport, view.target ? view.target->Size() : _screenSize);
        _device.Invalidate();
        DrawQueue(visible);
        if (view.target) view.target->Resolve();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }

    const float scale = view.renderScale > 0.f && view.renderScale < 0.999f ? view.renderScale : 1.f;
    const glm::ivec2 size =
        glm::max(glm::ivec2(glm::round(glm::vec2(output.viewport.z, output.viewport.w) * scale)), glm::ivec2(1));
    if (!_pass || _pass->Size() != size) {
        _pass = std::make_unique<RenderTarget>(size, RenderTarget::Options{.samples = _samples});
        _passContents.kept = false;
    }
    if (PassChanged(view, worldToClip, size, shadows, visible)) {
        glBindFramebuffer(GL_FRAMEBUFFER, _pass->DrawFramebuffer());
        glViewport(0, 0, size.x, size.y);
        CameraView cleared = view;
        if (!cleared.clearColor) cleared.clearColor = glm::vec4(0.f);
        Clear(cleared, {0, 0, size.x, size.y}, size);
        _device.Invalidate();
        DrawQueue(visible);
    }
    FinishPass(output, worldToClip, paintOver);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Renderer::DrawKind Renderer::KindOf(const DrawItem& item) {
    DrawKind kind{&item.material->GetShader(), item.material->state, {}};
    const auto read = [&](const Texture& texture) {
        const TextureSettings& settings = texture.Settings();
        kind.textures.push_back(int(texture.Format()) | int(settings.mipmaps) << 2 | int(settings.filter) << 3 |
                                int(settings.wrap) << 4);
    };
    item.material->Properties().ForEachTexture(read);
    if (item.properties) item.properties->ForEachTexture(read);
    return kind;
}

bool Renderer::Prepare(const DrawItem& item) {
    CheckItems(std::span(&item, 1));
    const auto upload = [](const Texture& texture) { texture.Handle(); };
    item.material->Properties().ForEachTexture(upload);
    if (item.properties) item.properties->ForEachTexture(upload);
    DrawKind kind = KindOf(item);
    if (std::ranges::find(_prepared, kind) != _prepared.end()) return false;
    _prepared.push_back(std::move(kind));

    // Of the pass's kind, so that the driver builds what drawing into the pass will use.
    if (!_scratch) _scratch = std::make_unique<RenderTarget>(glm::ivec2(4), RenderTarget::Options{.samples = _samples});
    glBindFramebuffer(GL_FRAMEBUFFER, _scratch->DrawFramebuffer());
    glViewport(0, 0, 4, 4);
    _device.Invalidate();
    _device.SetShadowMap(_shadowTexture);
    const Material& material = *item.material;
    _device.Use(material.GetShader());
    _device.Apply(material.state);
    _device.SetMatrix(Id().objectToWorld, item.world);
    _device.SetMatrix(Id().normalToWorld, glm::inverseTranspose(item.world));
    _device.Globals().SetFloat(Id().shadowStrength, item.receivesShadows ? light.shadowStrength : 0.f);
    _device.WriteUniforms(material.GetShader(), material.Properties(), item.properties);
    item.mesh->Draw(item.subMesh);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _device.Invalidate();
    return true;
}

bool Renderer::PassChanged(const CameraView& view, const glm::mat4& worldToClip, glm::ivec2 size, bool shadows,
                           std::span<const Visible> visible) {
    // On the CPU a still scene's 3D pass costs half a frame, so it is kept for as long as all it was drawn from
    // stays the same: the camera, the light and its shadow map, and each draw's mesh, place, shader, state, values
    // and the texels of its textures. A shader that reads the time draws anew each frame.
    PassContents& wanted = _wantedPassContents;
    wanted.kept = true;
    wanted.worldToClip = worldToClip;
    wanted.cameraPosition = view.Position();
    wanted.size = size;
    wanted.clearColor = view.clearColor;
    wanted.light = light;
    wanted.shadowMapDraws = shadows ? _shadowMapDraws : 0;
    wanted.draws.clear();
    wanted.textures.clear();
    for (const Visible& entry : visible) {
        const DrawItem& item = *entry.item;
        const Material& material = *item.material;
        if (material.GetShader().Find(Id().time)) wanted.kept = false;
        wanted.draws.push_back({item.mesh->Revision(), item.subMesh, item.world, &material.GetShader(), material.state,
                                material.Properties(), item.properties ? *item.properties : PropertyBlock{},
                                item.receivesShadows});
        const auto revision = [&](const Texture& texture) { wanted.textures.push_back(texture.Revision()); };
        material.Properties().ForEachTexture(revision);
        if (item.properties) item.properties->ForEachTexture(revision);
    }
    if (wanted.kept && wanted == _passContents) return false;
    std::swap(_passContents, wanted);
    return true;
}

std::vector<Renderer::Visible> Renderer::Gather(std::span<const DrawItem> items, const CameraView& view,
                                                const glm::mat4& worldToClip, bool casters) {
    std::vector<Visible> visible;
    visible.reserve(items.size());
    for (const auto& item : items) {
        if (item.layer < 0 || item.layer > 31 || !(view.cullingMask & (1u << item.layer))) continue;
        if (casters && (!item.castsShadows || item.material->state.queue != RenderQueue::Opaque)) continue;
        const Bounds bounds = item.mesh->GetBounds().Transformed(item.world);
        if (IsOutside(bounds, worldToClip) || (!casters && TurnedAway(item, view))) {
            if (!casters) ++_device.stats.culled;
            continue;
        }
        // Opaque items sort by their far side, so a floor or a table, whose far edge is furthest of all, goes last
        // and is shaded only where nothing stands on it; transparent ones sort by their middles.
        const bool opaque = item.material->state.queue == RenderQueue::Opaque;
        const Bounds seen = bounds.Transformed(view.worldToCamera);
        visible.push_back({&item, opaque ? seen.max.z : seen.Center().z, visible.size()});
    }
    return visible;
}

void Renderer::DrawQueue(std::span<const Visible> visible) {
    if (!_batch) _batch = std::make_unique<MeshBatch>();
    for (std::size_t first = 0; first < visible.size();) {
        const DrawItem& item = *visible[first].item;
        const bool copies = first + 1 < visible.size() && ShareInstances(item, *visible[first + 1].item);
        const Instancing* instancing = copies ? InstancingOf(item.material->GetShader()) : nullptr;
        std::size_t end = first + 1;
        if (instancing)
            while (end < visible.size() && end - first < InstancesPerCall && ShareInstances(item, *visible[end].item))
                ++end;
        else
            while (end < visible.size() && ShareDraw(item, *visible[end].item) &&
                   _batch->HasRoomFor(*visible[end].item->mesh))
                ++end;
        const std::size_t count = end - first;
        const bool batched = count > 1 && !instancing;
        const glm::mat4 world = batched ? glm::mat4(1.f) : item.world;
        const Material& material = *item.material;
        const Shader& shader = instancing ? *instancing->shader : material.GetShader();
        _device.Use(shader);
        _device.Apply(material.state);
        _device.SetMatrix(Id().objectToWorld, world);
        _device.SetMatrix(Id().normalToWorld, glm::inverseTranspose(world));
        _device.Globals().SetFloat(Id().shadowStrength, item.receivesShadows ? light.shadowStrength : 0.f);
        _device.WriteUniforms(shader, material.Properties(), item.properties);
        if (batched) {
            for (std::size_t i = first; i < end; ++i) _batch->Add(*visible[i].item->mesh, visible[i].item->world);
            _batch->Draw();
        } else if (instancing) {
            DrawInstances(*instancing, visible.subspan(first, count));
        } else {
            item.mesh->Draw(item.subMesh);
        }
        ++_device.stats.drawCalls;
        first = end;
    }
}

const Renderer::Instancing* Renderer::InstancingOf(const Shader& shader) {
    auto found = _instancing.find(&shader);
    if (found == _instancing.end()) {
        // Every mesh shader shares the vertex stage that knows the keyword; one that does not is never instanced.
        Instancing variant{nullptr, -1};
        try {
            variant.shader = _library.Get(shader.Name() + ":INSTANCED");
            variant.transforms = glGetUniformLocation(variant.shader->Handle(), "u_InstanceToWorld");
        } catch (const std::exception& error) {
            Log::Error("{} has no instanced variant; its copies are drawn one by one: {}", shader.Name(), error.what());
        }
        found = _instancing.emplace(&shader, std::move(variant)).first;
    }
    return found->second.transforms >= 0 ? &found->second : nullptr;
}

void Renderer::DrawInstances(const Instancing& instancing, std::span<const Visible> copies) {
    _instanceTransforms.clear();
    for (const Visible& copy : copies) _instanceTransforms.push_back(copy.item->world);
    glUniformMatrix4fv(instancing.transforms, GLsizei(copies.size()), GL_FALSE, &_instanceTransforms[0][0][0]);
    copies.front().item->mesh->Draw(copies.front().item->subMesh, int(copies.size()));
}

void Renderer::DrawCasters(std::span<const Visible> casters) {
    if (!_batch) _batch = std::make_unique<MeshBatch>();
    const auto drawBatch = [this] {
        _device.SetMatrix(Id().objectToWorld, glm::mat4(1.f));
        _device.WriteUniforms(*_shadowShader, PropertyBlock(), nullptr);
        _batch->Draw();
        ++_device.stats.drawCalls;
        ++_device.stats.shadowDrawCalls;
    };
    // Depth alone needs no order, and every caster's depth is drawn alike: the small ones all go in batches.
    std::vector<const DrawItem*> large;
    for (const auto& [item, depth, index] : casters) {
        if (!Batchable(*item)) {
            large.push_back(item);
            continue;
        }
        if (!_batch->HasRoomFor(*item->mesh)) drawBatch();
        _batch->Add(*item->mesh, item->world);
    }
    if (_batch->MeshCount() > 0) drawBatch();
    DrawLargeCasters(large);
}

void Renderer::DrawLargeCasters(std::vector<const DrawItem*>& casters) {
    // The copies of one mesh (the packs on a shelf, a hand of cards) go out together, one call for up to 32.
    std::ranges::sort(casters, {}, [](const DrawItem* item) { return std::pair(item->mesh, item->subMesh); });
    for (std::size_t first = 0; first < casters.size();) {
        const DrawItem& item = *casters[first];
        std::size_t end = first + 1;
        while (end < casters.size() && end - first < InstancesPerCall && casters[end]->mesh == item.mesh &&
               casters[end]->subMesh == item.subMesh)
            ++end;
        if (end - first == 1) {
            _device.Use(*_shadowShader);
            _device.SetMatrix(Id().objectToWorld, item.world);
            _device.WriteUniforms(*_shadowShader, PropertyBlock(), nullptr);
            item.mesh->Draw(item.subMesh);
        } else {
            _instanceTransforms.clear();
            for (std::size_t i = first; i < end; ++i) _instanceTransforms.push_back(casters[i]->world);
            _device.Use(*_instancedShadowShader);
            _device.WriteUniforms(*_instancedShadowShader, PropertyBlock(), nullptr);
            glUniformMatrix4fv(_shadowInstanceTransforms, GLsizei(_instanceTransforms.size()), GL_FALSE,
                               &_instanceTransforms[0][0][0]);
            item.mesh->Draw(item.subMesh, int(end - first));
        }
        ++_device.stats.drawCalls;
        ++_device.stats.shadowDrawCalls;
        first = end;
    }
}

bool Renderer::ShadowMapChanged(const glm::mat4& worldToLightClip, std::span<const Visible> casters) {
    // A still scene casts the same shadows frame after frame, and on the CPU a map of a million texels is worth
    // keeping. A caster's order counts too, as a change of it is a change of the scene.
    _wantedShadowContents.clear();
    for (const Visible& caster : casters)
        _wantedShadowContents.push_back(
            {caster.item->mesh->Revision(), caster.item->subMesh, worldToLightClip * caster.item->world});
    if (_wantedShadowContents == _shadowContents) return false;
    std::swap(_shadowContents, _wantedShadowContents);
    return true;
}

bool Renderer::RenderShadows(const CameraView& view, float aspect, float distance, std::span<const DrawItem> items) {
    if (_shadowSize != light.shadowResolution) {
        glDeleteFramebuffers(1, &_shadowFramebuffer);
        glDeleteTextures(1, &_shadowTexture);
        _shadowSize = light.shadowResolution;
        glGenTextures(1, &_shadowTexture);
        glBindTexture(GL_TEXTURE_2D, _shadowTexture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, _shadowSize, _shadowSize);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &_shadowFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowTexture, 0);
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        Gl::Check("creating the shadow map");
        _shadowContents.clear();
    }

    // Fit a sphere around the part of the view the shadows cover, and look at it along the light.
    CameraView near = view;
    near.farClip = std::min(view.farClip, view.nearClip + std::max(distance, 1.f));
    const glm::mat4 clipToWorld = glm::inverse(near.Projection(aspect) * view.worldToCamera);
    glm::vec3 corners[8];
    glm::vec3 centre{0.f};
    for (int i = 0; i < 8; ++i) {
        const glm::vec4 point = clipToWorld * glm::vec4(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1, 1.f);
        corners[i] = glm::vec3(point) / point.w;
        centre += corners[i] / 8.f;
    }
    float radius = 0.f;
    for (const auto& corner : corners) radius = std::max(radius, glm::distance(corner, centre));
    radius = std::ceil(radius);

    const glm::vec3 direction = glm::normalize(light.direction);
    const glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    glm::mat4 lightView = glm::lookAtLH(glm::vec3(0.f), direction, up);
    // Move the centre in whole texels, so shadow edges don't crawl as the camera moves.
    const float texel = 2.f * radius / float(_shadowSize);
    glm::vec3 lightCentre = glm::vec3(lightView * glm::vec4(centre, 1.f));
    lightCentre = glm::vec3(glm::floor(glm::vec2(lightCentre) / texel) * texel, lightCentre.z);
    const float reach = radius + 60.f;  // casters up to this far towards the light still count
    const glm::mat4 lightClip = glm::orthoLH(lightCentre.x - radius, lightCentre.x + radius, lightCentre.y - radius,
                                             lightCentre.y + radius, lightCentre.z - reach, lightCentre.z + radius);
    const glm::mat4 worldToLightClip = lightClip * lightView;
    const glm::mat4 toTexture =
        glm::translate(glm::mat4(1.f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.f), glm::vec3(0.5f));
    _device.SetMatrix(Id().worldToShadow, toTexture * worldToLightClip);

    CameraView lightCamera = view;
    lightCamera.worldToCamera = lightView;
    const auto casters = Gather(items, lightCamera, worldToLightClip, true);
    if (casters.empty()) return false;  // a UI camera, or nothing that casts: no need to clear the map
    if (!ShadowMapChanged(worldToLightClip, casters)) return true;

    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glViewport(0, 0, _shadowSize, _shadowSize);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.f);
    ++_shadowMapDraws;
    _device.Invalidate();
    _device.Use(*_shadowShader);
    _device.Apply({.cull = CullMode::None});
    _device.SetMatrix(Id().worldToClip, worldToLightClip);
    DrawCasters(casters);
    glDisable(GL_POLYGON_OFFSET_FILL);
    return true;
}

void Renderer::FinishPass(const Output& output, const glm::mat4& worldToClip, const PaintOver& paintOver) {
    const bool smoothed = _samples == 1;
    if (smoothed && paintOver && !_paintsIntoPass && CopyPassDepth(output)) {
        // Smoothing would blur what is painted over the pass, such as a card's words, so that goes straight onto the
        // screen after it, over the pass's depth. It is held to the viewport, and fitted to it.
        Copy(*_pass, output, *_smoothingShader, BlendMode::Premultiplied);
        const glm::vec2 screen = _screenSize;
        const glm::vec4 viewport = output.viewport;
        glm::mat4 fit(1.f);
        fit[0][0] = viewport.z / screen.x;
        fit[1][1] = viewport.w / screen.y;
        fit[3][0] = (2.f * viewport.x + viewport.z) / screen.x - 1.f;
        fit[3][1] = (2.f * viewport.y + viewport.w) / screen.y - 1.f;
        glEnable(GL_SCISSOR_TEST);
        glScissor(output.viewport.x, output.viewport.y, output.viewport.z, output.viewport.w);
        paintOver(nullptr, fit * worldToClip);
        glDisable(GL_SCISSOR_TEST);
        _device.Invalidate();
        return;
    }
    if (paintOver) {
        // A multisampled pass, or one whose depth the screen cannot take, is painted over in place before it is
        // resolved, a multisampled one at all its samples.
        paintOver(_pass.get(), worldToClip);
        _device.Invalidate();
        _passContents.kept = false;  // it holds more than the scene now
    }
    _pass->Resolve();
    Copy(*_pass, output, smoothed ? *_smoothingShader : *_stretchShader, BlendMode::Premultiplied);
}

bool Renderer::CopyPassDepth(const Output& output) {
    const glm::ivec2 size = _pass->Size();
    const glm::ivec4 to = output.viewport;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _pass->ReadFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, output.framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, to.x, to.y, to.x + to.z, to.y + to.w, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        // The screen's depth is not of the pass's kind: what is painted over is painted into the pass from now on.
        Log::Warning(
            "The screen cannot take the 3D pass's depth (OpenGL error 0x{:04X}); world canvases are painted "
            "into the pass",
            error);
        _paintsIntoPass = true;
        return false;
    }
    return true;
}

void Renderer::Copy(const RenderTarget& source, const Output& output, const Shader& shader, BlendMode blend) {
    glBindFramebuffer(GL_FRAMEBUFFER, output.framebuffer);
    glViewport(output.viewport.x, output.viewport.y, output.viewport.z, output.viewport.w);
    _device.Use(shader);
    _device.Apply({.blend = blend, .cull = CullMode::None, .depthWrite = false, .depthTest = false});
    PropertyBlock properties;
    properties.SetTexture(Id().source, source.ColorTexture());
    _device.WriteUniforms(shader, properties, nullptr);
    // The smoothing tells the edges of shapes, where the depth bends, from the lines drawn inside a picture.
    if (const Shader::Uniform* depth = shader.Find(Id().sourceDepth); depth && depth->unit >= 0) {
        glActiveTexture(GL_TEXTURE0 + depth->unit);
        glBindTexture(GL_TEXTURE_2D, source.DepthTexture());
    }
    glBindVertexArray(_emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_device.stats.drawCalls;
    ++_device.stats.passDrawCalls;
}
