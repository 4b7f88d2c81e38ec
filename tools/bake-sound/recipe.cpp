/*
 * Turns a recipe's JSON into a Recipe and stops with an exception at the first fault it meets. A
 * Reader wraps one JSON object: it notes the keys it is asked for, overwrites a value only if its
 * key is present, so that the structs' defaults stand otherwise, and rejects leftover keys when it
 * is destroyed. The Read functions each fill one struct and hand nested objects to new Readers,
 * whose dotted path, such as layers[0].filter, tells the user where the fault lies.
 */
#include "recipe.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace Bake {
namespace {

using Json = nlohmann::json;

/// Reads one JSON object, field by field, and refuses keys it was not asked about.
class Reader {
public:
    // The JSON is held by reference and not copied, so the parsed document has to outlive the
    // Reader.
    Reader(const Json& json, std::string where) : _json(json), _where(std::move(where)) {
        if (!json.is_object()) Fail("", "an object");
    }

    // Unknown keys can be told only once all fields have been asked for, hence the check on
    // destruction. Destructors are noexcept by default, so without noexcept(false) the exception
    // would end the program. The same would happen if it left the destructor while another
    // exception was unwinding, so in that case the check is skipped.
    ~Reader() noexcept(false) {
        if (std::uncaught_exceptions()) return;
        for (const auto& [key, value] : _json.items())
            if (std::ranges::find(_read, key) == _read.end()) Fail(key, "no such field");
    }

    void Number(const char* key, float& value, float low, float high) {
        const Json* found = Find(key);
        if (!found) return;
        if (!found->is_number() || found->get<float>() < low || found->get<float>() > high)
            Fail(key, fmt::format("a number from {} to {}", low, high));
        value = found->get<float>();
    }

    // Looks for the key before emplacing, so an absent field leaves the optional empty, which the
    // synth reads as no filter sweep or no loop. The plain overload then checks the range, both
    // bounds included.
    void Number(const char* key, std::optional<float>& value, float low, float high) {
        if (!_json.contains(key)) return Skip(key);
        value.emplace();
        Number(key, *value, low, high);
    }

    // Presence alone turns the feature on: "echo": {} gives an Echo with its default values. The
    // temporary Reader dies at the end of the statement that calls `read`, which is when unknown
    // keys inside the nested object are reported.
    template <class T>
    void Optional(const char* key, std::optional<T>& value, auto&& read) {
        const Json* found = Find(key);
        if (!found) return;
        value.emplace();
        read(Reader(*found, Path(key)), *value);
    }

    template <class T>
    void Object(const char* key, T& value, auto&& read) {
        if (const Json* found = Find(key)) read(Reader(*found, Path(key)), value);
    }

    // Names have to match exactly. A value that is not text, or matches none, falls out of the
    // loop with the full list of names ready for the message.
    template <class E>
    void Choice(const char* key, E& value, std::initializer_list<std::pair<const char*, E>> choices) {
        const Json* found = Find(key);
        if (!found) return;
        std::string names;
        for (const auto& [name, choice] : choices) {
            if (found->is_string() && found->get<std::string>() == name) {
                value = choice;
                return;
            }
            names += names.empty() ? name : fmt::format(", {}", name);
        }
        Fail(key, "one of " + names);
    }

    // Returns null for a missing key and leaves the caller to decide: a layer may go without
    // notes, but a recipe may not go without layers.
    const Json* Array(const char* key) {
        const Json* found = Find(key);
        if (found && !found->is_array()) Fail(key, "a list");
        return found;
    }

    std::string Path(std::string_view key) const {
        return _where.empty() ? std::string(key) : _where + "." + std::string(key);
    }

    // An empty key stands for the whole value this Reader wraps. If the key is missing, the
    // message shows the enclosing object instead, and the text found is cut to 60 characters to
    // keep the message short.
    [[noreturn]] void Fail(std::string_view key, std::string_view wanted) const {
        const std::string field = key.empty() ? _where : Path(key);
        const auto found = _json.contains(key) ? _json.at(key).dump() : _json.dump();
        throw std::runtime_error(
            fmt::format("{}: found {}, wanted {}", field.empty() ? "recipe" : field, found.substr(0, 60), wanted));
    }

private:
    void Skip(const char* key) { _read.emplace_back(key); }

    const Json* Find(const char* key) {
        _read.emplace_back(key);
        const auto found = _json.find(key);
        return found == _json.end() ? nullptr : &*found;
    }

