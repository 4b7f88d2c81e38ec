#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

/// The small random generator each particle system owns (a permuted congruential generator), so that a system
/// seeded from outside repeats exactly and systems do not disturb one another's draws or the game's.
class ParticleRandom {
public:
    explicit ParticleRandom(std::uint64_t seed) {
        _state = 0u;
        Next();
        _state += seed;
        Next();
    }

    std::uint32_t Next() {
        const std::uint64_t old = _state;
        _state = old * 6364136223846793005ull + 1442695040888963407ull;
        const auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rotation = static_cast<std::uint32_t>(old >> 59u);
        return (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
    }

    /// Uniform in [0, 1).
    float Value() { return static_cast<float>(Next() >> 8) * (1.f / 16777216.f); }
    float Range(float min, float max) { return min + (max - min) * Value(); }

    glm::vec3 OnUnitSphere() {
        const float z = Range(-1.f, 1.f);
        const float angle = Value() * 2.f * std::numbers::pi_v<float>;
        const float r = std::sqrt(std::max(0.f, 1.f - z * z));
        return {r * std::cos(angle), r * std::sin(angle), z};
    }

    /// Uniform over the unit disc in x and y.
    glm::vec2 InsideUnitCircle() {
        const float angle = Value() * 2.f * std::numbers::pi_v<float>;
        const float r = std::sqrt(Value());
        return {r * std::cos(angle), r * std::sin(angle)};
    }

private:
    std::uint64_t _state;
};
