/*
 * Fills and drives the screen shown before a match. Both Show methods follow one path: activate
 * the screen, complete the player's deck, set header and reward, draw both rows, then bind the
 * play button to the mode that opened it. The player's row is also redrawn from the deck's change
 * event, while the opponent's row is set only on opening. Preview cards are built on demand and
 * reused by later openings.
 */
#include "battle/prematch/pre_match_ui.h"

#include <cmath>
#include <numeric>

#include "collection/rewards/reward.h"
#include "collection/rewards/reward_kinds.h"
#include "collection/save/collection_rules.h"
#include "core/l10n/localized_label.h"
#include "core/saves/save_load_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "minigames/physical/three_card/three_card_game_state.h"
#include "modes/tournaments/card_deck.h"
#include "modes/tournaments/deck_building_ui.h"
#include "modes/tournaments/pvp/pvp_ui.h"
#include "modes/tournaments/tournament_data.h"
#include "modes/tournaments/tournament_manager.h"
#include "modes/tournaments/tournament_preview_card.h"
#include "modes/trophy_road/trophy_road_manager.h"
#include "modes/trophy_road/trophy_road_settings.h"
#include "platform/log.h"
#include "ui/rewards/reward_icon_ui.h"
#include "ui/tab_bar/tab_bar.h"

namespace {

using TournamentBattle::DeckCardData;

Tournaments::CardDeck& Deck() { return Tournaments::PlayerDeck(); }

int PowerOf(const std::vector<DeckCardData>& deck) {
    return std::accumulate(deck.begin(), deck.end(), 0,
                           [](int sum, const DeckCardData& entry) { return sum + entry.RealPower(); });
}

/// The opponent looks a little stronger than it is, rounded up, in both modes.
int ShownPower(int power) {
    // The increment is a percentage of the real power: at 10, a power of 55 gains 5.5, rounded up
    // to 6, and shows as 61.
    const float increment = TrophyRoadSettings::Current().opponentPowerFakeIncrement;
    return power + static_cast<int>(std::ceil(increment * static_cast<float>(power) / 100.f));
}

// False only during the tutorial's RealPower phase, when both Show methods switch the versus
// panel's canvas off instead.
bool VersusPanelShown() {
    return SaveLoadManager::Instance().tournamentsSave.PrematchTutorialPhase() !=
           TournamentSave::PrematchPhase::RealPower;
}

}  // namespace

void PreMatchUI::Awake() {
    _instance = this;
    Tournaments::CardDeck::OnDeckChanged.Add(this, &PreMatchUI::RefreshPlayerDeck);
    if (modBtn) {
        modBtn->OnClick.Clear();
        modBtn->OnClick.Add(this, &PreMatchUI::ModifyButtonCallback);
    }
    if (closeBtn) {
        closeBtn->OnClick.Clear();
        closeBtn->OnClick.Add(this, &PreMatchUI::HideAndGoToHome);
    }
    GetObject().SetActive(false);
}

// Runs from OnDestroy and again from the destructor, so it must bear a second call. The instance
// is cleared only if it is still this screen, which keeps a newer one registered.
void PreMatchUI::Release() {
    Tournaments::CardDeck::OnDeckChanged.RemoveAll(this);
    if (_instance == this) _instance = nullptr;
}

Object* PreMatchUI::PlayerDeckPowerObj() const {
    return playerPowerTxt ? playerPowerTxt->GetObject().Parent() : nullptr;
}

Object* PreMatchUI::OpponentDeckPowerObj() const {
    return opponentPowerTxt ? opponentPowerTxt->GetObject().Parent() : nullptr;
}

void PreMatchUI::ShowFromTrophyRoad(bool challengeMatch) {
    Log::Info("Is Challenge Match: {}", challengeMatch);
    SetActive(true);
    // Comes before the row is drawn below. SetActive has already dealt with an empty deck; this
    // handles one that is merely short.
    CheckDeck();
    if (headerTxt) headerTxt->SetText(challengeMatch ? challengeMatchString : nextMatchString);
    // A road win pays the three-card game's prize, chosen now so that the screen shows the card the game will offer.
    if (ThreeCardGameState* game = ThreeCardGameState::Instance(); game && rewardIcon)
        if (CardData* prize = game->GetCard()) rewardIcon->Setup(SingleCardReward(prize));
    RefreshPlayerDeck();
    auto* road = TrophyRoad::TrophyRoadManager::Instance();
    // Without a manager the empty deck hides any earlier opponent previews and shows a power of 0.
    SetOpponentDeck(road ? road->NextOpponentDeck : std::vector<DeckCardData>{});
    if (pvpUI) VersusPanelShown() ? pvpUI->ShowFromTrophy() : pvpUI->DisableCanvas();
    BindPlay([this, challengeMatch] {
        // The bought challenge is used up when play is pressed, not when the screen opens, so
        // closing the screen keeps it.
        if (challengeMatch) SaveLoadManager::Instance().trophyRoadSave.SetChallengeMatchBought(false);
        SetActive(false);
        if (auto* manager = TrophyRoad::TrophyRoadManager::Instance()) manager->StartMatch();
    });
}

