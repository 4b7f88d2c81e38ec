#pragma once

#include <vector>

class PromoBoxData;

/// When a promo box unlocks: a pool's box once the player has moved past the pool, or can move on now; in the last
/// set also the last pool's box once its hit schedule is done. Reads the catalogue and the collection section and
/// changes nothing; the caller queues the box.
class PromoBoxUtil {
public:
    /// The first box that is neither among `unpackedPromoBoxes` nor queued; false and null when there is none.
    static bool UnlocksPromoBox(const std::vector<const PromoBoxData*>& unpackedPromoBoxes, PromoBoxData*& promoBox);
};
