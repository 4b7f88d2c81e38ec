#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

/// Sorts `list` by `key(element)`, lowest first, keeping equal keys in their order (the standard library's stable
/// sort is deprecated on this toolchain). Negate a numeric key for highest first.
template <class T, class Key>
void StableSortBy(std::vector<T>& list, Key key) {
    std::vector<size_t> order(list.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::ranges::sort(order, [&](size_t a, size_t b) {
        const auto keyA = key(list[a]), keyB = key(list[b]);
        return keyA < keyB || (!(keyB < keyA) && a < b);
    });
    std::vector<T> sorted;
    sorted.reserve(list.size());
    for (size_t index : order) sorted.push_back(std::move(list[index]));
    list = std::move(sorted);
}