void PreMatchUI::ShowFromTournament(Tournaments::TournamentData& tournament, int matchIndex) {
    // Checked before anything is shown: with three matches, 0 to 2 pass, while -1 and 3 leave the
    // screen as it was.
    if (matchIndex < 0 || matchIndex >= tournament.MatchesAmount()) return;
    SetActive(true);
    CheckDeck();
    if (headerTxt) headerTxt->SetText(tournament.displayName);
    if (const Reward* reward = tournament.MatchReward(matchIndex); reward && rewardIcon) rewardIcon->Setup(*reward);
    RefreshPlayerDeck();
    auto* manager = Tournaments::TournamentManager::Instance();
    SetOpponentDeck(manager ? manager->CurrentOpponentDeck() : std::vector<DeckCardData>{});
    if (pvpUI) VersusPanelShown() ? pvpUI->ShowFromTournament() : pvpUI->DisableCanvas();
    // The handler keeps a pointer, not a copy, so the tournament must outlive this binding.
    Tournaments::TournamentData* played = &tournament;
    BindPlay([this, played, matchIndex] {
        if (auto* tournaments = Tournaments::TournamentManager::Instance())
            tournaments->StartMatch(*played, matchIndex);
        SetActive(false);
    });
}

void PreMatchUI::HideAndGoToHome() {
    if (TabBarTool::TabBar::Exists()) TabBarTool::TabBar::Instance().ShowBar();
    SetActive(false);
}

void PreMatchUI::SetActive(bool active) {
    GetObject().SetActive(active);
    if (!active) {
        OnHide.Raise();
        return;
    }
    OnShow.Raise();
    // Reached only when showing, after OnShow, so its listeners run before an empty deck is
    // filled.
    if (!Deck().Cards().empty()) return;
    if (auto* deckBuilding = Tournaments::DeckBuildingUI::Instance())
        deckBuilding->AutoDeck();
    else
        Deck().PlayerAutoDeck();
}

void PreMatchUI::CheckDeck() {
    if (Deck().Count() >= Tournaments::CardDeck::DeckCards()) return;
    // Needs at least six cards to build from; with five or fewer the short deck stays and play
    // remains disabled.
    if (CollectionRules::Current().GetAllCardsForDeckBuilding().size() > 5) Deck().PlayerAutoDeck();
}

void PreMatchUI::ModifyButtonCallback() {
    GetObject().SetActive(false);
    if (auto* deckBuilding = Tournaments::DeckBuildingUI::Instance()) deckBuilding->Open();
}

void PreMatchUI::RefreshPlayerDeck() { SetPlayerDeck(Deck().Cards()); }

void PreMatchUI::SetPlayerDeck(const std::vector<DeckCardData>& deck) {
    const int slots = Tournaments::CardDeck::DeckCards();
    for (int i = 0; i < slots && playerDeckPreviewsContainer; ++i) {
        // The loop runs over slots, not cards: a deck of four in six slots gets two empty entries,
        // drawn as unfilled.
        const DeckCardData entry = i < static_cast<int>(deck.size()) ? deck[static_cast<size_t>(i)] : DeckCardData{};
        const bool filled = entry.cardData != nullptr;
        PreviewAt(_playerDeckPreviews, *playerDeckPreviewsContainer, static_cast<size_t>(i))
            .Setup(entry, filled, true, false);
    }
    if (playerPowerTxt) playerPowerTxt->SetText(std::to_string(PowerOf(deck)));
    // Fullness comes from the player's current deck, not from the list passed in; the two agree
    // when RefreshPlayerDeck calls.
    const bool full = Deck().Count() == Tournaments::CardDeck::DeckCards();
    if (playBtn) playBtn->SetInteractable(full);
    if (fillDeckWarning) fillDeckWarning->SetActive(!full);
}

void PreMatchUI::SetOpponentDeck(const std::vector<DeckCardData>& deck) {
    for (size_t i = 0; i < deck.size() && opponentDeckPreviewsContainer; ++i)
        PreviewAt(_enemyDeckPreviews, *opponentDeckPreviewsContainer, i).Setup(deck[i], deck[i].cardData, true, false);
    // Previews outlive an opening, so after a deck of six, one of four must hide the last two.
    for (size_t i = deck.size(); i < _enemyDeckPreviews.size(); ++i)
        if (auto* preview = _enemyDeckPreviews[i].Get()) preview->SetActive(false);
    if (opponentPowerTxt) opponentPowerTxt->SetText(std::to_string(ShownPower(PowerOf(deck))));
}

void PreMatchUI::BindPlay(std::function<void()> play) {
    if (!playBtn) return;
    // The button outlives each opening; without this, one press would also start the match bound
    // before.
    playBtn->OnClick.Clear();
    if (play) playBtn->OnClick.Add(this, std::move(play));
}

// Grows the row until the index exists, then returns the kept card. cardPrefab must be set before
// the first call, since calling an empty std::function throws.
Tournaments::TournamentPreviewCard& PreMatchUI::PreviewAt(
    std::vector<Ref<Tournaments::TournamentPreviewCard>>& previews, Object& container, size_t index) {
    while (previews.size() <= index) previews.emplace_back(&cardPrefab(container));
    return *previews[index];
}
