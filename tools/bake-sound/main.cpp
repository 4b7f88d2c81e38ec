// bake-sound RECIPE.json OUT.wav: synthesises one of the game's sounds from its recipe.
#include <cstdio>
#include <exception>

#include <fmt/format.h>

#include "recipe.h"
#include "synth.h"
#include "wav_file.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: bake-sound RECIPE.json OUT.wav\n");
        return 2;
    }
    try {
        const Bake::Recipe recipe = Bake::ReadRecipe(std::filesystem::path(argv[1]));
        Bake::WriteWav(argv[2], Bake::Synthesise(recipe), recipe.sampleRate);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[1], error.what());
        return 1;
    }
}
