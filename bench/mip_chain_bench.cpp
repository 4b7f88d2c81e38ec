#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/render/mip_chain.h"
#include "engine/render/texture.h"
#include "platform/window.h"

namespace {

/// A square RGBA picture of `side` texels with something in it to average.
std::vector<std::uint8_t> Picture(int side) {
    std::vector<std::uint8_t> pixels(std::size_t(side) * side * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = std::uint8_t(i * 2654435761u >> 24);
    return pixels;
}

/// The chain below a `range(0)`-sided picture, made on the CPU as a software driver's textures get it.
void MipChainOnCpu(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const std::vector<std::uint8_t> pixels = Picture(side);
    for (auto _ : state) benchmark::DoNotOptimize(MipChain({side, side}, 4, pixels).LevelCount());
}
BENCHMARK(MipChainOnCpu)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

/// A picture made into a texture, through an offscreen window, with mipmaps (`range(1)` = 1) or without: the cost a
/// sprite adds to building a scene. On a software renderer the chain is made on the CPU.
void TextureUpload(benchmark::State& state) {
    Window window({.size = {64, 64}, .offscreen = true});
    const int side = static_cast<int>(state.range(0));
    const std::vector<std::uint8_t> pixels = Picture(side);
    for (auto _ : state) {
        Texture texture({side, side}, TextureFormat::RGBA8, pixels, {.mipmaps = state.range(1) == 1});
        benchmark::DoNotOptimize(window.ReadPixels());  // waits for the driver's work
    }
    state.SetLabel(Window::DrawsInSoftware() ? "software renderer" : "hardware renderer");
}
BENCHMARK(TextureUpload)
    ->Args({256, 0})
    ->Args({256, 1})
    ->Args({1024, 0})
    ->Args({1024, 1})
    ->Unit(benchmark::kMillisecond);

/// The driver's own mipmap generation over a `range(0)`-sided texture, which changing one texel sets off: what each
/// mipmapped upload cost before the chain was made on the CPU.
void DriverMipmaps(benchmark::State& state) {
    Window window({.size = {64, 64}, .offscreen = true});
    const int side = static_cast<int>(state.range(0));
    Texture texture({side, side}, TextureFormat::RGBA8, Picture(side), {.mipmaps = true});
    const std::uint8_t texel[4] = {1, 2, 3, 4};
    for (auto _ : state) {
        texture.Update({0, 0}, {1, 1}, texel);
        benchmark::DoNotOptimize(window.ReadPixels());  // waits for the driver's work
    }
    state.SetLabel(Window::DrawsInSoftware() ? "software renderer" : "hardware renderer");
}
BENCHMARK(DriverMipmaps)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace
