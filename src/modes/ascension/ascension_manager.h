#pragma once

#include <memory>
#include <vector>

#include "battle/battle_match_result.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"

class CardData;
namespace Ascension {
class AscensionSave;
namespace Data {
struct AscensionCardData;
class AscensionSettings;
}  // namespace Data
}  // namespace Ascension

namespace Ascension {

/// Runs the ascension mode over its save section: unlocks it at its level on a home-shop entry, sells a run with a
/// generated deck, builds each match (the opponent deck, then the offer before it), carries out a card switch, hands
/// both decks to the battle and scores the result. All of a run lives in the section, so a restart resumes it; the
/// manager keeps only the run's card copies for the battle under way.
///
/// A match counts as played from its start: a restart during the battle goes on with the next match and scores
/// nothing for it. The result subscription exists only between `StartMatch` and the first result, and ends with the
/// manager. A scene singleton: a second copy destroys its own object. Main thread only.
class AscensionManager : public Component {
public:
    /// The points the match just finished earned (0 for a draw or a loss).
    static inline Event<int> OnBattleResult;

    AscensionManager();
    ~AscensionManager() override;
    static AscensionManager* Instance() { return _instance; }

    /// Starts a run; unless `free`, pays its price first (the buy panel checks the balance).
    void BuyNewGame(bool free);
    /// A new run deck: per rarity of the base deck, that many different cards at powers of the rarity's range,
    /// never more than `maxAbilityRepetitions` of one ability.
    std::vector<Data::AscensionCardData> GenerateNewDeck() const;
    /// The next match's opponent deck and offer, unless an offer is pending already (a resumed run keeps both).
    /// The opponent comes first: should it fail, no offer is left without an opponent.
    void BuildNextMatch();
    /// Replaces the run deck's cards that are the old pair's cards (by card, so an offer restored from the save
    /// matches) with the new pair, at the end of the deck.
    void SwitchCards(const std::vector<Data::AscensionCardData>& oldPair,
                     const std::vector<Data::AscensionCardData>& newPair);
    /// Hands the run deck (with its perks) and the opponent deck to the battle, enters it and counts the match.
    void StartMatch();

private:
    void Awake() override;
    void OnDestroy() override;
    void Release();
    void CheckUnlock();
    void OnMatchResult(TournamentBattle::BattleMatchResult result);
    void ListenForResult(bool listen);
    static AscensionSave& Save();
    static const Data::AscensionSettings& Settings();

    static inline AscensionManager* _instance = nullptr;
    /// The copies the battle under way plays with; the battle's deck entries point at them.
    std::vector<std::unique_ptr<CardData>> _matchCards;
    bool _listening = false;
};

}  // namespace Ascension
