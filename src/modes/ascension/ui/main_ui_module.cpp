/*
 * Runs the panel shown between matches of a run: it fills in the labels, bar, deck and perks from
 * the save, then idles frame by frame until play is pressed. Event handlers do no animation
 * themselves; they leave a flag or a point count in the module, and UpdateModule picks it up at
 * its next showing or next frame. Earned points are played back first, with play locked, and a
 * freshly bought deck is dealt afterwards. The save already holds the new totals at that moment,
 * so the animations replay a change that has been recorded, and cutting them short loses nothing.
 */
#include "modes/ascension/ui/main_ui_module.h"

#include <fmt/format.h>
#include <algorithm>
#include <numeric>

#include "core/l10n/l10n.h"
#include "core/l10n/localized_label.h"
#include "core/saves/sections/ascension_save.h"
#include "core/services/pools/object_pool_util.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_tweens.h"
#include "modes/ascension/ascension_manager.h"
#include "modes/ascension/ascension_settings.h"
#include "modes/ascension/perks.h"
#include "modes/ascension/ui/ascension_card_views.h"
#include "ui/kit/bars.h"
#include "ui/transitions/transition_ui.h"

namespace Ascension::UI {

namespace {

std::string OutOf(int value, int total) { return fmt::format("{}/{}", value, total); }

}  // namespace

void MainUIModule::Setup(AscensionUI& screen) {
    AscensionUIModule::Setup(screen);
    // The pool needs both the template and the container. Without either, _pool stays null and
    // PointsAnimation sends no particles.
    if (scoreParticle && particlesContainer)
        _pool = std::make_unique<ObjectPool<ScoreParticle>>(
            ObjectPoolUtil::CreateBasicPool<ScoreParticle>(scoreParticle, *particlesContainer));
    playBtn->OnClick.Add(this, &MainUIModule::OnPlayButtonClicked);
    AscensionSave::OnBought.Add(this, [this] { _ascensionBought = true; });
    AscensionManager::OnBattleResult.Add(this, [this](int points) {
        // The last match's points are shown by the final reward instead.
        if (ascensionSave->MatchIdx() != settings->NumberOfMatches()) _earnedPoints = points;
    });
    if (pointsIconImg) pointsIconImg->sprite = Sprite::Load(settings->PointsIcon().path);
    if (chestIconImg) chestIconImg->sprite = Sprite::Load(settings->ChestIcon().path);
}

// Both events are static and outlive this component, while their handlers capture `this`, so they
// have to be removed here.
void MainUIModule::OnDestroy() {
    AscensionSave::OnBought.RemoveAll(this);
    AscensionManager::OnBattleResult.RemoveAll(this);
}

void MainUIModule::OnPlayButtonClicked() {
    // Locked before the match is built, so that a second press can't build another one.
    playBtn->SetInteractable(false);
    if (AscensionManager* manager = AscensionManager::Instance()) manager->BuildNextMatch();
    // Seen by the loop in UpdateModule, which hides the panel and ends the routine.
    _ended = true;
}

Routine MainUIModule::UpdateModule() {
    if (!ascensionSave->Bought()) {
        SetActive(false);
        co_return;
    }
    // Stays locked until the points have landed; the loop below starts with it unlocked.
    playBtn->SetInteractable(false);
    _ended = false;
    SetActive(true);
    FillInformation();
    // Raised already here, because FillInformation has just set up the new cards and the deal may
    // have to wait for the points animation.
    if (maskCg) maskCg->GetObject().SetActive(_ascensionBought);
    if (_earnedPoints > 0) {
        // FillInformation has shown the full total. This puts the bar back to the total before the
        // win, so the landing points can count it up again.
        ShowPoints(ascensionSave->Points() - _earnedPoints);
        // Particles started during the transition would fly while the screen is still changing.
        co_await Wait::While([] { return TransitionUI::IsInTransition(); });
        co_await PointsAnimation();
    }
    playBtn->SetInteractable(true);
    while (true) {
        if (_ended) {
            SetActive(false);
            co_return;
        }
        if (_ascensionBought) co_await CardSpawnAnimation();
        co_await Wait::NextFrame();
    }
}

// Writes the same "points/total" to the label and the bar. With 30 of 120 points both read
// "30/120" and the bar stands at 0.25; a total of zero gives an empty bar instead of a division by
// zero.
void MainUIModule::ShowPoints(int points) {
    const int total = settings->TotalPoints();
    if (pointsAmountTxt) pointsAmountTxt->SetText(OutOf(points, total));
    if (pointsSlider) {
        pointsSlider->SetProgress(total > 0 ? static_cast<float>(points) / static_cast<float>(total) : 0.f);
        pointsSlider->SetText(OutOf(points, total));
    }
}

void MainUIModule::FillInformation() {
    const auto& matches = settings->MatchSettingsList();
    const int next = ascensionSave->MatchIdx();
    // The index can equal the number of matches once the run is played out, so it is checked
    // before the list is read; the label then keeps its text.
    if (nextVictoryPointsTxt && next >= 0 && next < std::ssize(matches))
        nextVictoryPointsTxt->SetText("+" + std::to_string(matches[static_cast<size_t>(next)].VictoryPoints()));
    // The saved index counts from zero: index 2 of 7 matches reads "3/7".
    if (matchNumTxt)
        matchNumTxt->SetText(matchNumberLStr, {L10n::String(OutOf(next + 1, settings->NumberOfMatches()))});
    ShowPoints(ascensionSave->Points());
    const auto& deck = ascensionSave->PlayerDeck();
    for (size_t i = 0; i < previewCards.size(); ++i) {
        if (!previewCards[i]) continue;
        if (i < deck.size())
            previewCards[i]->Setup(deck[i], true, ascensionSave->PerkFor(deck[i]));
        else
            previewCards[i]->SetActive(false);
    }
    const std::vector<Perks::Perk*> perks = ascensionSave->Perks();
    for (size_t i = 0; i < perkIcons.size(); ++i) {
        if (!perkIcons[i]) continue;
        // Slots beyond the perk list and slots whose perk is null are both hidden.
        const bool shown = i < perks.size() && perks[i];
        perkIcons[i]->GetObject().SetActive(shown);
        if (shown) perkIcons[i]->sprite = Sprite::Load(perks[i]->Icon().path);
    }
    // The deck's power as the cards were dealt, before any perk.
    const int power = std::accumulate(deck.begin(), deck.end(), 0, [](int sum, const Data::AscensionCardData& card) {
        return sum + card.RealPower();
    });
    if (deckPwrTxt) deckPwrTxt->SetText(std::to_string(power));
}

// Builds one sequence for the whole deal and waits for it. The flag is cleared first, so each
// purchase is dealt once even when the routine leaves early.
Routine MainUIModule::CardSpawnAnimation() {
    _ascensionBought = false;
    const size_t dealt = std::min(previewCards.size(), ascensionSave->PlayerDeck().size());
    if (dealt == 0 || !cardsSpawnPos) co_return;
    if (maskCg) {
        maskCg->GetObject().SetActive(true);
        maskCg->alpha = 1;
    }
    if (deckBackCg) deckBackCg->alpha = 0;
    glm::vec3 effectScale{1};
    if (spawnParticlesTrans) {
        // Read before the scale is zeroed, since the tween below grows the effect back to this
        // value.
        effectScale = spawnParticlesTrans->transform.LocalScale();
        spawnParticlesTrans->transform.SetLocalScale(glm::vec3(0));
    }
    Sequence deal = Tweens::NewSequence();
    deal.AppendCallback([] { OnSpawnAnimStart.Raise(); });
    if (spawnParticlesTrans) deal.Append(Tweens::Scale(spawnParticlesTrans->transform, effectScale, 0.3f));
    for (size_t i = 0; i < dealt; ++i) {
        AscensionCardPreviewUI& card = *previewCards[i];
        Transform& transform = card.GetObject().transform;
        const glm::vec3 targetScale = card.StartScale();
        const glm::vec2 target = card.StartPosition();
        transform.SetPosition(cardsSpawnPos->transform.Position());
        transform.SetLocalScale(glm::vec3(0));
        // Card i grows at 1.3 + 0.3i seconds, then moves and reveals itself 0.3 later. Card 2
        // grows at 1.9 and moves at 2.2, just as card 3 starts to grow.
        const float at = 1.3f + 0.3f * static_cast<float>(i);
        deal.Insert(at, Tweens::Scale(transform, targetScale, 0.3f).Ease(Ease::InOutSine));
        deal.Insert(at + 0.3f, Tweens::AnchorMove(transform, target, 0.3f).Ease(Ease::InOutSine));
        // `card` is a reference to the preview, so the callback holds the preview itself and not a
        // loop variable; the preview has to outlive the sequence.
        deal.InsertCallback(at + 0.3f, [&card] { card.RevealSequence(); });
    }
    if (maskCg) deal.Append(Tweens::Fade(*maskCg, 0, 0.5f));
    if (deckBackCg) deal.JoinCallback([this] { deckBackCg->alpha = 1; });
    deal.AppendCallback([this] {
        if (maskCg) maskCg->GetObject().SetActive(false);
    });
    deal.AppendInterval(2);
    co_await Wait::For(deal);
}

// Sends one particle per earned point and raises the shown total by one at each landing. With 20
// points saved and 5 earned, `current` is 15 and the landings show 16 to 20.
Routine MainUIModule::PointsAnimation() {
    const int earned = _earnedPoints;
    // Cleared at once, so the next showing of the panel doesn't replay the same points.
    _earnedPoints = 0;
    const int current = ascensionSave->Points() - earned;
    OnScoreParticlesSpawn.Raise();
    // Shared by the landing callbacks and the final wait, and kept alive for as long as a callback
    // still holds it.
    auto arrived = std::make_shared<int>(0);
    const int flying = _pool && pointsIconImg ? earned : 0;
    float landed = 0;
    for (int i = 0; i < flying; ++i) {
        ScoreParticle& particle = _pool->Get();
        particle.Setup(Sprite::Load(settings->PointsIcon().path), GetObject().transform.Position());
        const Sequence flight =
            particle.Animation(i, pointsIconImg->GetObject().transform.Position(), [this, &particle, arrived, current] {
                ShowPoints(current + ++*arrived);
                PulseBar();
                _pool->Release(particle);
            });
        landed = std::max(landed, flight.Duration());
    }
    // The "+N" pops in with the points and stays until the last of them has landed.
    Sequence caption = Tweens::NewSequence();
    if (scorePointsAnimTxt) {
        constexpr float PopSeconds = 0.3f;
        scorePointsAnimTxt->SetText("+" + std::to_string(earned));
        Transform& text = scorePointsAnimTxt->GetObject().transform;
        text.SetLocalScale(glm::vec3(0));
        scorePointsAnimTxt->color.a = 1;
        // With the longest flight at 2 seconds, the text pops for 0.3, holds for 1.7 + 0.5 and
        // starts to fade at 2.5, half a second after the last landing. The max keeps the hold from
        // shrinking below 0.5 when nothing flies.
        caption.Append(Tweens::Scale(text, 1.f, PopSeconds))
            .AppendInterval(std::max(0.f, landed - PopSeconds) + 0.5f)
            .Append(Tweens::Fade(*scorePointsAnimTxt, 0, 0.5f));
    }
    co_await Wait::For(caption);
    // The caption is timed from durations, the landings are counted; waiting for the count too
    // keeps play locked until each particle has reported in. With none flying this passes at once.
    co_await Wait::Until([arrived, flying] { return *arrived >= flying; });
}

void MainUIModule::PulseBar() {
    if (!pointsSlider) return;
    Transform& bar = pointsSlider->GetObject().transform;
    // Landings can follow each other faster than the 0.4 seconds of a pulse, so each pulse starts
    // from normal size and not from a half-grown bar.
    bar.SetLocalScale(glm::vec3(1));
    Sequence pulse = Tweens::NewSequence();
    pulse.Append(Tweens::Scale(bar, 1.2f, 0.2f).Ease(Ease::OutQuad))
        .Append(Tweens::Scale(bar, 1.f, 0.2f).Ease(Ease::InQuad));
}

}  // namespace Ascension::UI
