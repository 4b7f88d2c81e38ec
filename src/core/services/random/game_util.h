#pragma once

#include <algorithm>
#include <glm/vec3.hpp>
#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

#include "core/services/random/random.h"

/// Random picks from lists and in-place shuffles on the global generator. The number of draws each makes is fixed
/// (stated per operation), because every later draw of the game depends on it.
namespace GameUtil {

/// The element at one integer draw over 0 .. count - 1; T's default value, without a draw, when empty.
template <std::ranges::random_access_range List>
auto GetRandomElement(const List& list) -> std::ranges::range_value_t<List> {
    const auto count = std::ranges::size(list);
    if (count == 0) return {};
    return list[static_cast<size_t>(Random::Range(0, static_cast<int>(count)))];
}

/// Up to `amount` elements drawn without replacement: exactly min(amount, count) draws. A list that holds one value
/// twice can give it twice.
template <std::ranges::random_access_range List>
auto GetRandomElements(const List& list, int amount) -> std::vector<std::ranges::range_value_t<List>> {
    using Value = std::ranges::range_value_t<List>;
    std::vector<Value> pool(std::ranges::begin(list), std::ranges::end(list));
    std::vector<Value> result;
    for (int round = 0; round < amount && !pool.empty(); ++round) {
        Value picked = GetRandomElement(pool);
        pool.erase(std::ranges::find(pool, picked));
        result.push_back(std::move(picked));
    }
    return result;
}

/// Fisher-Yates from the end with `below(n)` giving 0 .. n - 1: n - 1 draws for n >= 2, none for fewer.
template <class List, class Below>
void Shuffle(List& list, Below&& below) {
    auto i = static_cast<int>(std::ranges::size(list));
    while (i > 1) {
        const int j = below(i);
        --i;
        using std::swap;
        swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
}

template <class List>
void Shuffle(List& list) {
    Shuffle(list, [](int n) { return Random::Range(0, n); });
}

/// Component-wise reciprocal; a zero component gives an infinity.
inline glm::vec3 Invert(glm::vec3 vec) { return {1.f / vec.x, 1.f / vec.y, 1.f / vec.z}; }

}  // namespace GameUtil
