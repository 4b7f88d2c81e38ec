/*
 * Shows a tournament's progress and rewards in its event cell, and plays the showcase that lifts
 * the last match's reward to the middle of the screen after a reveal. Setup ties the cell to its
 * tournament and records where the icon and badge rest; UpdateUI then refreshes the match number
 * and reward states. AfterRevealAnimation poses the parts, returns the sequence that flies them
 * back to those resting places, and ends in EndShowcase, which gives input back. A cell without a
 * tournament keeps only its base behaviour.
 */
#include "liveops/live_events/ui/tournament_cell.h"

#include "battle/prematch/pre_match_ui.h"
#include "battle/tutorial/tournament_battle_tutorial.h"
#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_rarity_data.h"
#include "collection/rewards/reward_kinds.h"
#include "core/l10n/l10n.h"
#include "core/l10n/localized_label.h"
#include "core/saves/save_load_manager.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_tweens.h"
#include "liveops/live_events/game_event_data.h"
#include "liveops/live_events/ui/game_events_ui.h"
#include "liveops/live_events/ui/sparkle_burst_ui.h"
#include "liveops/live_events/ui/tournament_reward_cell.h"
#include "modes/tournaments/tournament_data.h"
#include "modes/tournaments/tournament_manager.h"
#include "ui/rewards/reward_icon_ui.h"
#include "ui/tutorial/virtual_hand.h"

