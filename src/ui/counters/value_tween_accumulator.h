#pragma once

#include <memory>
#include <vector>

/// A displayed whole number made of a base and changes in flight. Each change (a modifier) contributes its delta in
/// proportion to its progress, so a counter can roll towards a new balance as icons land. Reading `Value` folds the
/// finished changes into the base, which leaves the value read unchanged. A modifier is shared with the animation that
/// drives it, so it stays safe to update after the accumulator has let it go or been replaced.
class ValueTweenAccumulator {
public:
    class Modifier {
    public:
        explicit Modifier(int delta) : _delta(delta) {}

        /// The whole number nearest to the progress times the delta, ties to the even one.
        int Value() const;
        bool Completed() const { return _time >= 1; }
        void Update(float t) { _time = t; }

    private:
        int _delta;
        float _time = 0;
    };

    explicit ValueTweenAccumulator(int baseValue = 0) : _baseValue(baseValue) {}

    int Value();
    std::shared_ptr<Modifier> AddModifier(int amount);
    void ModifyBaseValue(int delta) { _baseValue += delta; }

private:
    int _baseValue;
    std::vector<std::shared_ptr<Modifier>> _modifiers;
};
