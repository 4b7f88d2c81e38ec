#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/window_event.h"
#include "platform/window_image.h"

/// The game's one window and its OpenGL ES 3.0 context: portrait, resizable and HiDPI aware, with vsync when the
/// device allows. Its frame takes one sample a pixel; the renderer smooths its 3D passes itself. An offscreen window
/// draws the very same frames into an invisible surface of the given size, for the pilot and tests, and needs no
/// display.
///
/// The context is current on the creating thread for the window's whole life; every renderer object must be
/// destroyed before the window. Creating one throws a std::runtime_error with a single-line message when there is
/// no display or no OpenGL ES 3.0; the game prints it and exits.
class Window {
public:
    struct Options {
        std::string title = "Foilbound";
        glm::ivec2 size{540, 1170};  // logical size; the drawable may be larger on a HiDPI screen
        bool offscreen = false;
        bool vsync = true;
    };

    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Everything that happened since the last call, oldest first.
    std::vector<WindowEvent> PollEvents();

    /// Shows the frame drawn into the default framebuffer (waits for vsync when it is on).
    void Present();

    /// The size in pixels that drawing covers; what the renderer's viewport and the pointer positions use.
    glm::ivec2 DrawableSize() const;
    /// The size in the desktop's logical units.
    glm::ivec2 Size() const;
    bool IsOffscreen() const { return _offscreen; }

    /// Whether the current context draws on the CPU (Mesa's llvmpipe or softpipe, and the like), where a driver's
    /// mipmap generation is slow.
    static bool DrawsInSoftware();

    /// Reads back what has been drawn into the default framebuffer since the last Present.
    PixelImage ReadPixels() const;

private:
    /// Creates the window and its context.
    void Open(const Options& options);

    struct Device;
    std::unique_ptr<Device> _device;
    bool _offscreen = false;
};
