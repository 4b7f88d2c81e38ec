#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/saves/sections/collection_save.h"

class CardData;
class CardPackData;
class CardSet;
class CardRarityData;
class GadgetData;
class PackPool;
class PlayerSave;
class PromoBoxData;
class TournamentSave;
enum class ColorCategory : int32_t;
namespace BattleGame {
class BattleTypeData;
}
namespace ExtraCards::Data {
class ExtraCardData;
}

/// The sections the collection rules read and change.
struct CollectionSections {
    CollectionSave* collection = nullptr;
    PlayerSave* player = nullptr;
    /// Holds the battle deck, where an evolved card replaces its earlier stage.
    TournamentSave* tournaments = nullptr;
};

/// What the collection asks of features built above it; each is installed at start-up. Until it is, a rule that
/// needs it behaves as if the answer were no.
struct CollectionHooks {
    /// Whether the owned hits open the next pack pool, and which (the unlock rules).
    static inline std::function<bool(PackPool*& pool)> canUnlockPackPool;
    /// Whether the promo boxes opened so far unlock another, and which (the unlock rules).
    static inline std::function<bool(const std::vector<PromoBoxData*>& unpacked, PromoBoxData*& box)> unlocksPromoBox;
    /// Analytics: a binder (card set) was unlocked.
    static inline std::function<void(int setIndex)> binderUnlocked;
    /// The battle deck's change notice, after an evolved card replaced its earlier stage there.
    static inline std::function<void()> deckChanged;
};

/// The rules of the collection section: owning cards and gadgets, the pack progression and its hit timeline, the pack
/// being opened, the queues, the new-card list and the four migrations. It holds no state of its own: everything lives
/// in the sections, so rule objects are cheap and made where needed (`Current`). Every mutator marks the sections it
/// changes dirty unless its comment says otherwise. Main thread only.
class CollectionRules {
public:
    using Collection = std::set<const CardData*>;

    /// Raised by `RemovePackCards` with the pack, in the frame its cards entered the collection, so what must be
    /// saved with the commit (a promo box's progress) is written in the same frame.
    static inline Event<CardPackData&> OnPackCommitted;

    explicit CollectionRules(CollectionSections sections);

    /// The rules over the save store's sections, or over those given to `Use`.
    static CollectionRules Current();
    static CollectionSections CurrentSections();
    /// Points `Current` at other sections (a tool or a test), or back at the save store with none.
    static void Use(std::optional<CollectionSections> sections);

    CollectionSave& Save() const { return *_save; }
    PlayerSave& Player() const { return *_player; }

    int CurrentSetIndex() const { return _save->currentSetIndex; }
    int CurrentPackPoolIndex() const { return _save->currentPackPoolIndex; }
    int NumberOfUnlockedSets() const { return _save->currentSetIndex + 1; }
    bool HasNewCards() const { return !_save->newCards.empty(); }
    const std::vector<int32_t>& HitPacks() const { return _save->hitPacks; }
    int HitTimelineCounter() const { return _save->hitTimelineCounter; }
    int RvSuperPacksCounter() const { return _save->rvSuperPacksCounter; }
    CardPackData* CurrentPack() const;
    const std::string& PromoBoxPhase() const { return _save->promoBoxSave.currentPhase; }
    /// The current set's current pool; null when the catalogue has no such pool.
    PackPool* CurrentPackPool() const;

    bool HasCard(const CardData* card) const;
    /// Copies received after the first; -1 when not owned.
    int GetCardUpgradesAmount(const CardData* card) const;
    /// True when the card was new: it then enters the collection and the new-card list; a copy upgrades it (and a
    /// copy that reaches an evolution tier owns the evolved card as new, replacing the card in the battle deck).
    bool AddCard(CardData* card);
    /// Owned without a new-card entry; a further copy upgrades it.
    void AddPromoCard(CardData* card);
    void AddGadget(GadgetData* gadget);
    /// Owns and indexes the card, without the new-card list and without marking dirty.
    void AddCardToGlobalCollection(CardData* card);
    /// Lists the card as new, in `cardIndex` order; does not mark dirty.
    void AddNewCard(const std::string& guid);
    /// The new cards, by set, each set's in `cardIndex` order.
    std::vector<CardData*> GetNewCards() const;
    void RemoveNewCard(const CardData* card);

