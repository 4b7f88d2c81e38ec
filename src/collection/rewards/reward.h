#pragma once

#include <functional>
#include <vector>

#include "core/l10n/variable_string.h"
#include "core/services/caches/asset_reference.h"
#include "engine/data/archive.h"
#include "engine/localisation/localized_variable.h"

class CardData;
class CardPackData;
class Image;
class PromoBoxData;

/// What rewards need of the collection section's queues and of the screens that open what they grant; `app/` fills
/// it in. A missing queue or screen hook does nothing; a missing lucky-spin hook gives no candidates and no icon.
struct RewardLinks {
    enum class LuckyCardType : int32_t { Alternative, Shiny, Upgrade };

    /// The collection section's queues of granted items, and its `Unpack` of the item about to be opened.
    std::function<void(const CardPackData&)> addPack, removePack, unpackPack;
    std::function<void(const CardData&)> addSingleCard, removeSingleCard, unpackCard;
    std::function<void(const PromoBoxData&)> addPromoBox, removePromoBox, unpackPromoBox;
    /// The post-opening flow: opens the pack after the opening that is running now ends.
    std::function<void(const CardPackData&)> enqueueCardPack;
    /// The single-card opening: opens the card after the one being opened now.
    std::function<void(const CardData&)> enqueueSingleCard;
    /// The home shop: flies the shelf's promo box to where it opens.
    std::function<void(const PromoBoxData&)> movePromoBoxToUnpackPosition;
    /// The lucky spin's candidate cards and its icon for a card type.
    std::function<std::vector<CardData*>(LuckyCardType)> luckySpinCandidates;
    std::function<AssetReference(LuckyCardType)> luckySpinIcon;
};

/// One grantable item, authored inside other objects or made in code, with a two-step cycle. `Apply` grants it
/// silently (a currency at once, anything else into the collection section's queues); `Claim` makes the granted item
/// happen now (takes one queued copy out and opens it, or for a currency only flies the counter icons). Immediate use
/// is `Apply` then `Claim`; later use is `Apply`, and the claim list claims it. Rewards hold no state of their own
/// (the lucky-spin card drawn between the two steps aside): applying twice grants twice.
class Reward : public Serializable {
public:
    static inline RewardLinks links;

    virtual int Amount() const { return 1; }
    virtual VariableString DisplayName() const = 0;
    virtual bool IsAvailable() const { return true; }
    virtual AssetReference Icon() const = 0;
    virtual void Apply() = 0;
    virtual void Claim() = 0;
    /// Puts the reward's picture into the image; none empties it.
    virtual void AssignSprite(Image& image) const;

    /// The display name as a variable for formatted texts.
    LocalizedVariable DisplayNameVariable() const;

    void Fields(Archive&) override {}
};

/// Registers the reward kinds under the names their authored files give as "type".
void RegisterRewardTypes();
