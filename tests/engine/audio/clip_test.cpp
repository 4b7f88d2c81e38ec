/*
 * Builds small WAV files byte by byte, writes them to a temporary folder and checks what
 * Clip::Load makes of them. Wav assembles the chunks, FloatBytes supplies float samples, and the
 * ClipFiles fixture puts the bytes on disk, since loading starts from a path. The decoding cases
 * form a table run through one parameterised test, while length and refusals have tests of their
 * own.
 */
#include "engine/audio/clip.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "support/paths.h"

namespace Audio {
namespace {

/// A WAV file with a format chunk and the given sample bytes; `junk` puts an odd-sized chunk before the data.
std::vector<std::uint8_t> Wav(std::uint16_t format, int channels, int rate, int bits, std::vector<std::uint8_t> data,
                              bool junk = false) {
    std::vector<std::uint8_t> out;
    // Writes the lowest byte first, as WAV wants: put(22050, 4) gives the hex bytes 22 56 00 00.
    auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    auto tag = [&](const char* name) { out.insert(out.end(), name, name + 4); };
    tag("RIFF");
    // The overall size stays 0, so loading must not depend on it.
    put(0, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(format, 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
    put(static_cast<std::uint32_t>(channels * bits / 8), 2);
    put(static_cast<std::uint32_t>(bits), 2);
    if (junk) {
        tag("LIST");
        // A chunk is padded to an even length but the padding isn't counted: 3 is declared and 4
        // bytes follow. A reader that skipped just 3 would look for the data tag one byte early.
        put(3, 4);
        out.insert(out.end(), {1, 2, 3, 0});
    }
    tag("data");
    put(static_cast<std::uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::vector<std::uint8_t> FloatBytes(std::initializer_list<float> values) {
    std::vector<std::uint8_t> bytes;
    for (float value : values) {
        std::uint8_t raw[4];
        std::memcpy(raw, &value, 4);
        bytes.insert(bytes.end(), raw, raw + 4);
    }
    return bytes;
}

class ClipFiles : public testing::Test {
protected:
    std::filesystem::path Write(const std::vector<std::uint8_t>& bytes, const char* name = "sound.wav") {
        const auto path = folder.Path() / name;
        // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
        // before the path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    TempFolder folder;
};

struct Encoding {
    const char* name;
    std::vector<std::uint8_t> file;
    int channels;
    std::vector<std::int16_t> samples;
};

// GoogleTest finds this by argument lookup and prints the name instead of dumping the bytes of the
// case.
void PrintTo(const Encoding& encoding, std::ostream* out) { *out << encoding.name; }

class Encodings : public ClipFiles, public testing::WithParamInterface<Encoding> {};

TEST_P(Encodings, DecodeToSixteenBits) {
    const auto clip = Clip::Load(Write(GetParam().file));
    EXPECT_EQ(clip->Name(), "sound");
    EXPECT_EQ(clip->Channels(), GetParam().channels);
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_EQ(std::vector(clip->Samples().begin(), clip->Samples().end()), GetParam().samples);
}

INSTANTIATE_TEST_SUITE_P(
    Clip, Encodings,
    testing::Values(Encoding{"Stereo16",
                             Wav(1, 2, 22050, 16, {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x80, 0xFF, 0x7F}),
                             2,
                             {1, -1, -32768, 32767}},
                    Encoding{"Mono8", Wav(1, 1, 22050, 8, {128, 0, 255}), 1, {0, -32768, 32512}},
                    Encoding{"Mono24", Wav(1, 1, 22050, 24, {0x00, 0x34, 0x12, 0x00, 0x00, 0x80}), 1, {0x1234, -32768}},
                    Encoding{"Float", Wav(3, 1, 22050, 32, FloatBytes({0.5f, -1.f, 2.f})), 1, {16384, -32767, 32767}},
                    Encoding{"AfterAnOddChunk", Wav(1, 1, 22050, 16, {0x10, 0x00}, true), 1, {16}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClipFiles, KnowsItsLength) {
    // A stereo 16-bit frame takes 4 bytes, so these are 22050 frames, or one second. Counting
    // samples instead of frames would give two.
    const auto clip = Clip::Load(Write(Wav(1, 2, 22050, 16, std::vector<std::uint8_t>(22050 * 4))));
    EXPECT_EQ(clip->Frames(), 22050u);
    EXPECT_FLOAT_EQ(clip->Duration(), 1);
}

TEST_F(ClipFiles, RefusesWhatItCannotPlayNamingTheFile) {
    auto truncated = Wav(1, 1, 22050, 16, {1, 0, 2, 0});
    // One data byte is left of the 4 that the chunk header still declares.
    truncated.resize(truncated.size() - 3);
    const std::vector<std::vector<std::uint8_t>> bad{
        {'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0},
        truncated,
        Wav(2, 1, 22050, 4, {0, 0}),         // compressed
        Wav(1, 6, 22050, 16, {0, 0, 0, 0}),  // surround
    };
    for (const auto& bytes : bad) {
        const auto path = Write(bytes, "bad.wav");
        try {
            Clip::Load(path);
            ADD_FAILURE() << "loaded a bad file";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("bad.wav"), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(Clip::Load(folder.Path() / "missing.wav"), std::runtime_error);
}

}  // namespace
}  // namespace Audio
