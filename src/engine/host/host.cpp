#include "engine/host/host.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source_component.h"
#include "engine/bundles/bundles.h"
#include "engine/data/resources.h"
#include "engine/input/input.h"
#include "engine/particles/particle_component.h"
#include "engine/physics/physics_system.h"
#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_components.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/tweens/tween_engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_renderer.h"
#include "platform/window.h"

// What every world sprite shares: a unit quad and a blended, unlit material; each sprite brings its own picture.
struct SpriteKit {
    std::shared_ptr<Mesh> quad = std::make_shared<Mesh>(MeshBuilder::Quad({1, 1}));
    std::shared_ptr<Material> material =
        std::make_shared<Material>(ShaderLibrary::Current().Get("standard"), RenderState::Transparent());
    std::vector<PropertyBlock> blocks;
    SpriteKit() { material->SetFloat("_Unlit", 1); }
};

namespace {

// A window wider than this (width over height) shows the game in a portrait column.
constexpr float WidestAspect = 2.f / 3.f;
// Ten seconds at 60 frames a second.
constexpr size_t LogicWindowFrames = 600;
// What a frame may spend after drawing on what was asked for ahead: on a CPU, one or two of a card's pictures, or
// one program that its driver builds.
constexpr std::chrono::microseconds PreparingBudget{2000};

int64_t ResidentBytes() {
    int64_t pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

DrawItem ItemOf(const MeshRenderer& renderer) {
    DrawItem item;
    item.world = renderer.GetTransform().LocalToWorld();
    item.mesh = renderer.mesh.get();
    item.material = renderer.material.get();
    item.properties = &renderer.properties;
    item.subMesh = renderer.subMesh;
    item.layer = renderer.GetObject().layer;
    item.castsShadows = renderer.castsShadows;
    item.receivesShadows = renderer.receivesShadows;
    return item;
}

std::vector<DrawItem> Gather(SpriteKit& sprites) {
    std::vector<DrawItem> items;
    sprites.blocks.resize(SpriteRenderer::All().size());
    for (size_t i = 0; i < SpriteRenderer::All().size(); ++i) {
        const SpriteRenderer* renderer = SpriteRenderer::All()[i];
        if (!renderer->sprite || renderer->color.a <= 0) continue;
        const Sprite& sprite = *renderer->sprite;
        const glm::vec2 size = sprite.size / renderer->pixelsPerUnit;
        const glm::vec2 offset = (glm::vec2(0.5f) - sprite.pivot) * size;
        PropertyBlock& block = sprites.blocks[i];
        block.SetTexture("_BaseMap", sprite.SharedTexture());
        block.SetColor("_BaseColor", renderer->color);
        DrawItem& item = items.emplace_back();
        item.world = glm::scale(glm::translate(renderer->GetTransform().LocalToWorld(), glm::vec3(offset, 0)),
                                glm::vec3(size, 1));
        item.mesh = sprites.quad.get();
        item.material = sprites.material.get();
        item.properties = &block;
        item.layer = renderer->GetObject().layer;
        item.castsShadows = false;
    }
    for (const MeshRenderer* renderer : MeshRenderer::All())
        if (renderer->mesh && renderer->material) items.push_back(ItemOf(*renderer));
    return items;
}

// The image with its rows from the bottom up, as textures take them.
PixelImage BottomUp(PixelImage image) {
    const size_t rowBytes = static_cast<size_t>(image.size.x) * 4;
    for (int top = 0, bottom = image.size.y - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(image.rgba.begin() + static_cast<std::ptrdiff_t>(top * rowBytes),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>((top + 1) * rowBytes),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>(bottom * rowBytes));
    return image;
}

}  // namespace

Host::Host(Clock& clock, Options options) : _options(std::move(options)) {
    if (!std::filesystem::is_directory(_options.assets))
        throw std::runtime_error("No assets folder at " + _options.assets.string());
    Resources::SetRoot(_options.assets);
    _window = std::make_unique<Window>(
        Window::Options{.title = _options.title, .size = _options.size, .offscreen = _options.offscreen});
    _shaders = std::make_unique<ShaderLibrary>(_options.assets / "shaders");
    ShaderLibrary::SetCurrent(_shaders.get());
    _renderer = std::make_unique<Renderer>(*_shaders, Gl::IsSoftwareRenderer() ? 1 : 4);
    _ui = std::make_unique<UiRenderer>(*_renderer, *_shaders);
    _audio = _options.silent ? Audio::AudioDevice::OpenSilent() : Audio::AudioDevice::Open();
    AudioSystem::SetDevice(_audio.get());
    // Pictures in bundles are unpacked and turned bottom-up on the loading thread, so the main thread only uploads
    // them. They are the card art, drawn at or above its size, so they go without mipmaps, which would cost a
    // third more memory and most of the upload time.
    // Unpacked pictures are large and short-lived: mapping each block of 256 KiB or more on its own gives its memory
    // back when it is freed, where the allocator would otherwise keep it (the preload's peak is 140 MB, not 230).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    Bundles::SetFolder(_options.assets);
    Bundles::SetDecoder(
        ".png", {.prepare = [](std::string_view bytes) -> std::any {
                     return std::make_shared<PixelImage>(BottomUp(PixelImage::Decode(bytes, "a bundled picture")));
                 },
                 .finish = [](const BundleAsset&, std::any& prepared) -> std::any {
                     const auto& image = std::any_cast<std::shared_ptr<PixelImage>&>(prepared);
                     return std::make_shared<Texture>(image->size, TextureFormat::RGBA8, image->rgba,
                                                      TextureSettings{.mipmaps = false});
                 }});
    Input::Reset();
    EventSystem::Reset();
    FitScreen();
    _world = std::make_unique<World>(clock);
    _world->OnInput.Add(this, [] {
        Input::BeginFrame();
        for (Canvas* canvas : Canvas::Layers()) canvas->FitToScreen();
        Layout::RebuildDirty();
        EventSystem::ProcessFrame();
    });
    _world->OnDraw.Add(this, [this] {
        Layout::RebuildDirty();
        if (!_drawing) return;
        const auto start = std::chrono::steady_clock::now();
        Draw();
        _drawMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    });
}

Host::~Host() {
    // Components may hold textures and sounds; they go before the device does.
    _world.reset();
    AudioSystem::SetDevice(nullptr);
    Sprite::ClearCache();
    Fonts::Reset();
    Resources::Clear();
    ShaderLibrary::SetCurrent(nullptr);
    Bundles::Reset();
}

void Host::FitScreen() {
    const glm::ivec2 size = _window->DrawableSize();
    const int width = std::min(size.x, static_cast<int>(std::round(size.y * WidestAspect)));
    _viewport = {(size.x - width) / 2, 0, width, size.y};
    Screen::SetSize({_viewport.z, _viewport.w});
}

glm::vec2 Host::WindowToScreen(glm::vec2 window) const { return window - glm::vec2(_viewport.x, _viewport.y); }

void Host::TakeEvents() {
    for (const WindowEvent& event : _window->PollEvents()) {
        switch (event.type) {
            case WindowEvent::Type::PointerDown:
                Input::QueuePointer(Input::PointerEvent::Kind::Down, WindowToScreen(event.position));
                break;
            case WindowEvent::Type::PointerMove:
                Input::QueuePointer(Input::PointerEvent::Kind::Move, WindowToScreen(event.position));
                break;
            case WindowEvent::Type::PointerUp:
                Input::QueuePointer(Input::PointerEvent::Kind::Up, WindowToScreen(event.position));
                break;
            case WindowEvent::Type::KeyDown: Input::QueueKey(event.key); break;
            case WindowEvent::Type::Resized: FitScreen(); break;
            case WindowEvent::Type::FocusGained: _world->OnFocusChanged.Raise(true); break;
            case WindowEvent::Type::FocusLost: _world->OnFocusChanged.Raise(false); break;
            case WindowEvent::Type::Quit: _closeRequested = true; break;
        }
    }
}

void Host::Frame(bool draw) {
    TakeEvents();
    _drawing = draw;
    _drawMs = 0;
    const auto start = std::chrono::steady_clock::now();
    _world->RunFrame();
    CountLogic(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    _drawing = false;
    _audio->Update(Time::UnscaledDeltaTime());
    if (draw) _window->Present();
}

void Host::Draw() {
    const glm::ivec2 window = _window->DrawableSize();
    _renderer->BeginFrame(window, Time::RealNow());
    const glm::vec4 viewport = glm::vec4(_viewport) / glm::vec4(window, window);
    if (_viewport.x > 0) {
        CameraView bars;
        bars.clearColor = glm::vec4(0, 0, 0, 1);
        _renderer->Draw(bars, {});
    }
    if (const DirectionalLight* light = DirectionalLight::Current()) {
        Light& target = _renderer->light;
        target.direction = light->GetTransform().Forward();
        target.color = light->color;
        target.intensity = light->intensity;
        target.ambient = light->ambient;
        target.shadows = light->shadows;
        target.shadowDistance = light->shadowDistance;
        target.shadowStrength = light->shadowStrength;
    }
    ParticleEmitter::PrepareDrawing(*_shaders);
    if (!_sprites) _sprites = std::make_unique<SpriteKit>();
    const std::vector<DrawItem> items = Gather(*_sprites);
    const std::vector<Camera*> cameras = Camera::InDepthOrder();
    if (cameras.empty()) {
        CameraView empty;
        empty.viewport = viewport;
        _renderer->Draw(empty, {});
    }
    // A main camera drawn last leaves its depth with the renderer, which lets the world canvases be painted over its
    // pass, so a card in front still hides the words of the card behind it.
    const Camera* main = Camera::Main();
    const bool worldCanvases =
        std::ranges::any_of(Canvas::Layers(), [](const Canvas* canvas) { return canvas->mode == Canvas::Mode::World; });
    bool worldCanvasesPainted = false;
    int worldCanvasDrawCalls = 0;
    const Renderer::PaintOver paintWorldCanvases = [&](RenderTarget* target, const glm::mat4& worldToClip) {
        const int before = _renderer->Stats().drawCalls;
        _ui->DrawWorldCanvases(target, worldToClip, true);
        worldCanvasDrawCalls = _renderer->Stats().drawCalls - before;
        worldCanvasesPainted = true;
    };
    const auto viewOf = [&](const Camera& camera) {
        CameraView view = camera.View();
        if (!view.target) view.viewport = viewport;
        return view;
    };
    if (main && std::ranges::find(cameras, main) != cameras.end()) _renderer->FitShadows(viewOf(*main), items);
    for (const Camera* camera : cameras) {
        const CameraView view = viewOf(*camera);
        const bool mainDrawnLast = camera == main && camera == cameras.back() && !view.target;
        _renderer->Draw(view, items, mainDrawnLast && worldCanvases ? paintWorldCanvases : Renderer::PaintOver{});
        if (view.target && camera->drawsWorldCanvases) {
            const glm::vec2 size = view.target->Size();
            _ui->DrawWorldCanvases(view.target, view.Projection(size.x / size.y) * view.worldToCamera, true);
            view.target->Resolve();
        }
    }
    // Otherwise world canvases are seen through the main camera, squeezed into the game's part of the window, and
    // painted over the screen, which holds no depth of the world.
    glm::mat4 worldToClip(1.f);
    if (main) {
        const CameraView view = main->View();
        glm::mat4 squeeze(1.f);
        squeeze[0][0] = float(_viewport.z) / float(window.x);
        squeeze[3][0] = (2.f * float(_viewport.x) + float(_viewport.z)) / float(window.x) - 1.f;
        worldToClip = squeeze * view.Projection(float(_viewport.z) / float(_viewport.w)) * view.worldToCamera;
    }
    const int worldDrawCalls = _renderer->Stats().drawCalls;
    if (worldCanvasesPainted)
        _ui->DrawScreen(window, _viewport.x);
    else
        _ui->Draw(window, _viewport.x, nullptr, worldToClip, false);
    _lastDrawCalls = _renderer->Stats().drawCalls;
    PrepareAhead();
    // A scene's first drawn frame makes the textures of what it shows, and the short-lived buffers of that leave the
    // heap full of holes (13 MB of them in the home shop): they go back to the system at once.
    if (std::exchange(_sceneUndrawn, false)) malloc_trim(0);  // about 1 ms
    _lastShadowDrawCalls = _renderer->Stats().shadowDrawCalls;
    _lastUiDrawCalls = _lastDrawCalls - worldDrawCalls + worldCanvasDrawCalls;
}

void Host::PrepareAhead() {
    // What was asked for ahead of its first frame is made ready a little at a time, in what is left of this one.
    const auto start = std::chrono::steady_clock::now();
    const auto left = [&] {
        return PreparingBudget -
               std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    };
    while (MeshRenderer* renderer = MeshRenderer::NextPrepared()) {
        if (!renderer->mesh || !renderer->material) continue;
        _renderer->Prepare(ItemOf(*renderer));
        if (left().count() <= 0) return;
    }
    Sprite::MakePrepared(left());
}

PixelImage Host::Capture() {
    Layout::RebuildDirty();
    Draw();
    PixelImage image = _window->ReadPixels();
    _window->Present();
    return image;
}

void Host::CountLogic(double frameMs) {
    PhysicsSystem* physics = PhysicsSystem::Existing();
    const double logicMs = frameMs - _drawMs - (physics ? physics->TakeStepMilliseconds() : 0.0);
    // A scene is built at the end of a frame and started at the beginning of the next.
    if (_world->ScenesLoaded() != std::exchange(_scenesLoaded, _world->ScenesLoaded())) {
        _loadingFrames = 2;
        _sceneUndrawn = true;
    }
    if (_loadingFrames > 0) {
        --_loadingFrames;
        _lastLogicMs.reset();
        return;
    }
    _lastLogicMs = logicMs;
    _logicMs.push_back(logicMs);
    if (_logicMs.size() > LogicWindowFrames) _logicMs.pop_front();
    _worstLogicMs = std::max(_worstLogicMs, logicMs);
}

FrameStats Host::TakeStats() {
    FrameStats stats;
    stats.frames = Time::FrameCount();
    std::vector<double> sorted(_logicMs.begin(), _logicMs.end());
    std::ranges::sort(sorted);
    if (!sorted.empty()) stats.logicMsP99 = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
    stats.logicMsMax = std::exchange(_worstLogicMs, 0.0);
    stats.drawCalls = _lastDrawCalls;
    stats.shadowDrawCalls = _lastShadowDrawCalls;
    stats.uiDrawCalls = _lastUiDrawCalls;
    stats.objects = _world->ObjectCount();
    stats.tweens = _world->Tweens().ActiveCount();
    stats.residentMB = static_cast<double>(ResidentBytes()) / (1024 * 1024);
    return stats;
}
