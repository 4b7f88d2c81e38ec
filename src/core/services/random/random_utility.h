#pragma once

#include <span>

/// An index drawn by weight: one float draw over [0, sum], then the first index whose weight exceeds what is left of
/// the draw, else the last index (-1 for an empty list, still after one draw over [0, 0]).
namespace RandomUtility {

int RandomIndexWithWeight(std::span<const int> weights);
int RandomIndexWithWeight(std::span<const float> weights);

}  // namespace RandomUtility
