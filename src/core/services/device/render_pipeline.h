#pragma once

/// The global render quality that dynamic resolution trades for frame time: the 3D pass's render scale and the
/// shadow distance (0 draws no shadows). The app installs one at start-up (`SetCurrent`); without it, dynamic
/// resolution stays off.
class RenderPipeline {
public:
    virtual ~RenderPipeline() = default;

    virtual float RenderScale() const = 0;
    virtual void SetRenderScale(float scale) = 0;
    virtual float ShadowDistance() const = 0;
    virtual void SetShadowDistance(float distance) = 0;

    static RenderPipeline* Current() { return _current; }
    static void SetCurrent(RenderPipeline* pipeline) { _current = pipeline; }

private:
    static inline RenderPipeline* _current = nullptr;
};

/// The pipeline of a scene: the render scale of every camera that is on and draws to the screen, and the shadows of
/// the directional light.
/// It keeps the values it was last given, so a camera or light that comes later is brought into line on the next
/// change.
class SceneRenderPipeline final : public RenderPipeline {
public:
    float RenderScale() const override { return _renderScale; }
    void SetRenderScale(float scale) override;
    float ShadowDistance() const override;
    void SetShadowDistance(float distance) override;

private:
    float _renderScale = 1;
    float _shadowDistance = -1;  // not yet set: read from the light
};
