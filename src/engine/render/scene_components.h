#pragma once

#include <deque>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/camera_view.h"
#include "engine/render/property_block.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Material;
class Mesh;
class RenderTarget;

/// Draws a mesh with a shared material at its object's place. Per-object values (a card's art, its colour) go in
/// `properties`, so no object ever copies a material. Listed while active and enabled; hidden objects cost nothing.
class MeshRenderer : public Component {
public:
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;
    PropertyBlock properties;
    int subMesh = -1;
    bool castsShadows = true;
    bool receivesShadows = true;

    static const std::vector<MeshRenderer*>& All() { return _all; }

    /// Asks for this renderer's first draw to be made ready ahead, while it waits hidden (Renderer::Prepare); the
    /// host makes a few ready after each frame.
    void Prepare();
    /// Takes the next renderer asked for off the queue, passing over those gone since; null when none wait.
    static MeshRenderer* NextPrepared();

protected:
    void OnEnable() override { _all.push_back(this); }
    void OnDisable() override { std::erase(_all, this); }

private:
    static inline std::vector<MeshRenderer*> _all;
    static inline std::deque<Ref<MeshRenderer>> _prepared;
};

class Sprite;

/// A sprite in the world: a quad of the sprite's size over `pixelsPerUnit`, facing -z, centred on its pivot, blended
/// over what is behind it and unlit.
class SpriteRenderer : public Component {
public:
    const Sprite* sprite = nullptr;
    glm::vec4 color{1};
    float pixelsPerUnit = 100;

    static const std::vector<SpriteRenderer*>& All() { return _all; }

protected:
    void OnEnable() override { _all.push_back(this); }
    void OnDisable() override { std::erase(_all, this); }

private:
    static inline std::vector<SpriteRenderer*> _all;
};

/// A ray in world space.
struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};
};

/// Looks along its object's forward axis. Cameras draw in `depth` order; the one with the lowest depth that is
/// tagged `main` is `Main()`, which the pointer picks through.
class Camera : public Component {
public:
    bool main = true;
    int depth = 0;
    float fieldOfView = 30;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5;
    float nearClip = 0.3f, farClip = 1000;
    std::optional<glm::vec4> clearColor = glm::vec4(0.106f, 0.063f, 0.251f, 1);
    uint32_t cullingMask = ~0u;
    RenderTarget* target = nullptr;
    /// A camera that draws to a target also paints the world canvases it sees into it (a lens, a mirror), tested
    /// against its own depth; one that draws to the screen leaves them to the main camera.
    bool drawsWorldCanvases = false;
    float renderScale = 1;

    CameraView View() const;
    /// The ray from the camera through a screen point (pixels, origin bottom left).
    Ray ScreenPointToRay(glm::vec2 screen) const;
    /// Where a world point lands on the screen, in pixels; z is its distance in front of the camera.
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;

    static Camera* Main();
    static std::vector<Camera*> InDepthOrder();

protected:
    void OnEnable() override { _all.push_back(this); }
    void OnDisable() override { std::erase(_all, this); }

private:
    float Aspect() const;
    static inline std::vector<Camera*> _all;
};

/// The scene's one directional light: its object's forward axis is the way the light travels.
class DirectionalLight : public Component {
public:
    glm::vec3 color{1.f, 0.92f, 0.78f};
    float intensity = 0.75f;
    glm::vec3 ambient{0.4f, 0.37f, 0.5f};
    bool shadows = true;
    float shadowDistance = 40;
    float shadowStrength = 0.7f;

    static DirectionalLight* Current() { return _all.empty() ? nullptr : _all.back(); }

protected:
    void OnEnable() override { _all.push_back(this); }
    void OnDisable() override { std::erase(_all, this); }

private:
    static inline std::vector<DirectionalLight*> _all;
};
