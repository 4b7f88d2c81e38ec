#pragma once

class Archive;
class CardData;

namespace UpgradeSystem {

/// One upgrade step of a card: the power it adds and, on the last step only, the card it evolves into.
struct UpgradeTier {
    int realPowerIncrement = 0;
    bool evolve = false;
    CardData* evolutionCard = nullptr;

    void Fields(Archive& archive);
};

}  // namespace UpgradeSystem
