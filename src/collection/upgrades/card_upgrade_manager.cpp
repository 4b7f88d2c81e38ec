/*
 * Runs the presentation as nested coroutines: Upgrade swaps the source card for the stage card,
 * picks the power or the evolution animation from the saved upgrade count, awaits it and swaps
 * back. Past its early exits, an animation darkens the scene, waits a second, then lays its events
 * on one timeline kept in animationSeq and awaits that. Other objects follow through static events
 * raised along the way. The bar and the backdrop are driven by static calls into UpgradeUI, while
 * power particles come from a pool here and return through ReleaseParticle. The saved count must
 * not change before Upgrade ends, because several steps read it again.
 */
#include "collection/upgrades/card_upgrade_manager.h"

#include <glm/gtc/quaternion.hpp>

#include "collection/catalogue/card_data.h"
#include "collection/save/collection_rules.h"
#include "collection/upgrades/card_upgrade_ui.h"
#include "collection/upgrades/upgrade_particle.h"
#include "collection/upgrades/upgrade_ui.h"
#include "collection/views/completed_card.h"
#include "collection/views/unpacked_card.h"
#include "core/services/timing/coroutine_utility.h"
#include "core/services/timing/tween_waiting.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "platform/log.h"

namespace UpgradeSystem {

namespace {

int SavedCount(const CardData& card) { return CollectionRules::Current().GetCardUpgradesAmount(&card); }

/// A step that only takes time, to hold a sequence open after its last event.
Tween Hold(float seconds) {
    return Tweens::Value(0.f, 1.f, seconds, [](float) {});
}

}  // namespace

bool CardUpgradeManager::CanUpgrade(const CardData& card) {
    const int count = SavedCount(card);
    // The -1 needs its own test, since it would otherwise pass as smaller than the number of
    // upgrades. With 5 upgrades, counts 0 to 4 pass and 5 does not.
    return card.IsUpgradable() && count != -1 && count < card.NumberOfUpgrades();
}

void CardUpgradeManager::Awake() {
    if (_instance && _instance != this) {
        Destroy(GetObject());
        return;
    }
    _instance = this;
    // The pool is built once, here, so particlePrefab has to be set before Awake runs; without it
    // the animation plays with no particles.
    if (particlePrefab) {
        upParticlesPool.emplace(ObjectPoolUtil::CreateBasicPool(particlePrefab, GetObject()));
        ObjectPoolUtil::Prewarm(*upParticlesPool, 10);
    }
}

void CardUpgradeManager::Start() {
    if (upgradeCard) upgradeCard->GetObject().SetActive(false);
}

void CardUpgradeManager::OnDestroy() {
    // A second copy also gets here when it destroys itself, and must leave the live instance
    // registered.
    if (_instance != this) return;
    animationSeq.Kill();
    _instance = nullptr;
}

// The delay runs beside animationSeq, not inside it: killing the sequence does not call back an
// action already scheduled, so whatever the action captures has to outlive the delay.
void CardUpgradeManager::PlayDelayed(std::function<void()> action, float delay) {
    CoroutineUtility::Delay(*this, delay, std::move(action));
}

void CardUpgradeManager::ReleaseParticle(UpgradeParticle& particle) {
    if (upParticlesPool) upParticlesPool->Release(particle);
}

void CardUpgradeManager::DressStage(CardData& card, bool isDuplicate) {
    upgradeCard->cardData = &card;
    upgradeCard->isDuplicate = isDuplicate;
    // Setup takes no arguments and works from the fields, so the card and the duplicate flag are
    // set before it.
    upgradeCard->Setup();
    // An earlier presentation on this stage faded its banner; a new duplicate shows it again.
    if (CompletedCard* face = upgradeCard->Card())
        if (CardUpgradeUI* side = face->UpgradeUI()) side->ResetDuplicateBanner();
}

void CardUpgradeManager::PlaceStage(Object& source) {
    Transform& stage = upgradeCard->GetTransform();
    glm::quat rotation = source.transform.Rotation();
    // Multiplying on the right turns the stage about the card's own x axis, after the source's
    // rotation, not about the world's.
    if (stageLiesFlat && stageLiesFlat()) rotation = rotation * glm::angleAxis(glm::radians(90.f), glm::vec3(1, 0, 0));
    stage.SetPosition(source.transform.Position());
    stage.SetRotation(rotation);
    stage.SetLocalScale(source.transform.LocalScale());
}

Routine CardUpgradeManager::Upgrade(CardData& card, Object& source) {
    OnCardUpgradeStart.Raise();
    // Shown first, in the same frame, so what its overlay starts runs on an awake card.
    upgradeCard->GetObject().SetActive(true);
    DressStage(card, true);
    upgradeCard->ShowAnimations(true);
    PlaceStage(source);
    source.SetActive(false);
    // The count is still the one before this duplicate, so the question is whether the step about
    // to be taken is the evolving one.
    if (card.EvolveAtUpgrade(SavedCount(card)))
        co_await Wait::For(StartRoutine(EvolveAnimation(card, source)));
    else
        co_await Wait::For(StartRoutine(UpgradeAnimation(card, source)));
    // The stage is checked again because it may have been destroyed during the awaits above.
    if (upgradeCard) upgradeCard->GetObject().SetActive(false);
    source.SetActive(true);
}

// Takes the power from the saved count's value to the next one, one particle per point. With power
// 5 before and 8 after, the gain is 3 and the particles write 6, 7 and 8 as they land.
Routine CardUpgradeManager::UpgradeAnimation(CardData& card, Object& source) {
    CardUpgradeUI* sourceUI = source.GetInChildren<CardUpgradeUI>(true);
    const int count = SavedCount(card);
    const int before = card.GetPurePower(count), after = card.GetPurePower(count + 1);
    // The source is hidden meanwhile: it shows the new power when it comes back.
    if (sourceUI) sourceUI->SetPowerTxt(after);
    const int gain = after - before;
    // A step that adds no power has nothing to fly in. Leaving before ShowBackground means there
    // is no backdrop to take down, but the end event is still raised so that listeners see each
    // start matched.
    if (gain < 1) {
        OnCardUpgradeEnd.Raise();
        co_return;
    }
    UpgradeUI::ShowBackground();
    CardUpgradeUI* stageUI = upgradeCard->Card() ? upgradeCard->Card()->UpgradeUI() : nullptr;
    std::vector<Ref<UpgradeParticle>> flock;
    if (stageUI) {
        stageUI->ResetDuplicateBanner();
        if (upParticlesPool && stageUI->ParticlesSpawnPoint())
            for (int i = 0; i < gain; ++i) {
                // Particles are taken and placed now, at scale 0, and stay unseen until their
                // Animation starts on the timeline.
                UpgradeParticle& particle = upParticlesPool->Get();
                particle.Setup(*stageUI, stageUI->ParticlesSpawnPoint()->Position());
                flock.emplace_back(particle);
            }
    }
    co_await Wait::Seconds(1);

    animationSeq.Kill();
    const UpgradeParticle* shape = flock.empty() ? nullptr : flock.front().Get();
    // Without particles the flight falls back to 2 s, which equals the default 0.2 + 1 + 0.8, so
    // the timeline keeps its usual length.
    const float flight = shape ? shape->showTime + shape->IntervalTime() + shape->ReachTime() : 2.f;
    // The flock sets out at 1 s and its members land 0.1 s apart. With the default times and a
    // gain of 3, the last one lands at 1 + 2 + 0.2 = 3.2 s.
    const float lastArrival = 1 + flight + 0.1f * static_cast<float>(gain - 1);
    Sequence sequence = Tweens::NewSequence();
    if (stageUI) sequence.Insert(0, stageUI->HideDuplicateBanner(false));
    if (card.CanEvolve()) {
        // Leaves out showTime, so with the defaults the bar starts to appear at 2.8 s, just ahead
        // of the first landing at 3 s. Its fill then takes 0.1 s per point, the same pace as the
        // landings.
        const float barDelay = shape ? shape->ReachTime() + shape->IntervalTime() : 1.8f;
        sequence.InsertCallback(1, [this, &card, gain, barDelay] {
            PlayDelayed([&card, gain] { UpgradeUI::ShowEvoFillBarAnim(card, static_cast<float>(gain) * 0.1f, false); },
                        barDelay);
        });
    }
    sequence.InsertCallback(1, [flock, before] {
        OnParticlesSpawn.Raise();
        for (size_t i = 0; i < flock.size(); ++i)
            if (flock[i]) flock[i]->Animation(static_cast<int>(i), before + static_cast<int>(i) + 1);
    });
    Ref<CardUpgradeUI> stage(stageUI), back(sourceUI);
    sequence.InsertCallback(lastArrival, [stage, back] {
        OnUpgradeComplete.Raise();
        if (back) back->HideDuplicateBanner(true);
        if (stage) stage->PlayUpgradeParticles();
    });
    // Keeps the sequence open 1.5 s past the last landing, as OnComplete fades the backdrop as
    // soon as the sequence ends.
    sequence.Insert(lastArrival, Hold(1.5f));
    sequence.OnComplete([] { UpgradeUI::HideBackground(); });
    sequence.LinkTo(*this);
    animationSeq = sequence;
    co_await TweenWaiting::WaitForCompletionFix(sequence);

    OnCardUpgradeEnd.Raise();
    if (card.CanEvolve()) {
        // This tests for a held pointer, not a fresh press, so a finger already down moves on at
        // once. The end event has been raised before this wait.
        co_await Wait::Until([] { return Input::PointerHeld(); });
        UpgradeUI::HideEvoProgress();
    }
    // HideUI switches the object off outright; half a second lets the 0.3 s default fades finish
    // first.
    co_await Wait::Seconds(0.5f);
    UpgradeUI::HideUI();
}

Routine CardUpgradeManager::EvolveAnimation(CardData& card, Object& source) {
    Log::Info("Evolve Animation");
    Ref<CompletedCard> sourceCard = source.GetInChildren<CompletedCard>(true);
    Ref<CardUpgradeUI> sourceUI = source.GetInChildren<CardUpgradeUI>(true);
    CardData* evolution = card.EvolutionCard();
    UpgradeUI::ShowBackground();
    co_await Wait::Seconds(1);

    Ref<UnpackedCard> stage = upgradeCard;
    Transform& stageTransform = stage->GetTransform();
    // PlaceStage has copied the source's scale by now, and the tweens shrink to 0.8 of it and
    // return to it. Reading x alone takes the scale to be uniform.
    const float scale = stageTransform.LocalScale().x;
    animationSeq.Kill();
    Sequence sequence = Tweens::NewSequence();
    sequence.InsertCallback(0, [&card] { UpgradeUI::ShowEvoFillBarAnim(card, 0.3f, true); });
    sequence.InsertCallback(1.3f, [this, stage] {
        OnEvolutionStart.Raise();
        if (stage && stage->Card() && stage->Card()->UpgradeUI()) stage->Card()->UpgradeUI()->ShowEvolutionParticles();
        PlayDelayed(
            [stage] {
                if (stage) stage->SetWhiteGlowOverlay(true);
                OnEvolutionFlash.Raise();
            },
            3);
    });
    sequence.Insert(1.3f, Tweens::Scale(stageTransform, 0.8f * scale, 4).Ease(Ease::OutSine));
    sequence.Insert(5.3f, Tweens::ShakePosition(stageTransform, 1.5f, glm::vec3(1), 10, true));
    sequence.InsertCallback(6.8f, [stage, sourceCard, sourceUI, evolution] {
        if (!evolution) return;
        // The source is still hidden here, so it is already the evolved card when it comes back.
        if (sourceCard) sourceCard->Setup(*evolution, 0);
        if (sourceUI) {
            sourceUI->HideDuplicateBanner(true);
            sourceUI->TryShowEvoBadge(false);
        }
        if (stage) {
            stage->cardData = evolution;
            stage->isDuplicate = false;
            stage->Setup();
            stage->SetWhiteGlowOverlay(false);
        }
        UpgradeUI::ShowParticles();
        OnEvolutionComplete.Raise();
    });
    sequence.Insert(6.8f, Tweens::Scale(stageTransform, scale, 0.5f).Ease(Ease::OutQuint));
    sequence.Insert(7.3f, Hold(2));
    sequence.OnComplete([] {
        UpgradeUI::HideBackground();
        UpgradeUI::HideEvoProgress();
    });
    sequence.LinkTo(*this);
    animationSeq = sequence;
    co_await TweenWaiting::WaitForCompletionFix(sequence);

    OnCardUpgradeEnd.Raise();
    co_await Wait::Seconds(0.5f);
    // The source is shown before its idle particles restart; Upgrade's own SetActive(true) comes
    // only after this routine returns.
    source.SetActive(true);
    if (sourceUI) sourceUI->PlayIdleParticles();
    UpgradeUI::HideUI();
}

}  // namespace UpgradeSystem
