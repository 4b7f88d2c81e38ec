/*
 * Connects a particle system to an object's lifetime, the frame update and the renderer. Play,
 * Stop and their kin change the system and mark an update as due; LateUpdate then advances it.
 * Enabled emitters are listed in the static _active, which PrepareDrawing walks to rebuild each
 * mesh, so an emitter must leave that list before it dies.
 */
#include "engine/particles/particle_component.h"

#include "engine/particles/particle_drawing.h"
#include "engine/render/scene_components.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

ParticleEmitter::ParticleEmitter(ParticleSettings settings, std::uint64_t seed) {
    MakeSystem(std::move(settings), seed);
}

ParticleEmitter::~ParticleEmitter() { std::erase(_active, this); }

void ParticleEmitter::MakeSystem(ParticleSettings settings, std::uint64_t seed) {
    _system = std::make_unique<ParticleSystem>(std::move(settings), seed);
    // Each new system needs the callback again. Subscribers hold on to the component's event, so
    // they survive a change of settings.
    _system->SetOnStopped([this] { OnStopped.Raise(); });
}

void ParticleEmitter::SetSettings(ParticleSettings settings, std::uint64_t seed) {
    MakeSystem(std::move(settings), seed);
    // OnEnable does not run again for an emitter already enabled, so playOnAwake is honoured here.
    if (IsActiveAndEnabled() && _system->Settings().playOnAwake) Play();
}

void ParticleEmitter::Awake() {
    auto& renderer = GetObject().Add<MeshRenderer>();
    renderer.castsShadows = false;
    renderer.receivesShadows = false;
    _renderer = renderer;
}

void ParticleEmitter::OnEnable() {
    _active.push_back(this);
    if (_system->Settings().playOnAwake) Play();
}

void ParticleEmitter::OnDisable() {
    std::erase(_active, this);
    // Takes the last quads off the screen. The system keeps its particles and resumes from them
    // when enabled again.
    if (_renderer) _renderer->mesh = nullptr;
}

void ParticleEmitter::Play() {
    _system->Play();
    _updateDue = true;
}

void ParticleEmitter::Stop() {
    _system->Stop();
    _updateDue = true;
}

void ParticleEmitter::StopAndClear() {
    _system->StopAndClear();
    _updateDue = true;
}

void ParticleEmitter::Restart() {
    _system->Restart();
    _updateDue = true;
}

void ParticleEmitter::PlayDetached(glm::vec3 position, Object* parent) {
    Object& effect = GetObject();
    effect.SetParent(parent);
    effect.transform.SetPosition(position);
    effect.SetActive(true);
    OnStopped.Add(this, [this] { Destroy(GetObject()); });
    // Restart rather than Play, since activation may already have begun the effect through
    // playOnAwake.
    Restart();
}

void ParticleEmitter::Clear() { _system->Clear(); }

void ParticleEmitter::LateUpdate() {
    // After StopAndClear nothing plays or lives, yet one more update must run to raise OnStopped;
    // the flag lets it through.
    if (!_updateDue && !_system->IsPlaying() && !_system->IsAlive()) return;
    // Cleared before the update, so a listener that calls Play from OnStopped sets it anew for the
    // next frame.
    _updateDue = false;
    _system->Update(Time::DeltaTime(), GetTransform().LocalToWorld());
}

void ParticleEmitter::PrepareDrawing(ShaderLibrary& shaders) {
    const Camera* camera = Camera::Main();
    for (ParticleEmitter* emitter : _active) {
        if (!camera) {
            // Without a camera there is nothing to face, and old quads would otherwise stay on
            // show.
            if (emitter->_renderer) emitter->_renderer->mesh = nullptr;
            continue;
        }
        const Transform& view = camera->GetTransform();
        emitter->Refresh(shaders, view.Right(), view.Up());
    }
}

void ParticleEmitter::Refresh(ShaderLibrary& shaders, glm::vec3 right, glm::vec3 up) {
    MeshRenderer* renderer = _renderer.Get();
    if (!renderer) return;
    const glm::mat4 toWorld = GetTransform().LocalToWorld();
    // A flattened object has no inside to draw in; nor has an effect with nothing alive.
    if (_system->ParticleCount() == 0 || std::abs(glm::determinant(toWorld)) < 1e-12f) {
        renderer->mesh = nullptr;
        return;
    }
    // Particles are in world space, but the renderer applies the object's transform to the mesh;
    // the inverse cancels it.
    ParticleDrawing::BuildQuads(_system->Instances(), right, up, glm::inverse(toWorld), _quads);
    if (_mesh)
        _mesh->Update(_quads);
    else
        _mesh = std::make_shared<Mesh>(_quads, MeshUsage::Dynamic);
    renderer->mesh = _mesh;
    // Assigned on each refresh because SetSettings can change the blend and the texture field is
    // open to callers.
    renderer->material = ParticleDrawing::MaterialFor(_system->Blend(), shaders);
    renderer->properties.SetTexture("_BaseMap", texture ? texture : ParticleArt::SoftDot());
}
