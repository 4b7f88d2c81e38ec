/*
 * Plays the versus panel: a pretend search that flicks through decoys, then the reveal of the
 * opponent. ShowAgainst fixes both players' data before it starts CO_Animation, which reads them
 * across many frames. The routine and the reveal sequence are kept in members so that a new show
 * or a cancel can stop them midway. A finished reveal and a cancel both close the panel through
 * DisableCanvas.
 */
#include "modes/tournaments/pvp/pvp_ui.h"

#include <numeric>

#include "battle/prematch/pre_match_ui.h"
#include "battle/state/tournament_battle_state.h"
#include "collection/catalogue/card_data.h"
#include "core/l10n/localized_label.h"
#include "core/saves/save_load_manager.h"
#include "core/services/caches/sprite_loader.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "modes/tournaments/card_deck.h"
#include "modes/tournaments/tournament_manager.h"
#include "modes/trophy_road/trophy_road_manager.h"

namespace PVP::UI {

namespace {

constexpr int Decoys = 10;
constexpr float DecoyInterval = 0.1f;
constexpr float PlayerCardY = -455;

RectLayout& Layout(Object& object) { return object.transform.Layout(); }

}  // namespace

void PlayerInfoUI::Setup(const PlayerInfo& playerInfo) {
    _shown = playerInfo;
    Transform& transform = GetObject().transform;
    // Setup runs again and again during the search and may cut off the previous punch in
    // mid-swing. Going back to scale 1 first keeps those leftovers from adding up.
    transform.SetLocalScale(glm::vec3(1));
    if (nicknameTxt) nicknameTxt->SetText(playerInfo.Nickname());
    if (iconImg) SpriteLoader::AssignPreloadedSprite(iconImg.Get(), playerInfo.Icon());
    if (deckPowerTxt) deckPowerTxt->SetText(std::to_string(playerInfo.DeckPower()));
    _punch.Kill();
    _punch = Tweens::PunchScale(transform, glm::vec3(0.05f), 0.1f, 10, 1);
    _punch.LinkTo(GetObject());
}

void PvpUI::Awake() {
    ResetPanel();
    if (canvas) canvas->SetEnabled(false);
}

void PvpUI::Start() {
    // The player's card follows deck edits from here on; the direct call after it covers the deck
    // as it already stands.
    Tournaments::CardDeck::OnDeckChanged.Add(this, &PvpUI::UpdatePlayerInfo);
    UpdatePlayerInfo();
}

// The event is static, so the handler must be removed before the panel goes, and the running
// reveal is stopped with it.
void PvpUI::Release() {
    Tournaments::CardDeck::OnDeckChanged.RemoveAll(this);
    _sequence.Kill();
}

void PvpUI::ShowFromTournament() {
    auto* tournaments = Tournaments::TournamentManager::Instance();
    // Without a manager the opponent's deck is empty, which gives a shown power of 0.
    ShowAgainst(tournaments ? tournaments->CurrentOpponentDeck() : std::vector<TournamentBattle::DeckCardData>{});
}

void PvpUI::ShowFromTrophy() {
    auto* road = TrophyRoad::TrophyRoadManager::Instance();
    ShowAgainst(road ? road->NextOpponentDeck : std::vector<TournamentBattle::DeckCardData>{});
}

void PvpUI::ShowAgainst(const std::vector<TournamentBattle::DeckCardData>& opponentDeck) {
    // Must come before the routine starts, because the decoys' powers are drawn around the
    // player's deck power computed here.
    UpdatePlayerInfo();
    _opponentPlayerInfo = FakePlayerGenerator::GenerateFakePlayer(opponentDeck);
    // No opponent could be made, so the panel and the pre-match screen are both left. This check
    // also guarantees that the routine can dereference the opponent at its end.
    if (!_opponentPlayerInfo) {
        HideAllPrematchUI();
        return;
    }
    // An earlier run is stopped first; otherwise two routines would drive the same cards.
    StopRoutine(_animation);
    _sequence.Kill();
    _animation = StartRoutine(CO_Animation());
}

void PvpUI::UpdatePlayerInfo() {
    const Tournaments::CardDeck& deck = Tournaments::PlayerDeck();
    // An empty deck leaves the last known name, icon and power in place. ChangeDeck empties the
    // deck for a moment while replacing it, and that first event is ignored here.
    if (deck.Count() == 0) return;
    const std::vector<TournamentBattle::DeckCardData> cards = deck.Cards();
    _playerDeckPower = std::accumulate(cards.begin(), cards.end(), 0,
                                       [](int sum, const auto& entry) { return sum + entry.RealPower(); });
    // The icon comes from the strongest card. The comparison is strict, so the earliest of equals
    // wins.
    const TournamentBattle::DeckCardData* strongest = nullptr;
    for (const auto& entry : cards)
        if (!strongest || entry.RealPower() > strongest->RealPower()) strongest = &entry;
    AssetReference icon =
        strongest && strongest->cardData ? strongest->cardData->cardSpriteReference : AssetReference{};
    _playerInfo = PlayerInfo{playerName.GetText(), std::move(icon), _playerDeckPower};
}

void PvpUI::HideAllPrematchUI() {
    StopRoutine(_animation);
    _sequence.Kill();
    if (PreMatchUI* preMatch = PreMatchUI::Instance()) preMatch->HideAndGoToHome();
    DisableCanvas();
}

// Listeners of OnHide run while the canvas is still enabled but the search already counts as over.
void PvpUI::DisableCanvas() {
    _searching = false;
    OnHide.Raise();
    if (canvas) canvas->SetEnabled(false);
}

// Puts back what a previous reveal changed: the cover is opaque again, the opponent's card and the
// banner are hidden, and the line, rays and emblem are scaled away. The emblem's rotation is
// zeroed too, so the next spin starts from the same angle.
void PvpUI::ResetPanel() {
    if (yellowLine) yellowLine->transform.SetLocalScale({1, 0, 1});
    if (foundBanner) foundBanner->alpha = 0;
    if (opponentCard) opponentCard->alpha = 0;
    if (opponentCover) opponentCover->alpha = 1;
    if (rays) rays->transform.SetLocalScale(glm::vec3(0));
    if (waitingTxt) waitingTxt->SetActive(true);
    if (vsEmblem) {
        vsEmblem->transform.SetLocalScale(glm::vec3(0));
        vsEmblem->transform.SetLocalEulerAngles({0, 0, 0});
    }
    if (mainTxt) mainTxt->SetText(matchMakingLstr);
    if (cancelBtn) cancelBtn->GetObject().SetActive(true);
}

Routine PvpUI::CO_Animation() {
    _searching = true;
    OnShow.Raise();
    if (canvas) canvas->SetEnabled(true);
    const std::vector<PlayerInfo> decoys = FakePlayerGenerator::GenerateFakePlayers(Decoys, _playerDeckPower);
    // Reset before the first Setup and tween, since the last run left the panel in its revealed
    // state.
    ResetPanel();
    const float duration = fakeSearchTime.RandomValue();
    float timer = 0, step = 0;
    size_t decoy = 0;
    playerInfo->Setup(_playerInfo);
    if (!decoys.empty()) opponentInfo->Setup(decoys.front());

    Object& playerCard = playerInfo->RectTrans();
    // Starts one reference height below its anchor, so the card slides up into view.
    Layout(playerCard).anchoredPosition = {0, -Canvas::ReferenceResolution.y};
    co_await Tweens::AnchorMoveY(playerCard.transform, PlayerCardY, 0.3f).Ease(Ease::OutSine).LinkTo(playerCard);
    co_await Wait::Seconds(0.5f);
    // The opponent's card has held the first decoy since Setup, but becomes visible just now.
    co_await Tweens::Fade(*opponentCard, 1, 0.5f).LinkTo(GetObject());
    // A duration of 0 skips the search and goes straight to the opponent.
    while (timer < duration) {
        // The frame that swaps adds nothing to step. At 0.04 s a frame, step reaches 0.12 after
        // three frames and the fourth swaps, so a decoy stays for 0.16 s.
        if (step > DecoyInterval) {
            step = 0;
            // The index wraps round: with 10 decoys, 9 is followed by 0, and a single decoy is
            // simply shown again.
            if (!decoys.empty()) opponentInfo->Setup(decoys[decoy = (decoy + 1) % decoys.size()]);
        } else {
            step += Time::DeltaTime();
        }
        timer += Time::DeltaTime();
        co_await Wait::NextFrame();
    }
    opponentInfo->Setup(*_opponentPlayerInfo);
    // The battle's name plate greets the rival by the name just revealed.
    if (TournamentBattle::TournamentBattleState* battle = TournamentBattle::TournamentBattleState::Instance())
        battle->SetOpponentName(_opponentPlayerInfo->Nickname());
    // The cancel button goes before the reveal, so the match can no longer be called off from it.
    if (cancelBtn) cancelBtn->GetObject().SetActive(false);
    if (waitingTxt) waitingTxt->SetActive(false);
    if (mainTxt) mainTxt->SetText(oppFoundLstr);
    OnOpponentFound.Raise();
    // Held in the member while awaited, so that Release or HideAllPrematchUI can kill it.
    _sequence = RevealSequence();
    co_await _sequence;
    DisableCanvas();
}

// Appended tweens follow one another and joined ones run beside the last appended. With a
// vsShowTime of 1 s, the cover and emblem start at 0.7 s, the emblem's punch at 1.7, the banner
// and line at 1.9, the rays at 2.7, and the whole ends at 4.7. The parts are used without null
// checks, so they must be assigned, unlike in ResetPanel.
Sequence PvpUI::RevealSequence() {
    Sequence sequence = Tweens::NewSequence();
    Transform& emblem = vsEmblem->transform;
    sequence.Append(Tweens::PunchScale(mainTxt->GetObject().transform, glm::vec3(0.3f), 0.2f, 0, 0));
    sequence.AppendInterval(0.5f);
    sequence.Append(Tweens::Fade(*opponentCover, 0, 0.5f).Ease(Ease::OutSine));
    // Four full turns; Beyond360 keeps the angle from being shortened to the equal angle of 0.
    sequence.Join(Tweens::LocalRotate(emblem, {0, 0, -1440}, vsShowTime, RotateMode::Beyond360));
    sequence.Join(Tweens::Scale(emblem, 1.f, vsShowTime).Ease(Ease::OutSine));
    sequence.Append(Tweens::PunchScale(emblem, glm::vec3(0.3f), 0.2f, 0, 0));
    sequence.Append(Tweens::Fade(*foundBanner, 1, 0.2f));
    sequence.Join(Tweens::Scale(yellowLine->transform, glm::vec3(1), 0.3f).Ease(Ease::OutBounce));
    sequence.AppendInterval(0.5f);
    sequence.Append(Tweens::Scale(rays->transform, 1.f, 0.5f));
    // Holds the finished picture before CO_Animation resumes and closes the panel.
    sequence.AppendInterval(1.5f);
    sequence.LinkTo(GetObject());
    return sequence;
}

}  // namespace PVP::UI