    Collection GetAllCollection() const;
    /// The set's owned cards but promo cards, in the order they were obtained.
    std::vector<CardData*> GetCollection(int setIndex) const;
    std::vector<CardData*> GetCurrentCollection() const { return GetCollection(_save->currentSetIndex); }
    std::vector<CardData*> GetPromoCardsBySetIndex(int setIndex) const;
    std::vector<CardData*> GetCurrentPromoCards() const { return GetPromoCardsBySetIndex(_save->currentSetIndex); }
    std::vector<GadgetData*> GetGadgetsBySetIndex(int setIndex) const;
    std::vector<GadgetData*> GetCurrentGadgets() const { return GetGadgetsBySetIndex(_save->currentSetIndex); }
    /// Owned cards whose rarity is none of these, in owning order.
    std::vector<CardData*> GetAllCardsExcluding(const std::vector<const CardRarityData*>& rarities) const;
    /// Owned cards but promo cards and stages whose evolution is owned too.
    std::vector<CardData*> GetAllCardsForDeckBuilding() const;
    std::map<ColorCategory, std::vector<CardData*>> CardsByColorCategory() const;
    std::map<const BattleGame::BattleTypeData*, std::vector<CardData*>> CardsByBattleType() const;
    /// Every card of the binder page owned and sleeved.
    bool IsPageCompleted(int setIndex, int pageIndex) const;
    int NumberOfCompletedPages(int setIndex) const;
    bool IsSetCompleted(int setIndex) const;
    bool HasCompletedSet(const CardSet& set) const;
    bool HasUnlockedSet(const CardSet& set) const;
    /// Owned hits of the pool (a card listed twice counts twice), then its excluded hit cards.
    std::vector<CardData*> GetOwnedHitCardsFromPool(const PackPool& pool) const;
    int CalculateHitsAmount(const PackPool& pool) const;

    /// The hit decision for this pack; advances the hit timeline for a pack of the current pool, without marking.
    bool CheckIfIsHitPack(const CardPackData& pack);
    /// Decides and stores the pack's contents (drawing the pool's hit schedule for its first pack); the cards enter
    /// the collection only through `RemovePackCards`, so a restart reopens the same pack.
    void Unpack(CardPackData* pack);
    /// The decided pack with its cards and extra cards, or null (and both lists empty) when none waits.
    CardPackData* GetCurrentPack(std::vector<CardData*>& cards,
                                 std::vector<ExtraCards::Data::ExtraCardData*>& extraCards) const;
    /// Adds the decided cards to the collection, in order, and forgets them.
    void RemovePackCards();
    /// Forgets the decided extra cards, in the frame that saves their effect, so a restart does not pay them again.
    void RemovePackExtraCards();
    /// Decides and commits a pack at once.
    void SimulateUnpack(CardPackData* pack);
    /// Sleeves every new card at once, as the album would: a page it completes pays the current pool's super pack
    /// at once, whose new cards are sleeved in turn.
    void SleeveAllNewCards();
    /// Moves to the next pool (counter 0) when the owned hits open it.
    bool CheckForUnlockedPackPools(PackPool*& pool);
    void AddNewSet();

    void AddPack(CardPackData* pack);
    void AddPacks(const std::vector<CardPackData*>& packs);
    void RemovePack(const CardPackData* pack);
    std::vector<CardPackData*> GetAllPacks() const;
    void AddSingleCard(CardData* card);
    void RemoveSingleCard(const CardData* card);
    std::vector<CardData*> GetAllSingleCards() const;
    void AddPromoBox(PromoBoxData* box);
    void RemovePromoBox(const PromoBoxData* box);
    std::vector<PromoBoxData*> GetAllPromoBoxes() const;

    /// Opens a single card: the card itself is added by the opening.
    void Unpack(CardData* card);
    CardData* GetCurrentSingleCard() const;
    /// Opens a promo box: its contents wait in the promo-box progress.
    void Unpack(PromoBoxData* box);

    void AddStarterPack(int index);
    bool HasBoughtStarterPack(int index) const;

    // Designer and debug aids.
    void AddRandomNewCard();
    void GetRandomCard();
    void GetAllCards(int setIndex);
    /// Owns everything of every set without new cards or upgrades.
    void UnlockAllCollection();

    /// After loading: clamps the position and rebuilds the per-set indexes, without marking dirty.
    void Start();

    // The migrations, in order.
    void ToRandomizedProgression();
    void ToPackPoolsProgression();
    void ToNewHitDistribution();
    void PromoboxUpdate();

private:
    void IndexCard(CardData* card);
    void IndexGadget(GadgetData* gadget);
    /// Owns and indexes the gadget unless it is owned already, without marking dirty; false when it was owned.
    bool OwnGadget(GadgetData* gadget);
    void ReplaceInDeck(const CardData* card, const CardData* evolution);

    CollectionSave* _save;
    PlayerSave* _player;
    TournamentSave* _tournaments;

    static inline std::optional<CollectionSections> _override;
};

/// Fills `CollectionSave::links` with the rules above: its start-up steps and its four migrations.
void LinkCollectionSave();