namespace GameEvents::UI {

namespace {

constexpr float ShowFadeTime = 0.5f;
constexpr float GrowTime = 0.7f;
constexpr float TurnTime = 1.3f;
constexpr float PunchTime = 0.5f;
constexpr float HoldTime = 1.f;
constexpr float ReturnTime = 0.5f;
constexpr float LockerShowAlpha = 0.9f;
constexpr float PulseAmount = 0.15f, PulseFrequency = 0.5f;

// Gives null when the icon has no text to fade, and the showcase then leaves that step out.
Label* TextOf(TrophyRoad::UI::RewardIconUI& icon) {
    return icon.rewardText && icon.rewardText->textLabel ? icon.rewardText->textLabel.Get() : nullptr;
}

}  // namespace

// The hide event is static, so a listener left behind would point at a dead cell; it is removed
// here as well as in OnDestroy.
TournamentCell::~TournamentCell() { GameEventsUI::OnHide.RemoveAll(this); }

void TournamentCell::OnDestroy() {
    GameEventsUI::OnHide.RemoveAll(this);
    EventCellBase::OnDestroy();
}

void TournamentCell::Setup(GameEventsUI& screen, GameEventData& event) {
    EventCellBase::Setup(screen, event);
    // Removing first keeps a repeated Setup from subscribing the cell twice.
    GameEventsUI::OnHide.RemoveAll(this);
    GameEventsUI::OnHide.Add(this, &TournamentCell::OnScreenHidden);
    // These are the places the showcase returns to, so Setup must not run while the icon and badge
    // are lifted, or it would record the raised pose as the resting one.
    _badgePosition = rarityBadgeGroup->GetTransform().LocalPosition();
    _badgeScale = rarityBadgeGroup->GetTransform().LocalScale();
    _iconPosition = bestRewardIcon->GetTransform().LocalPosition();
    _iconScale = bestRewardIcon->GetTransform().LocalScale();
    _tournamentSave = &SaveLoadManager::Instance().tournamentsSave;
    _tournamentEvent = dynamic_cast<TournamentEventData*>(&event);
    _tournament = _tournamentEvent ? _tournamentEvent->Tournament() : nullptr;
    if (!_tournament) return;
    // With no picture set, or one that doesn't load, the background keeps the picture the cell was
    // built with.
    if (const Sprite* picture =
            _tournament->backgroundSp.IsSet() ? Sprite::Load(_tournament->backgroundSp.path) : nullptr)
        backgroundImage->sprite = picture;
    backgroundOverlay->color = _tournament->trophyRoadGlowColor;
    const int count = _tournament->MatchesAmount();
    for (int i = 0; i < count; ++i) {
        const Reward* reward = _tournament->MatchReward(i);
        if (!reward) continue;
        // The last match's reward goes to the large icon and the earlier ones to the row: of four
        // matches, 0 to 2 get reward cells and 3 is the best reward.
        if (i == count - 1) {
            bestRewardIcon->Setup(*reward);
            const auto* single = dynamic_cast<const SingleCardReward*>(reward);
            const CardData* card = single ? single->GetCardData() : nullptr;
            // Only a single card with a rarity changes the badge's text.
            if (card && card->rarity) rarityText->SetText(bestRewLStr, {L10n::String(card->rarity->Name())});
        } else {
            RewardCell(static_cast<size_t>(i)).Setup(*reward, i > 0);
        }
    }
}

// Makes cells up to and including `index`, so a cell's position equals its match index even where
// an earlier match has no reward. UpdateUI relies on that when it compares positions with the
// current match.
TournamentRewardCell& TournamentCell::RewardCell(size_t index) {
    while (_rewardCells.size() <= index) _rewardCells.emplace_back(rewardCellTemplate(*rewardCellContainer));
    return *_rewardCells[index];
}

void TournamentCell::UpdateUI(bool revealed, bool completed) {
    EventCellBase::UpdateUI(revealed, completed);
    if (!_tournament) return;
    const int count = _tournament->MatchesAmount();
    // A tournament its save does not hold yet (-1) is at its first match.
    _matchIndex = std::max(_tournamentSave->GetMatchIndex(*_tournament), 0);
    // After the last win the index equals the count, so the shown number is capped: index 4 of 4
    // reads as match 4, not 5.
    matchText->SetText(matchString, {L10n::Int(std::min(_matchIndex + 1, count)), L10n::Int(count)});
    titleText->SetText(_tournament->displayName);
    for (size_t i = 0; i < _rewardCells.size(); ++i)
        _rewardCells[i]->Refresh(static_cast<int>(i) < _matchIndex, static_cast<int>(i) == _matchIndex);
    // Lit only while the final match is the current one: of four matches, at index 3 but not at 4.
    bestRewardOutline->SetActive(_matchIndex + 1 == count);
}

void TournamentCell::OnClick() {
    auto* tournaments = Tournaments::TournamentManager::Instance();
    if (!_tournament || !tournaments) return;
    // The scripted first battle brings its own decks, so no pre-match screen is shown for it.
    if (TournamentBattle::TournamentBattleTutorial::CurrentTutorial()) {
        tournaments->StartMatch(*_tournament, _matchIndex);
        return;
    }
    // The player's deck is filled and the opponent's generated before the pre-match screen opens.
    _tournamentSave->playerDeck.GiveCardsToFillDeck();
    tournaments->GenerateOpponentDeck();
    if (PreMatchUI* preMatch = PreMatchUI::Instance()) preMatch->ShowFromTournament(*_tournament, _matchIndex);
}

void TournamentCell::OnScreenHidden() {
    if (VirtualHand* hand = VirtualHand::Instance()) hand->Hide();
}

// Puts the parts in their starting pose as soon as AfterRevealAnimation is called, before the
// sequence plays. The icon is placed first because the sparkles take their position from it.
void TournamentCell::PrepareShowcase() {
    bestRewardIcon->StopPulse();
    Transform& icon = bestRewardIcon->GetTransform();
    const glm::ivec2 screen = Screen::Size();
    icon.SetPosition({static_cast<float>(screen.x / 2), static_cast<float>(screen.y / 2), icon.Position().z});
    icon.SetLocalScale(glm::vec3(0));
    for (CanvasGroup* group : {bestRewardGroup.Get(), infoGroup.Get(), rarityBadgeGroup.Get()}) group->alpha = 0;
    rarityText->textLabel->SetAlpha(0);
    bestRewardTitle->SetAlpha(0);
    // The show position is a mark on the screen, so it is taken in the world, where the held-up icon is too.
    Transform& badge = rarityBadgeGroup->GetTransform();
    badge.SetPosition(rarityBadgeShowPosition->transform.Position());
    badge.SetLocalScale(rarityBadgeShowPosition->transform.LocalScale());
    Transform& burst = bestRewardParticles->GetTransform();
    // Saved before the burst moves, and as a local position, so that EndShowcase can put it back
    // within the cell.
    _burstPosition = burst.LocalPosition();
    burst.SetPosition(icon.Position());
    Screen()->SetInputEnabled(false);
    // The locker is already active and blocking here; it starts transparent so that the sequence
    // can darken the screen gradually.
    Screen()->InputLocker().SetAlpha(0);
    bestRewardCanvas->overrideSorting = true;
    if (Label* text = TextOf(*bestRewardIcon)) text->SetAlpha(0);
}

Sequence TournamentCell::AfterRevealAnimation() {
    PrepareShowcase();
    Transform& icon = bestRewardIcon->GetTransform();
    Transform& badge = rarityBadgeGroup->GetTransform();
    Image& locker = Screen()->InputLocker();
    Sequence sequence = Tweens::NewSequence();
    // Appended one by one, so the reward cells animate in turn, and inactive ones take no time.
    for (auto& cell : _rewardCells)
        if (cell->GetObject().ActiveSelf()) sequence.Append(cell->Animation());
    sequence.AppendInterval(0.5f);
    sequence.AppendCallback([] { OnBestRewardRising.Raise(); });
    // The fade, growth and turn start together, and the next step waits for the longest, the 1.3
    // second turn. The sparkles therefore fly once the icon has stopped turning.
    sequence.Append(Tweens::Fade(locker, LockerShowAlpha, ShowFadeTime));
    sequence.Join(Tweens::Scale(icon, bestRewShowScale, GrowTime).Ease(Ease::OutQuart));
    sequence.Join(Tweens::LocalRotateBy(icon, {0, 1, 0}, rotationAmount * 360, TurnTime));
    sequence.AppendCallback([this] {
        bestRewardParticles->Play();
        OnBestRewardShown.Raise();
    });
    sequence.Append(Tweens::PunchScale(icon, glm::vec3(1), PunchTime, 0, 0));
    sequence.Append(Tweens::Fade(*bestRewardTitle, 1.f, ShowFadeTime));
    sequence.Join(Tweens::Fade(*rarityBadgeGroup, 1.f, ShowFadeTime));
    sequence.Join(Tweens::Fade(*rarityText->textLabel, 1.f, ShowFadeTime));
    sequence.AppendInterval(HoldTime);
    // The badge was placed in the world but returns to its local resting place, which belongs to
    // the cell.
    sequence.Append(Tweens::LocalMove(badge, _badgePosition, ReturnTime));
    sequence.Join(Tweens::Scale(badge, _badgeScale, ReturnTime));
    sequence.AppendInterval(HoldTime);
    sequence.Append(Tweens::LocalMove(icon, _iconPosition, ReturnTime).Ease(Ease::InOutSine));
    sequence.Join(Tweens::Fade(locker, 0.f, ReturnTime));
    sequence.Join(Tweens::Scale(icon, _iconScale, ReturnTime).Ease(Ease::InOutSine));
    sequence.Join(Tweens::Fade(*bestRewardGroup, 1.f, ReturnTime));
    sequence.Join(Tweens::Fade(*infoGroup, 1.f, ReturnTime));
    if (Label* text = TextOf(*bestRewardIcon)) sequence.Join(Tweens::Fade(*text, 1.f, ReturnTime));
    // Input comes back only through this callback, so a change that cuts the sequence short also
    // has to call EndShowcase. After the reward cells, the run up to here takes 5.8 seconds.
    sequence.AppendCallback([this] { EndShowcase(); });
    return sequence;
}

void TournamentCell::EndShowcase() {
    Screen()->SetInputEnabled(true);
    bestRewardCanvas->overrideSorting = false;
    // Squares the icon up again, since `rotationAmount` need not be a whole number of turns.
    bestRewardIcon->GetTransform().SetLocalEulerAngles({0, 0, 0});
    bestRewardParticles->GetTransform().SetLocalPosition(_burstPosition);
    // A showcase can outlast its screen (the tab was switched meanwhile); the hand then stays away, or it would point
    // at nothing on the next view.
    VirtualHand* hand = VirtualHand::Instance();
    if (hand && Screen()->IsShown()) {
        // The cell's own button is what the hand asks the player to press.
        const auto corners = mainButton->GetTransform().WorldCorners();
        // Corners 0 and 2 are opposite, so their mean is the centre: (100, 200) and (500, 340)
        // give (300, 270).
        const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
        hand->TapAtPosition({centre.x, centre.y});
    }
    bestRewardIcon->Pulse(PulseAmount, PulseFrequency);
}

}  // namespace GameEvents::UI
