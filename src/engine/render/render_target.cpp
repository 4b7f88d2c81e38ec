/*
 * Owns the framebuffers and attachments of an offscreen picture. Create always makes a framebuffer
 * around the colour texture; with more than one sample it adds a second one made of renderbuffers,
 * which draws go to and Resolve copies from. Names left at 0 mark the parts a target does not
 * have, and Resize relies on Destroy restoring those zeros before Create runs again.
 */
#include "engine/render/render_target.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/render/gl.h"

namespace {

// Tests whichever framebuffer is bound, so it must run before another is bound.
void CheckComplete(std::string_view what) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("The {} framebuffer is incomplete", what));
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size, const Options& options) : _size(size), _options(options) { Create(); }

RenderTarget::~RenderTarget() { Destroy(); }

void RenderTarget::Resize(glm::ivec2 size) {
    if (size == _size) return;
    // The colour texture is replaced, not resized: whoever holds the old pointer keeps the old
    // picture and must fetch ColorTexture again.
    Destroy();
    _size = size;
    Create();
}

void RenderTarget::Create() {
    _color = std::make_shared<Texture>(_size, TextureFormat::RGBA8, _options.texture);
    const bool multisampled = _options.samples > 1;

    glGenFramebuffers(1, &_resolved);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color->Handle(), 0);
    // This depth buffer is attached further down, to the multisampled framebuffer; the resolved
    // one then has no depth of its own.
    if (_options.depth && multisampled) {
        glGenRenderbuffers(1, &_depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, _depthBuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _options.samples, GL_DEPTH24_STENCIL8, _size.x, _size.y);
    } else if (_options.depth) {
        glGenTextures(1, &_depthTexture);
        glBindTexture(GL_TEXTURE_2D, _depthTexture);
        // This storage cannot be resized once made, so a new size needs a new texture.
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH24_STENCIL8, _size.x, _size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, _depthTexture, 0);
    }
    CheckComplete("render target's");

    if (multisampled) {
        glGenFramebuffers(1, &_multisampled);
        glBindFramebuffer(GL_FRAMEBUFFER, _multisampled);
        glGenRenderbuffers(1, &_colorBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, _colorBuffer);
        // Colour and depth must have the same sample count, or the framebuffer is incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _options.samples, GL_RGBA8, _size.x, _size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colorBuffer);
        if (_options.depth)
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthBuffer);
        CheckComplete("multisampled render target's");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Gl::Check(fmt::format("creating a {}x{} render target", _size.x, _size.y));
}

void RenderTarget::Destroy() {
    // GL ignores the name 0 in these calls, so parts that were never made need no test.
    glDeleteFramebuffers(1, &_resolved);
    glDeleteFramebuffers(1, &_multisampled);
    glDeleteRenderbuffers(1, &_colorBuffer);
    glDeleteRenderbuffers(1, &_depthBuffer);
    glDeleteTextures(1, &_depthTexture);
    _resolved = _multisampled = _colorBuffer = _depthBuffer = _depthTexture = 0;
    _color.reset();
}

void RenderTarget::Resolve() const {
    if (!_multisampled) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _multisampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved);
    // Resolving samples needs source and destination rectangles of equal size, so scaling has to
    // be a separate step. The mask names colour alone; depth stays behind in the multisampled
    // buffer.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}
