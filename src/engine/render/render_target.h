#pragma once

#include <glm/vec2.hpp>

#include <memory>

#include "engine/render/texture.h"

/// An offscreen picture to draw into: an RGBA colour texture, with a depth buffer and optional multisampling. A
/// multisampled target draws into hidden buffers and resolves into its texture when the renderer finishes with
/// it. The texture can then be drawn by any material. Needs the window's context and must go before it.
class RenderTarget {
public:
    struct Options {
        bool depth = true;
        int samples = 1;
        TextureSettings texture{.mipmaps = false};
    };

    RenderTarget(glm::ivec2 size, const Options& options);
    RenderTarget(glm::ivec2 size) : RenderTarget(size, Options{}) {}
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    glm::ivec2 Size() const { return _size; }
    int Samples() const { return _options.samples; }
    const std::shared_ptr<Texture>& ColorTexture() const { return _color; }

    /// Remakes the buffers at a new size; what was drawn is lost.
    void Resize(glm::ivec2 size);

    /// The framebuffer draws go to, for the renderer's own use: the colour texture counts as changed.
    unsigned DrawFramebuffer() const {
        _color->MarkChanged();
        return _multisampled ? _multisampled : _resolved;
    }
    /// The framebuffer that holds the resolved colour and, at one sample a pixel, the depth, to copy from; for the
    /// renderer's own use.
    unsigned ReadFramebuffer() const { return _resolved; }
    /// Copies the multisampled buffer into the texture; does nothing without multisampling.
    void Resolve() const;
    /// The GL name of the depth and stencil texture of a target with depth at one sample a pixel, which a shader can
    /// read; 0 for others. For the renderer's own use.
    unsigned DepthTexture() const { return _depthTexture; }

private:
    void Create();
    void Destroy();

    glm::ivec2 _size;
    Options _options;
    std::shared_ptr<Texture> _color;
    unsigned _resolved = 0;
    unsigned _multisampled = 0;
    unsigned _colorBuffer = 0;
    unsigned _depthBuffer = 0;   // multisampled
    unsigned _depthTexture = 0;  // at one sample a pixel
};
