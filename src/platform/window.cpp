#include "platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct Window::Device {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    ~Device() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

// Leak checkers' switches, present only in checked builds.
extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));

namespace {

/// The display driver keeps some of what it allocates while opening for the life of the process, pointed to only
/// from its own code, which is unloaded by the time a leak checker looks: allocations made while this lives are
/// therefore not reported.
struct DriverAllocations {
    DriverAllocations() {
        if (__lsan_disable) __lsan_disable();
    }
    ~DriverAllocations() {
        if (__lsan_enable) __lsan_enable();
    }
};

std::vector<std::string> LoadedLibraries() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            if (library->dlpi_name && *library->dlpi_name)
                static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    return names;
}

/// Keeps what opening a window loaded, the display's GL driver among it, loaded until the process ends. The driver
/// keeps some of what it allocates in its own globals: unloaded when the video shuts down, it would leave those
/// blocks pointed to by nothing, and a leak checker would report them. The handles are kept on purpose.
void KeepLoadedSince(const std::vector<std::string>& before) {
    for (const std::string& name : LoadedLibraries())
        if (std::ranges::find(before, name) == before.end())
            dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

void StartVideo(bool offscreen) {
    // A window of our own must not fall back silently to the invisible driver when there is no display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : "");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("No display to open the game's window on");
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (!offscreen && driver == "offscreen" && !(asked && std::string_view(asked) == "offscreen")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("No display to open the game's window on: set DISPLAY or WAYLAND_DISPLAY");
    }
    static bool imagesStarted = (IMG_Init(IMG_INIT_PNG), true);
    (void)imagesStarted;
}

void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The renderer smooths the 3D passes in targets of its own; the window's frame takes one sample a pixel.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
}

std::string KeyName(SDL_Keycode code) {
    std::string name = SDL_GetKeyName(code);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

}  // namespace

Window::Window(const Options& options) : _device(std::make_unique<Device>()), _offscreen(options.offscreen) {
    const DriverAllocations driver;
    const std::vector<std::string> loaded = LoadedLibraries();
    StartVideo(options.offscreen);
    Open(options);
    KeepLoadedSince(loaded);
    int major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (major < 3) throw std::runtime_error("OpenGL ES 3.0 is not available: the driver offers an older version");
    SDL_GL_SetSwapInterval(options.vsync && !options.offscreen ? 1 : 0);
    if (!options.offscreen) SDL_ShowWindow(_device->window);
}

void Window::Open(const Options& options) {
    // Hidden until the context is settled, then shown by the caller.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    AskForContext();
    _device->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.size.x, options.size.y, flags);
    if (!_device->window) Fail("Can't open the game's window");
    _device->context = SDL_GL_CreateContext(_device->window);
    if (!_device->context) Fail("OpenGL ES 3.0 is not available");
}

Window::~Window() = default;

bool Window::DrawsInSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return std::ranges::any_of(
        std::initializer_list<std::string_view>{"llvmpipe", "softpipe", "Software", "SwiftShader"},
        [&](std::string_view name) { return renderer.find(name) != std::string_view::npos; });
}

std::vector<WindowEvent> Window::PollEvents() {
    std::vector<WindowEvent> events;
    const float height = float(DrawableSize().y);
    const glm::vec2 scale = glm::vec2(DrawableSize()) / glm::vec2(glm::max(Size(), glm::ivec2(1)));
    const auto pointer = [&](WindowEvent::Type type, int x, int y) {
        events.push_back({.type = type, .position = {float(x) * scale.x, height - float(y) * scale.y}});
    };

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: events.push_back({.type = WindowEvent::Type::Quit}); break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    pointer(WindowEvent::Type::PointerDown, event.button.x, event.button.y);
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    pointer(WindowEvent::Type::PointerUp, event.button.x, event.button.y);
                break;
            case SDL_MOUSEMOTION: pointer(WindowEvent::Type::PointerMove, event.motion.x, event.motion.y); break;
            case SDL_KEYDOWN:
                if (!event.key.repeat)
                    events.push_back({.type = WindowEvent::Type::KeyDown, .key = KeyName(event.key.keysym.sym)});
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        events.push_back({.type = WindowEvent::Type::Resized, .size = DrawableSize()});
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        events.push_back({.type = WindowEvent::Type::FocusGained});
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: events.push_back({.type = WindowEvent::Type::FocusLost}); break;
                    default: break;
                }
                break;
            default: break;
        }
    }
    return events;
}

void Window::Present() { SDL_GL_SwapWindow(_device->window); }

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_device->window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_device->window, &size.x, &size.y);
    return size;
}

PixelImage Window::ReadPixels() const {
    const auto size = DrawableSize();
    PixelImage image(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL rows run from the bottom up; an image's from the top down.
    const auto rowBytes = std::size_t(size.x) * 4;
    std::vector<std::uint8_t> row(rowBytes);
    for (int y = 0; y < size.y / 2; ++y) {
        auto* top = &image.rgba[y * rowBytes];
        auto* bottom = &image.rgba[(size.y - 1 - y) * rowBytes];
        std::memcpy(row.data(), top, rowBytes);
        std::memcpy(top, bottom, rowBytes);
        std::memcpy(bottom, row.data(), rowBytes);
    }
    return image;
}
