/*
 * Adds the rounded share of each running change to a base, and moves finished changes into that
 * base on reading.
 */
#include "ui/counters/value_tween_accumulator.h"

#include <algorithm>
#include <cmath>

int ValueTweenAccumulator::Modifier::Value() const {
    return static_cast<int>(std::nearbyint(std::clamp(_time, 0.f, 1.f) * static_cast<float>(_delta)));
}

std::shared_ptr<ValueTweenAccumulator::Modifier> ValueTweenAccumulator::AddModifier(int amount) {
    return _modifiers.emplace_back(std::make_shared<Modifier>(amount));
}

int ValueTweenAccumulator::Value() {
    int value = _baseValue;
    for (const auto& modifier : _modifiers) value += modifier->Value();
    // Done after the sum, so a finished change counts once: base 100 with a finished -40 reads 60
    // now and next time.
    std::erase_if(_modifiers, [this](const std::shared_ptr<Modifier>& modifier) {
        if (!modifier->Completed()) return false;
        _baseValue += modifier->Value();
        return true;
    });
    return value;
}
