#pragma once

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_rarity_data.h"

/// Orders rarities by `index`; a missing rarity sorts first. Three-way: negative, 0 or positive.
struct CardRarityComparer {
    int Compare(const CardRarityData* x, const CardRarityData* y) const {
        if (x == y) return 0;
        if (!y) return 1;
        if (!x) return -1;
        return x->index < y->index ? -1 : x->index > y->index ? 1 : 0;
    }
};

/// Orders cards by their rarity's `index`; a missing card sorts first.
struct CardComparerByRarity {
    int Compare(const CardData* x, const CardData* y) const {
        if (x == y) return 0;
        if (!y) return 1;
        if (!x) return -1;
        return CardRarityComparer{}.Compare(x->rarity, y->rarity);
    }
    /// As a less-than for sorting.
    bool operator()(const CardData* x, const CardData* y) const { return Compare(x, y) < 0; }
};