    const Json& _json;
    std::string _where;
    std::vector<std::string> _read;
};

// EnvelopeLevel divides by the release, so its lower limit has to stay above zero; the decay may
// be 0 because that stage is then passed over.
void ReadEnvelope(Reader&& in, Envelope& envelope) {
    in.Number("attack", envelope.attack, 0.001f, 10);
    in.Number("decay", envelope.decay, 0, 10);
    in.Number("sustain", envelope.sustain, 0, 1);
    in.Number("release", envelope.release, 0.001f, 10);
}

// The limits on both cutoffs also serve Sweep, which divides by its start and needs a positive
// ratio, and Tune divides by the resonance.
void ReadFilter(Reader&& in, Filter& filter) {
    in.Choice(
        "type", filter.type,
        {{"lowpass", FilterType::Lowpass}, {"highpass", FilterType::Highpass}, {"bandpass", FilterType::Bandpass}});
    in.Number("cutoff", filter.cutoff, 20, 20000);
    in.Number("to", filter.to, 20, 20000);
    in.Number("resonance", filter.resonance, 0.3f, 12);
}

void ReadNotes(Reader& in, const Json* notes, Layer& layer) {
    if (!notes) return;
    for (std::size_t i = 0; i < notes->size(); ++i) {
        // "E5:1.5" is E5 for one and a half beats; "r:1" rests a beat.
        const Json& note = (*notes)[i];
        const std::string where = in.Path(fmt::format("notes[{}]", i));
        if (!note.is_string()) throw std::runtime_error(where + ": wanted text such as \"E5:1\"");
        const std::string text = note.get<std::string>();
        const auto colon = text.find(':');
        Note parsed;
        try {
            parsed.frequency = text.substr(0, colon) == "r" ? 0 : NoteFrequency(text.substr(0, colon));
            // Without a colon, `find` gives npos, so the name above is the whole text and the note
            // lasts one beat: "E5" equals "E5:1".
            parsed.beats = colon == std::string::npos ? 1 : std::stof(text.substr(colon + 1));
        } catch (const std::exception&) {
            throw std::runtime_error(
                fmt::format("{}: found \"{}\", wanted a note and beats such as \"E5:1\"", where, text));
        }
        // Written as a negated test so that NaN, which std::stof can read from text, is refused
        // along with zero and negative lengths.
        if (!(parsed.beats > 0)) throw std::runtime_error(where + ": a note lasts a positive number of beats");
        layer.notes.push_back(parsed);
    }
}

void ReadLayer(Reader&& in, Layer& layer) {
    in.Choice("wave", layer.wave,
              {{"sine", Wave::Sine},
               {"square", Wave::Square},
               {"saw", Wave::Saw},
               {"triangle", Wave::Triangle},
               {"noise", Wave::Noise}});
    in.Number("frequency", layer.frequency, 20, 20000);
    in.Number("gain", layer.gain, 0, 1);
    in.Number("start", layer.start, 0, 60);
    in.Number("length", layer.length, 0, 60);
    in.Object("envelope", layer.envelope, ReadEnvelope);
    in.Optional("glide", layer.glide, [](Reader&& glide, Glide& value) {
        glide.Number("to", value.to, 20, 20000);
        glide.Number("seconds", value.seconds, 0.001f, 60);
    });
    in.Optional("vibrato", layer.vibrato, [](Reader&& vibrato, Vibrato& value) {
        vibrato.Number("rate", value.rate, 0.1f, 30);
        vibrato.Number("depth", value.depth, 0, 2);
    });
    in.Optional("filter", layer.filter, ReadFilter);
    ReadNotes(in, in.Array("notes"), layer);
    in.Number("legato", layer.legato, 0.05f, 1);
    // Number fills floats only, so these two pass through floats and lose any fraction: a repeat
    // of 2.9 plays twice.
    float repeat = 1, seed = 1;
    in.Number("repeat", repeat, 1, 64);
    in.Number("seed", seed, 0, 1e9f);
    layer.repeat = static_cast<int>(repeat);
    layer.seed = static_cast<std::uint32_t>(seed);
}

}  // namespace

float NoteFrequency(const std::string& name) {
    static constexpr int Steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("not a note: " + name);
    // A sharp or flat may push this to 12 or -1, outside the octave, and the sum below still comes
    // out right: Cb4 gives -1 - 9 = -10, the same as B3.
    int semitone = Steps[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#')
        ++semitone, ++at;
    else if (name[at] == 'b')
        --semitone, ++at;
    std::size_t used = 0;
    const int octave = std::stoi(name.substr(at), &used);
    // std::stoi stops at the first character that is not a digit, so the count of characters used
    // is what exposes trailing text such as "A4x".
    if (at + used != name.size()) throw std::invalid_argument("not a note: " + name);
    // C5 gives 12 + 0 - 9 = 3 semitones above A4, or about 523.25 Hz.
    const int fromA4 = (octave - 4) * 12 + semitone - 9;
    return 440.f * std::pow(2.f, static_cast<float>(fromA4) / 12.f);
}

Recipe ReadRecipe(const std::string& text) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw std::runtime_error(fmt::format("not JSON: {}", error.what()));
    }
    Recipe recipe;
    {
        // The surrounding block destroys this Reader, whose destructor may throw, before the
        // recipe is returned.
        Reader in(json, "");
        float rate = static_cast<float>(recipe.sampleRate);
        in.Number("sampleRate", rate, 8000, 96000);
        recipe.sampleRate = static_cast<int>(rate);
        in.Number("peakDb", recipe.peakDb, -40, -0.1f);
        in.Number("tempo", recipe.tempo, 20, 3000);
        in.Number("loopBeats", recipe.loopBeats, 1, 256);
        in.Optional("echo", recipe.echo, [](Reader&& echo, Echo& value) {
            echo.Number("delay", value.delay, 0.01f, 2);
            echo.Number("feedback", value.feedback, 0, 0.9f);
            echo.Number("mix", value.mix, 0, 1);
        });
        const Json* layers = in.Array("layers");
        if (!layers || layers->empty()) in.Fail("layers", "a list of at least one layer");
        // The reference from emplace_back is valid only until the vector grows again, so each
        // layer is read completely before the next is added.
        for (std::size_t i = 0; i < layers->size(); ++i)
            ReadLayer(Reader((*layers)[i], fmt::format("layers[{}]", i)), recipe.layers.emplace_back());
    }
    return recipe;
}

Recipe ReadRecipe(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("can't open " + path.string());
    std::stringstream text;
    text << file.rdbuf();
    return ReadRecipe(text.str());
}

}  // namespace Bake
