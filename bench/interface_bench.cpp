#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>

#include <memory>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/texture.h"
#include "engine/render/texture_atlas.h"
#include "platform/window.h"
#include "platform/window_image.h"

namespace {

/// A list as the interface draws one: 24 rows, each a panel, an icon, a badge, a plain bar and a word of ten glyphs,
/// on a 1080x2340 canvas drawn at 540x1170 over a cleared frame. With `range(0)` the six pictures share a page of
/// the atlas, as the interface's own do; without, each is a texture of its own. `drawCalls` tells how many calls the
/// interface took; the time is a drawn frame with its read-back.
void InterfaceList(benchmark::State& state) {
    Window window({.size = {540, 1170}, .offscreen = true});
    ShaderLibrary shaders(BAKED_ASSETS "/shaders");
    Renderer renderer(shaders);
    SpriteBatch batch(renderer, shaders);
    const bool atlased = state.range(0) != 0;

    TextureAtlas atlas;
    std::vector<std::shared_ptr<Texture>> own;
    std::vector<TextureAtlas::Region> pictures;
    for (int i = 0; i < 6; ++i) {
        const PixelImage image({96 + 16 * i, 64}, {glm::u8vec3(40 * i, 200, 255 - 40 * i), 255});
        if (atlased) {
            pictures.push_back(atlas.Add(image));
        } else {
            own.push_back(Texture::FromImage(image));
            pictures.push_back({own.back().get(), glm::vec2(0), glm::vec2(1)});
        }
    }
    const std::vector<std::uint8_t> field(256 * 256, 200);
    const Texture glyphs({256, 256}, TextureFormat::R8, field, {.mipmaps = false});

    const auto picture = [&](int index, glm::vec2 min, glm::vec2 max) {
        const TextureAtlas::Region& region = pictures[std::size_t(index)];
        batch.Draw({.rect = {min, max, region.uvMin, region.uvMax}, .texture = region.page});
    };
    std::vector<GlyphDraw> word(10);
    const CameraView clear{.clearColor = glm::vec4(0.1f, 0.06f, 0.25f, 1)};
    for (auto _ : state) {
        renderer.BeginFrame(window.DrawableSize());
        renderer.Draw(clear, {});
        batch.Begin(glm::orthoLH(0.f, 1080.f, 0.f, 2340.f, -1.f, 1.f));
        for (int row = 0; row < 24; ++row) {
            const float y = 60.f + 90.f * float(row);
            picture(row % 2, {40, y}, {1040, y + 80});
            picture(2 + row % 2, {60, y + 8}, {124, y + 72});
            picture(4 + row % 2, {900, y + 16}, {1020, y + 64});
            batch.Draw({.rect = {{140, y + 10}, {600, y + 16}}, .color = {1, 0.8f, 0.2f, 1}});
            for (int i = 0; i < 10; ++i)
                word[std::size_t(i)] = {.rect = {{150.f + 36.f * float(i), y + 20},
                                                 {186.f + 36.f * float(i), y + 70},
                                                 {0.1f * float(i), 0},
                                                 {0.1f * float(i) + 0.1f, 0.2f}}};
            batch.DrawText(word, glyphs, 12);
        }
        batch.End();
        benchmark::DoNotOptimize(window.ReadPixels());
    }
    state.counters["drawCalls"] = renderer.Stats().drawCalls;
}

}  // namespace

BENCHMARK(InterfaceList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
