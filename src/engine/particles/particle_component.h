#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/events/event.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class MeshRenderer;
class ShaderLibrary;
class Texture;

/// A particle effect on an object. It owns a `ParticleSystem` made from its settings and seed, and simulates it in
/// `LateUpdate` by the scaled frame time at its object's place, so particles follow whatever moved the object this
/// frame. With `playOnAwake` in its settings it plays each time it becomes active and enabled; while inactive or
/// disabled it is paused, and costs nothing once its particles are gone.
///
/// `OnStopped` is raised once, inside `LateUpdate`, when a played effect has no particles left and emits no more
/// (after `Stop`, at the end of a one-shot, or after `StopAndClear`): pooled effects return themselves on it.
///
/// Drawing: the emitter adds a `MeshRenderer` to its object and, when a frame is about to be drawn,
/// `PrepareDrawing` fills its mesh with camera-facing quads for the main camera, blended as the settings say and
/// textured with `texture` (a soft dot when none). A frame that is not drawn builds nothing.
class ParticleEmitter : public Component {
public:
    explicit ParticleEmitter(ParticleSettings settings = {}, std::uint64_t seed = 1);
    ~ParticleEmitter() override;

    Event<> OnStopped;
    std::shared_ptr<const Texture> texture;

    /// A new system: what was playing is dropped without a stopped notice.
    void SetSettings(ParticleSettings settings, std::uint64_t seed);

    void Play();
    void Stop();
    void StopAndClear();
    /// Clears and plays from the start.
    void Restart();
    /// A burst that outlives what it came from: its object moves under `parent` (a root when null) to `position`
    /// and plays from the start, and is destroyed once the burst has stopped.
    void PlayDetached(glm::vec3 position, Object* parent = nullptr);
    /// Removes the living particles; emission goes on.
    void Clear();

    bool IsPlaying() const { return _system->IsPlaying(); }
    bool IsAlive() const { return _system->IsAlive(); }
    int ParticleCount() const { return _system->ParticleCount(); }
    ParticleSystem& System() { return *_system; }
    const ParticleSystem& System() const { return *_system; }

    /// Builds the quads of every active emitter for the main camera. The host calls it once per drawn frame, before
    /// it gathers the mesh renderers; it needs the window's context.
    static void PrepareDrawing(ShaderLibrary& shaders);

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void MakeSystem(ParticleSettings settings, std::uint64_t seed);
    void Refresh(ShaderLibrary& shaders, glm::vec3 right, glm::vec3 up);

    std::unique_ptr<ParticleSystem> _system;
    bool _updateDue = false;  // a call since the last update may still owe a stopped notice
    Ref<MeshRenderer> _renderer;
    std::shared_ptr<Mesh> _mesh;
    MeshData _quads;

    static inline std::vector<ParticleEmitter*> _active;
};
