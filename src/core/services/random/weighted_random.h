#pragma once

#include <vector>

#include "core/services/random/random.h"

/// A draw among keys with float weights, kept in insertion order. One draw takes r uniformly in [0, total] (the total
/// included) and returns the first key at which r minus the running weights falls below 0, else the last key: so a
/// draw of exactly the total, or any draw when every weight is 0, gives the last key whatever its weight. An empty
/// set gives T's default value without drawing. Weights are meant to be 0 or more; nothing checks them. The total is
/// summed on every draw: the lists are a few items long.
template <class T>
class WeightedRandom {
public:
    struct WeightedItem {
        T Key;
        float Weight;
    };

    void AddItem(T key, float weight) { _items.push_back({std::move(key), weight}); }

    T GetRandomItem() const {
        if (_items.empty()) return T{};
        float total = 0.f;
        for (const WeightedItem& item : _items) total += item.Weight;
        float r = Random::Range(0.f, total);
        for (const WeightedItem& item : _items) {
            r -= item.Weight;
            if (r < 0.f) return item.Key;
        }
        return _items.back().Key;
    }

    const std::vector<WeightedItem>& Items() const { return _items; }

private:
    std::vector<WeightedItem> _items;
};
