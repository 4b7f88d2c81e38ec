#pragma once

#include <optional>
#include <vector>

#include "core/services/random/range.h"
#include "engine/events/event.h"
#include "engine/localisation/localized_string.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"
#include "modes/tournaments/pvp/fake_player_generator.h"

class Button;
class Canvas;
class CanvasGroup;
class Image;
class Label;
class LocalizedLabel;
class Object;

namespace PVP::UI {

/// One player's card on the versus panel: nickname, icon and deck power; each setup pops it a little.
class PlayerInfoUI : public Component {
public:
    Ref<Label> nicknameTxt;
    Ref<Label> deckPowerTxt;
    Ref<Image> iconImg;

    Object& RectTrans() const { return GetObject(); }
    void Setup(const PlayerInfo& playerInfo);
    const PlayerInfo& Shown() const { return _shown; }

private:
    PlayerInfo _shown;
    Tween _punch;
};

/// The versus panel over the pre-match screen. It pretends to look for a rival: the player's card slides up, decoys of
/// about the player's power flick past for a while, then the generated opponent is found, the versus emblem spins in
/// and the panel closes itself. Each show starts the search over with a new opponent (nickname and icon change, the
/// power follows the opponent deck). Without a nickname list no opponent can be made, and the whole pre-match screen
/// closes. The player's card follows the deck, keeping its last content while the deck is empty; a running search
/// keeps the card it started with. Disabled at rest.
class PvpUI : public Component {
public:
    /// The search starts; the panel is disabled.
    static inline Event<> OnShow;
    static inline Event<> OnHide;
    /// The search has ended on the opponent; the versus emblem is about to land.
    static inline Event<> OnOpponentFound;

    float vsShowTime = 1;
    RangeFloat fakeSearchTime{1.6f, 2.4f};
    /// The name on the player's own card.
    LocalizedString playerName{"Tournaments", "versus-you"};
    LocalizedString matchMakingLstr{"Tournaments", "versus-searching"};
    LocalizedString oppFoundLstr{"Tournaments", "versus-found"};

    Ref<Canvas> canvas;
    Ref<LocalizedLabel> mainTxt;
    Ref<Object> waitingTxt;
    Ref<PlayerInfoUI> playerInfo, opponentInfo;
    Ref<Object> vsEmblem;
    Ref<Button> cancelBtn;
    Ref<CanvasGroup> foundBanner;
    Ref<Object> yellowLine;
    Ref<CanvasGroup> opponentCard, opponentCover;
    Ref<Object> rays;

    ~PvpUI() override { Release(); }

    void ShowFromTournament();
    void ShowFromTrophy();
    /// The player's card from the current deck.
    void UpdatePlayerInfo();
    /// Ends the search, closes the pre-match screen and goes home.
    void HideAllPrematchUI();
    void DisableCanvas();

    bool Searching() const { return _searching; }
    const std::optional<PlayerInfo>& Opponent() const { return _opponentPlayerInfo; }
    const PlayerInfo& Player() const { return _playerInfo; }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { Release(); }
    void Release();
    void ShowAgainst(const std::vector<TournamentBattle::DeckCardData>& opponentDeck);
    void ResetPanel();
    Sequence RevealSequence();
    Routine CO_Animation();

    PlayerInfo _playerInfo;
    std::optional<PlayerInfo> _opponentPlayerInfo;
    int _playerDeckPower = 0;
    RoutineHandle _animation;
    bool _searching = false;
    Sequence _sequence;
};

}  // namespace PVP::UI
