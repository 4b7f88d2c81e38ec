#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

/// The game's one uniform random generator: every random decision (levels, cards, pack contents, deck order, the
/// opponent's moves, the wheel) draws from it, so a run started with the same seed and the same input repeats
/// exactly, and the number and order of draws an operation makes is part of what it promises.
///
/// The generator is xoshiro128** (four 32-bit words), filled from the seed by splitmix64. All arithmetic is integer
/// or float32, so results are the same on every machine. Until `Seed` is called it starts from an unpredictable
/// seed. Main thread only; nothing is locked.
///
/// Bounds, which callers rely on exactly:
/// - `Range(int min, int max)` is uniform over min .. max - 1; min when min equals max; for min > max it is uniform
///   over max + 1 .. min.
/// - `Range(float min, float max)` and `Value()` include both ends.
class Random {
public:
    /// Starts the sequence again from `seed`; the app passes `--seed N` here.
    static void Seed(uint64_t seed);
    /// Starts from a seed nobody can predict, as the game does when no seed is given.
    static void SeedUnpredictably();

    static int Range(int min, int max);
    static float Range(float min, float max);
    /// Uniform over [0, 1], both ends included.
    static float Value();
    /// Uniform over the solid unit ball (length at most 1).
    static glm::vec3 InsideUnitSphere();
    /// Uniform over the unit disc.
    static glm::vec2 InsideUnitCircle();

    /// How many draws (calls of the three operations above) were made since the last seeding.
    static uint64_t DrawCount() { return _draws; }

    /// The raw generator state, so a caller can put the sequence back where it was.
    struct State {
        uint32_t words[4];
    };
    static State GetState();
    static void SetState(const State& state);

private:
    static uint32_t Next();
    static uint32_t Below(uint32_t bound);
    static float UnitFloat();
    static void EnsureSeeded();

    static inline uint32_t _s[4] = {0, 0, 0, 0};
    static inline bool _seeded = false;
    static inline uint64_t _draws = 0;
};
