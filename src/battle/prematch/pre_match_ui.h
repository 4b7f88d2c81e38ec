#pragma once

#include <functional>
#include <vector>

#include "battle/deck_card_data.h"
#include "engine/events/event.h"
#include "engine/localisation/localized_string.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Button;
class Label;
class LocalizedLabel;
class Object;
namespace PVP::UI {
class PvpUI;
}
namespace Tournaments {
class TournamentData;
class TournamentPreviewCard;
}  // namespace Tournaments
namespace TrophyRoad::UI {
class RewardIconUI;
}

/// The screen before a trophy-road or tournament match: the opponent's deck over the player's, each with its power,
/// the match's name and reward, the play button, a button into deck building, a close button, a warning while the
/// deck is short, and the versus panel. The player's row follows every change of the deck. The play button starts
/// the match through its mode and is pressable only with a full deck. A match index outside the tournament opens
/// nothing. Created inactive; `Instance` is the last created. Main thread only.
class PreMatchUI : public Component {
public:
    static inline Event<> OnShow;
    static inline Event<> OnHide;

    /// Builds one preview card in a row.
    std::function<Tournaments::TournamentPreviewCard&(Object& container)> cardPrefab;
    Ref<Object> opponentDeckPreviewsContainer, playerDeckPreviewsContainer;
    Ref<Label> opponentPowerTxt, playerPowerTxt;
    Ref<LocalizedLabel> headerTxt;
    Ref<TrophyRoad::UI::RewardIconUI> rewardIcon;
    LocalizedString nextMatchString{"Tournaments", "prematch-next-match"};
    LocalizedString challengeMatchString{"Tournaments", "prematch-challenge-match"};
    Ref<Button> closeBtn, playBtn, modBtn;
    Ref<Object> fillDeckWarning;
    Ref<PVP::UI::PvpUI> pvpUI;

    ~PreMatchUI() override { Release(); }
    static PreMatchUI* Instance() { return _instance; }

    /// Opens the screen for the next trophy-road match.
    void ShowFromTrophyRoad(bool challengeMatch);
    /// Opens the screen for match `matchIndex` of `tournament`; nothing outside its matches.
    void ShowFromTournament(Tournaments::TournamentData& tournament, int matchIndex);
    /// Shows the tab bar again and closes the screen.
    void HideAndGoToHome();
    /// Shows or hides the screen with its events; an empty deck is built as it shows.
    void SetActive(bool active);
    void SetPlayerDeck(const std::vector<TournamentBattle::DeckCardData>& deck);
    void SetOpponentDeck(const std::vector<TournamentBattle::DeckCardData>& deck);
    /// Rebuilds a short deck when the collection can fill it.
    void CheckDeck();
    /// Hides the screen, without `OnHide`, behind the deck-building screen.
    void ModifyButtonCallback();

    Object* PlayerDeckObj() const { return playerDeckPreviewsContainer.Get(); }
    Object* OpponentDeckObj() const { return opponentDeckPreviewsContainer.Get(); }
    Object* PlayerDeckPowerObj() const;
    Object* OpponentDeckPowerObj() const;

private:
    void Awake() override;
    void OnDestroy() override { Release(); }
    void Release();
    void RefreshPlayerDeck();
    void BindPlay(std::function<void()> play);
    Tournaments::TournamentPreviewCard& PreviewAt(std::vector<Ref<Tournaments::TournamentPreviewCard>>& previews,
                                                  Object& container, size_t index);

    static inline PreMatchUI* _instance = nullptr;
    std::vector<Ref<Tournaments::TournamentPreviewCard>> _enemyDeckPreviews, _playerDeckPreviews;
};
