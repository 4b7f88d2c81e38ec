#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// A sound described as layers of simple voices, read from JSON. Reading checks every field and throws
/// std::runtime_error naming the field and the value found, so that a typo in a recipe stops the build.
namespace Bake {

enum class Wave { Sine, Square, Saw, Triangle, Noise };
enum class FilterType { Lowpass, Highpass, Bandpass };

struct Envelope {
    float attack = 0.005f;  ///< Seconds; never shorter than a millisecond, so no sound starts with a click.
    float decay = 0.05f;
    float sustain = 0.7f;  ///< Level held after the decay, 0 to 1.
    float release = 0.08f;
};

/// A pitch slide from the layer's frequency to `to`, over `seconds`, evenly in octaves.
struct Glide {
    float to = 440;
    float seconds = 0.1f;
};

struct Vibrato {
    float rate = 5;      ///< Hz
    float depth = 0.2f;  ///< Semitones either way.
};

struct Filter {
    FilterType type = FilterType::Lowpass;
    float cutoff = 2000;
    std::optional<float> to;  ///< A sweep of the cutoff over the layer, evenly in octaves.
    float resonance = 0.707f;
};

struct Note {
    float frequency = 0;  ///< 0 rests.
    float beats = 1;
};

struct Layer {
    Wave wave = Wave::Sine;
    float frequency = 440;
    float gain = 0.5f;
    float start = 0;      ///< Seconds after the sound begins.
    float length = 0.1f;  ///< Seconds held before the release (a whole note pattern for a melody).
    Envelope envelope;
    std::optional<Glide> glide;
    std::optional<Vibrato> vibrato;
    std::optional<Filter> filter;
    std::vector<Note> notes;  ///< A melody played with the envelope on every note; empty plays one tone.
    float legato = 0.85f;     ///< The share of a note's beats that it sounds.
    int repeat = 1;           ///< Times the notes are played.
    std::uint32_t seed = 1;   ///< For noise.
};

struct Echo {
    float delay = 0.12f;
    float feedback = 0.3f;
    float mix = 0.25f;
};

struct Recipe {
    int sampleRate = 44100;
    float peakDb = -3;               ///< The finished sound is scaled so that its loudest sample sits here.
    float tempo = 120;               ///< Beats a minute, for notes and loops.
    std::optional<float> loopBeats;  ///< A music loop of exactly this length; what rings past the end wraps round.
    std::optional<Echo> echo;
    std::vector<Layer> layers;
};

Recipe ReadRecipe(const std::string& json);
Recipe ReadRecipe(const std::filesystem::path& path);

/// "A4" is 440 Hz; sharps and flats as "C#5", "Eb3".
float NoteFrequency(const std::string& name);

}  // namespace Bake
