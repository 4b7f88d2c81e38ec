/*
 * Sums the weights, then walks them with a single draw until what is left fits inside one.
 */
#include "core/services/random/random_utility.h"

#include "core/services/random/random.h"

namespace {

template <class Weight>
int Pick(std::span<const Weight> weights, float sum) {
    float r = Random::Range(0.f, sum);
    for (size_t index = 0; index < weights.size(); ++index) {
        const auto weight = static_cast<float>(weights[index]);
        // With weights 1, 3, 2 and a draw of 3.5, r drops to 2.5 and index 1 is returned.
        if (r < weight) return static_cast<int>(index);
        r -= weight;
    }
    // A draw equal to the sum ends here, even when the last weight is 0.
    return static_cast<int>(weights.size()) - 1;
}

}  // namespace

int RandomUtility::RandomIndexWithWeight(std::span<const int> weights) {
    int sum = 0;
    for (int weight : weights) sum += weight;
    return Pick(weights, static_cast<float>(sum));
}

int RandomUtility::RandomIndexWithWeight(std::span<const float> weights) {
    float sum = 0.f;
    for (float weight : weights) sum += weight;
    return Pick(weights, sum);
}
