#include "core/services/random/random.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <random>

namespace {

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// 2^24 - 1: the 24 bits a float32 holds exactly map onto [0, 1] with both ends reachable.
constexpr float UnitSteps = 16777215.f;

}  // namespace

void Random::Seed(uint64_t seed) {
    uint64_t mix = seed;
    for (int i = 0; i < 4; i += 2) {
        const uint64_t word = SplitMix64(mix);
        _s[i] = static_cast<uint32_t>(word);
        _s[i + 1] = static_cast<uint32_t>(word >> 32);
    }
    // An all-zero state would stay zero; splitmix64 cannot give one, but keep the promise explicit.
    if ((_s[0] | _s[1] | _s[2] | _s[3]) == 0) _s[0] = 1;
    _seeded = true;
    _draws = 0;
}

void Random::SeedUnpredictably() {
    std::random_device device;
    const uint64_t high = device();
    const uint64_t low = device();
    const auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Seed(((high << 32) | low) ^ now);
}

void Random::EnsureSeeded() {
    if (!_seeded) SeedUnpredictably();
}

uint32_t Random::Next() {
    EnsureSeeded();
    const uint32_t result = std::rotl(_s[1] * 5u, 7) * 9u;
    const uint32_t t = _s[1] << 9;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = std::rotl(_s[3], 11);
    return result;
}

// Lemire's multiply-and-reject: unbiased, and one raw word per draw except in rare rejections.
uint32_t Random::Below(uint32_t bound) {
    uint64_t product = static_cast<uint64_t>(Next()) * bound;
    auto low = static_cast<uint32_t>(product);
    if (low < bound) {
        const uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = static_cast<uint64_t>(Next()) * bound;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

float Random::UnitFloat() { return static_cast<float>(Next() >> 8) / UnitSteps; }

int Random::Range(int min, int max) {
    ++_draws;
    if (min == max) {
        Next();  // every draw moves the sequence, so a degenerate range costs what any other does
        return min;
    }
    if (min < max) {
        const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
        return static_cast<int>(static_cast<int64_t>(min) + Below(span));
    }
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(min) - max);
    return static_cast<int>(static_cast<int64_t>(min) - Below(span));
}

float Random::Range(float min, float max) {
    ++_draws;
    const float t = UnitFloat();
    if (t == 1.f) return max;
    // Rounding must not carry a draw past either end: the result is held inside the range.
    const float value = min + (max - min) * t;
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

float Random::Value() {
    ++_draws;
    return UnitFloat();
}

glm::vec3 Random::InsideUnitSphere() {
    ++_draws;
    // Rejection from the cube needs no transcendental functions, so every machine gets the same point.
    for (;;) {
        const glm::vec3 point(UnitFloat() * 2.f - 1.f, UnitFloat() * 2.f - 1.f, UnitFloat() * 2.f - 1.f);
        if (point.x * point.x + point.y * point.y + point.z * point.z <= 1.f) return point;
    }
}

glm::vec2 Random::InsideUnitCircle() {
    ++_draws;
    for (;;) {
        const glm::vec2 point(UnitFloat() * 2.f - 1.f, UnitFloat() * 2.f - 1.f);
        if (point.x * point.x + point.y * point.y <= 1.f) return point;
    }
}

Random::State Random::GetState() {
    EnsureSeeded();
    return {{_s[0], _s[1], _s[2], _s[3]}};
}

void Random::SetState(const State& state) {
    for (int i = 0; i < 4; ++i) _s[i] = state.words[i];
    _seeded = true;
}
