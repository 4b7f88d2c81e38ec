#pragma once

#include <vector>

#include "battle/battle_match_result.h"
#include "battle/deck_card_data.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"

class TournamentSave;

namespace Tournaments {

class TournamentData;

/// Plays the matches of the tournaments: generates the opponent of the next match, hands both decks to the battle and
/// records the result. A win counts the match, uses up one easy battle of the trophy road, raises
/// `OnTournamentCompleted` after the last match, and pays the match's reward before the way home; any other result
/// (a draw too) records nothing and offers the way home. The reward is applied in the same frame as the match is
/// counted, so the save store writes both or neither: a match is never paid twice, nor counted unpaid.
///
/// Exactly one battle-result subscription exists between `StartMatch` and the result; destruction drops it. A scene
/// singleton: a second copy destroys its own object. Main thread only.
class TournamentManager : public Component {
public:
    /// The tournament whose last match has just been won.
    static inline Event<const TournamentData&> OnTournamentCompleted;

    ~TournamentManager() override { Release(); }
    static TournamentManager* Instance() { return _instance; }

    /// The opponent of the next match, as last generated; the same until the next `GenerateOpponentDeck`.
    const std::vector<TournamentBattle::DeckCardData>& CurrentOpponentDeck() const { return _currentOpponentDeck; }
    /// A deck for the next opponent, of a power the trophy road's curve picks from the player's deck and trophies.
    void GenerateOpponentDeck();
    /// Starts the battle of match `matchIndex`; a warning, and nothing, past the tournament's last match.
    void StartMatch(TournamentData& tournament, int matchIndex);
    /// The battle's result for the match started last.
    void OnMatchResult(TournamentBattle::BattleMatchResult result);

private:
    void Awake() override;
    void OnDestroy() override { Release(); }
    void Release();
    void Subscribe(bool subscribe);
    void PayWin(TournamentData& tournament);
    static TournamentSave& Save();

    static inline TournamentManager* _instance = nullptr;
    std::vector<TournamentBattle::DeckCardData> _currentOpponentDeck;
    TournamentData* _currentTournament = nullptr;
    int _currentMatchIndex = -1;
    bool _subscribed = false;
};

}  // namespace Tournaments
