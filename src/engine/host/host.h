#pragma once

#include <deque>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/world.h"
#include "platform/window_image.h"

class Clock;
class Window;
class ShaderLibrary;
class Renderer;
class UiRenderer;
struct SpriteKit;
namespace Audio {
class AudioDevice;
}

/// What frames cost and held, for the pilot's `stats`. A frame's logic is its wall-clock time without the physics
/// steps and the drawing; frames that load a scene, and the one after, which starts it, count as loading, not play.
struct FrameStats {
    int64_t frames = 0;
    double logicMsP99 = 0;    // over the last ten seconds of play
    double logicMsMax = 0;    // the worst frame of play since the last call to TakeStats
    int drawCalls = 0;        // of the last frame drawn
    int shadowDrawCalls = 0;  // of those, the ones into the shadow map
    int uiDrawCalls = 0;      // and the ones of the screen's and the world's canvases
    size_t objects = 0;
    size_t tweens = 0;
    double residentMB = 0;  // the process's memory in use
};

/// Runs the game on a device: the window (or an offscreen surface), the world, the 3D and UI renderers and the audio
/// output, one frame at a time. Window events become input; the logic runs whether or not a frame is drawn, so a
/// headless run plays exactly as a shown one. A window wider than a portrait screen shows the game letterboxed in its
/// middle.
///
/// Creating it throws one clear line when there is no display, no OpenGL ES 3.0 or no assets folder.
class Host {
public:
    struct Options {
        std::filesystem::path assets;
        glm::ivec2 size{540, 1170};
        bool offscreen = false;
        bool silent = false;
        std::string title = "Foilbound";
    };

    Host(Clock& clock, Options options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    World& GetWorld() { return *_world; }
    Audio::AudioDevice& Audio() { return *_audio; }

    /// One frame: events, the world's frame, and with `draw` the picture shown.
    void Frame(bool draw);
    /// Draws the world as it is now and reads the picture back.
    PixelImage Capture();
    /// Whether the window was closed.
    bool CloseRequested() const { return _closeRequested; }
    /// The figures of the frames so far; starts the next worst frame afresh.
    FrameStats TakeStats();
    /// The last frame's logic in milliseconds, or nothing when that frame was loading.
    std::optional<double> LastLogicMs() const { return _lastLogicMs; }

    /// Where a point of the window (drawable pixels) falls on the game's screen.
    glm::vec2 WindowToScreen(glm::vec2 window) const;

private:
    void TakeEvents();
    void FitScreen();
    void Draw();
    /// Makes ready some of what was asked for ahead of its first frame (MeshRenderer::Prepare, Sprite::Prepare).
    void PrepareAhead();

    Options _options;
    std::unique_ptr<Window> _window;
    std::unique_ptr<ShaderLibrary> _shaders;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<UiRenderer> _ui;
    std::unique_ptr<Audio::AudioDevice> _audio;
    std::unique_ptr<SpriteKit> _sprites;
    std::unique_ptr<World> _world;
    glm::ivec4 _viewport{0};  // the game's part of the window: x, y, width, height
    bool _drawing = false;
    bool _closeRequested = false;
    void CountLogic(double frameMs);

    std::deque<double> _logicMs;
    double _worstLogicMs = 0;
    std::optional<double> _lastLogicMs;
    double _drawMs = 0;
    int _loadingFrames = 0;
    int _scenesLoaded = 0;
    int _lastDrawCalls = 0, _lastShadowDrawCalls = 0, _lastUiDrawCalls = 0;
    bool _sceneUndrawn = false;  // a scene was loaded and has not been drawn yet
};
