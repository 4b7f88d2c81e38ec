/*
 * Takes the spawner's cards one by one, from the end of the extra cards' reveal to the writing of
 * the pack. A card is shown at once or, if it is a new hit, waits face down for a press; after a
 * delay the phase becomes SwipeCard and Update lets the pointer drag it. Accept moves
 * _currentCardIdx on and flings the card, and the fling that ends with no card left starts
 * EndGame, which tallies the cards, destroys them and commits. The phase gates input: during
 * Waiting presses are ignored.
 */
#include "packs/unpack/unpack_reveal_game.h"

#include <algorithm>
#include <cmath>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_rarity_data.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "collection/level/player_level_manager.h"
#include "collection/save/collection_rules.h"
#include "collection/upgrades/card_upgrade_manager.h"
#include "collection/views/unpacked_card.h"
#include "core/saves/save_load_manager.h"
#include "core/saves/sections/player_save.h"
#include "core/saves/sections/trophy_road_save.h"
#include "core/services/timing/interruption_manager.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "packs/post_pack/post_unpack_flow_handler.h"
#include "packs/unpack/card_swipe.h"
#include "packs/unpack/extra_cards_reveal_game.h"
#include "packs/unpack/unpack_card_spawner.h"
#include "packs/unpack/unpack_reveal_game_vfx.h"
#include "packs/unpack/unpack_state.h"
#include "platform/log.h"
#include "ui/progression_map/progression_map_ui.h"

namespace {

// Must match the test by which the spawner lays cards face down; a card that differed would be
// spun from its face to its back.
bool IsNewHit(const UnpackedCard& card) { return card.isHit && !card.isDuplicate; }

bool IsCommonDuplicate(const UnpackedCard& card) {
    return card.isDuplicate && card.cardData && card.cardData->rarity == GlobalData::CommonCardRarity();
}

// The card's isHit was set from the pool of the pack that was spawned; this asks the current pool
// as well, and a missing pool counts as no.
bool InCurrentPoolHits(const UnpackedCard& card) {
    const PackPool* pool = CollectionRules::Current().CurrentPackPool();
    return card.isHit && pool && pool->ContainsCard(PackPool::CardPoolType::Hit, card.cardData);
}

}  // namespace

void UnpackRevealGame::Awake() {
    _instance = this;
    _vfx = GetObject().Get<UnpackRevealGameVFX>();
    ExtraCardsRevealGame::OnExtraCardsRevealEnd.Add(this, &UnpackRevealGame::OnExtraCardsRevealEnd);
    SetEnabled(false);
}

void UnpackRevealGame::Release() {
    // An object that is not the registered instance leaves the registration alone, and a second
    // call, from the destructor after OnDestroy, does nothing.
    if (_instance != this) return;
    _instance = nullptr;
    ExtraCardsRevealGame::OnExtraCardsRevealEnd.RemoveAll(this);
}

// Both axes are divided by the width, so a distance means the same in either direction: x 540 on a
// 1080 wide screen gives 0.5. The lower bound of 1 avoids a division by zero.
glm::vec2 UnpackRevealGame::GetNormalizedMousePosition() {
    return Input::PointerPosition() / static_cast<float>(std::max(Screen::Width(), 1));
}

void UnpackRevealGame::SetPhase(Phase phase) {
    // Stored before the event goes out, so a listener that asks for the phase gets the new one.
    _phase = phase;
    OnPhaseChanged.Raise(phase);
}

// Returns seconds and degrees. The "| 1" keeps the number of half turns odd, so a face-down card
// ends face up. Index 1 gives 6 | 1 = 7 half turns, -1260 degrees, in 1.75 s; from index 4 on both
// values stay at their caps, 15 half turns in 4 s. No rarity counts as index 0: 3 half turns in 1
// s.
std::pair<float, float> UnpackRevealGame::GetRotationAnimation(const CardRarityData* rarity) {
    const int index = rarity ? rarity->index : 0;
    const int spins = std::clamp((3 * index + 3) | 1, 3, 15);
    const float duration = std::clamp(0.75f * static_cast<float>(index) + 1.f, 1.f, 4.f);
    return {duration, static_cast<float>(spins) * -180.f};
}

void UnpackRevealGame::OnExtraCardsRevealEnd() {
    // A press still followed from the last pack would fling this pack's first card at the first touch.
    _isSwiping = false;
    _anim.Kill();
    SetEnabled(true);
    _currentCardIdx = 0;
    OnCurrentCardChanged();
}

bool UnpackRevealGame::IsLastCard() const {
    return spawner && _currentCardIdx == static_cast<int>(spawner->Cards().size()) - 1;
}

void UnpackRevealGame::OnCurrentCardChanged() {
    if (!spawner || _currentCardIdx >= static_cast<int>(spawner->Cards().size())) return;
    UnpackedCard& card = *spawner->Cards()[static_cast<size_t>(_currentCardIdx)];
    _currentCard = card;
    // The resting place that dragging, returning, refusing and the hit's rise and fall are all
    // measured from, so it is read before anything moves the card.
    _currentCardPos = card.GetObject().transform.LocalPosition();
    if (_vfx) {
        _vfx->SetCurrentRarity(card.cardData ? card.cardData->rarity : nullptr);
        _vfx->BackgroundGlow(true);
    }
    // A new hit stops here: RevealHitCard does the showing, raises OnCardRevealed and starts the
    // swipe delay once the player has pressed.
    if (IsNewHit(card)) {
        SetPhase(Phase::RevealHitCard);
        OnHitCard.Raise(card);
        return;
    }
    Tweens::PunchScale(card.GetObject().transform, glm::vec3(0.15f), 0.3f, 2, 1);
    card.ShowAnimations(IsLastCard());
    OnCardRevealed.Raise(card);
    HandleCommon(card);
    InterruptionManager* queue = InterruptionManager::Instance();
    if (!queue) {
        StartRoutine(WaitRevealAnimation());
        return;
    }
    UpgradeSystem::CardUpgradeManager* upgrades = UpgradeSystem::CardUpgradeManager::Instance();
    if (upgrades && card.cardData && UpgradeSystem::CardUpgradeManager::CanUpgrade(*card.cardData)) {
        // The queued routine may run after these objects are gone, so it holds references and
        // tests them before use.
        Ref<UpgradeSystem::CardUpgradeManager> manager(upgrades);
        Ref<UnpackedCard> shown(card);
        queue->EnqueueCoroutine([manager, shown]() -> Routine {
            if (manager && shown)
                co_await Wait::For(manager->StartRoutine(manager->Upgrade(*shown->cardData, shown->GetObject())));
        });
    }
    // Queued after the upgrade, in the same queue, so that the delay before swiping follows the
    // upgrade instead of running beside it.
    Ref<UnpackRevealGame> self(*this);
    queue->EnqueueCoroutine([self]() -> Routine {
        if (self) co_await Wait::For(self->StartRoutine(self->WaitRevealAnimation()));
    });
}

void UnpackRevealGame::HandleCommon(UnpackedCard& card) {
    if (!IsCommonDuplicate(card)) return;
    Log::Info("HANDLECOMMON: {} {}", card.isDuplicate, card.cardData->rarity ? card.cardData->rarity->AssetName() : "");
    // Only the coin's flight is shown now; the Money is credited with the pack, so a restart cannot pay it twice.
    CurrencyManager::ModifyCurrencyParticles<Money>(1, 1, std::nullopt, 0.1f);
}

Routine UnpackRevealGame::WaitRevealAnimation() {
    const UnpackedCard* card = _currentCard.Get();
    float wait = canSwipeDefaultDelay;
    if (card && card->isDuplicate) {
        wait = canSwipeDuplicateDelay;
    } else {
        if (card && card->isHit) wait = canSwipeHitDelay;
        const CardRarityData* rarity = card && card->cardData ? card->cardData->rarity : nullptr;
        const auto factor = canSwipeDelayMultipliers.find(rarity);
        if (factor != canSwipeDelayMultipliers.end()) wait *= factor->second;
    }
    co_await Wait::Seconds(wait);
    SetPhase(Phase::SwipeCard);
}

void UnpackRevealGame::Update() {
    switch (_phase) {
        case Phase::RevealHitCard:
            if (Input::PointerWentDown()) RevealHitCard();
            break;
        case Phase::SwipeCard:
            // A swipe begins only with a press made in this phase; a finger already held down
            // during Waiting has to be lifted and pressed again.
            if (!_isSwiping) {
                if (Input::PointerWentDown()) StartSwipe();
            } else if (Input::PointerHeld()) {
                Swipe();
            } else {
                EndSwipe();
            }
            break;
        case Phase::Waiting: break;
    }
}

void UnpackRevealGame::StartSwipe() {
    _startingX = GetNormalizedMousePosition().x;
    // Jumps a return or fling still running to its end, so it does not compete with the new drag
    // for the card's position.
    _anim.Complete();
    _isSwiping = true;
    // A tap is a press and a release in one frame: it nudges the card at once.
    if (!Input::PointerHeld()) EndSwipe();
}

void UnpackRevealGame::Swipe() {
    if (!_currentCard) return;
    const float m = CardSwipe::Progress(_startingX, swipeLength);
    Transform& card = _currentCard->GetObject().transform;
    CardSwipe::Follow(card, _currentCardPos, m);
    // Short of a full swipe the card just follows the pointer. From 1 or -1 on the swipe is
    // decided, and the phase is set to Waiting first so the next frame does not decide it again.
    if (std::abs(m) < 1) return;
    SetPhase(Phase::Waiting);
    const float s = m >= 0 ? 1.f : -1.f;
    // Duplicates belong on the negative side, all others on the positive: m = -1.1 is right for a
    // duplicate and, with correctSwipeOnly set, refused for a new card.
    const bool rightWay = _currentCard->isDuplicate ? m < 0 : m >= 0;
    if (correctSwipeOnly && !rightWay) {
        _anim = CardSwipe::Refuse(card, _currentCardPos, s);
        // Clearing _isSwiping ends the drag that was refused; if the pointer is still held, the
        // card stays at rest until a new press.
        _anim.AppendCallback([this] {
            SetPhase(Phase::SwipeCard);
            _isSwiping = false;
        });
        return;
    }
    Accept(m);
}

void UnpackRevealGame::Accept(float m) {
    if (_vfx) _vfx->BackgroundGlow(false);
    // Moved on before the fling starts, because the fling's callback compares it with the card
    // count: swiping the last of three makes it 3, which ends the game.
    ++_currentCardIdx;
    UnpackedCard& card = *_currentCard;
    _anim = CardSwipe::Fling(card.GetObject().transform, _currentCardPos, m);
    OnCardSwiped.Raise(card);
    // Out of sight once it has flown, so it is neither drawn nor taken for the card in front.
    Ref<UnpackedCard> gone(card);
    _anim.AppendCallback([this, gone] {
        if (gone) gone->GetObject().SetActive(false);
        CheckIfGameEnded();
    });
    if (spawner && _currentCardIdx < static_cast<int>(spawner->Cards().size())) {
        Sequence next = Tweens::NewSequence();
        // The next card comes up 0.1 s later, without waiting for the fling's callback.
        next.AppendInterval(0.1f);
        next.AppendCallback([this] { OnCurrentCardChanged(); });
        next.LinkTo(*this);
    }
    _isSwiping = false;
}

// The phase stays SwipeCard, so the player can try again at once.
void UnpackRevealGame::EndSwipe() {
    _isSwiping = false;
    if (!_currentCard) return;
    const float m = CardSwipe::Progress(_startingX, swipeLength);
    _anim = CardSwipe::Return(_currentCard->GetObject().transform, _currentCardPos, m);
}

void UnpackRevealGame::RevealHitCard() {
    if (!_currentCard) return;
    // Leaves RevealHitCard before anything moves, so a second press cannot start the turn again.
    SetPhase(Phase::Waiting);
    UnpackedCard& card = *_currentCard;
    Transform& transform = card.GetObject().transform;
    // Every later size is a multiple of this one and the last is the value itself, so the card
    // ends at the size it began with: from 1 it goes through 0.9, 1.2 and 0.85 back to 1.
    const float scale = transform.LocalScale().x;
    if (_vfx) _vfx->Loading(true);
    card.SetWhiteGlowOverlay(true);
    OnHitCardTap.Raise();

    const auto [duration, angle] = GetRotationAnimation(card.cardData ? card.cardData->rarity : nullptr);
    const float restY = _currentCardPos.y;
    Ref<UnpackedCard> revealed(card);
    // After the turn come 0.15, 0.125 and 0.25 s of scaling and a 0.3 s hold. A rarity of index 1,
    // with its 1.75 s turn, therefore takes 2.575 s before the swipe delay starts.
    _anim = Tweens::NewSequence();
    _anim.Append(Tweens::LocalRotateBy(transform, {0, 1, 0}, angle, duration).Ease(Ease::InCubic));
    _anim.Join(Tweens::Scale(transform, 0.9f * scale, 0.8f * duration).Ease(Ease::InSine));
    _anim.Join(Tweens::LocalMoveY(transform, restY + 0.5f, duration).Ease(Ease::OutSine));
    // Glow and loading effect last through the whole turn and go just before the card pops up.
    _anim.AppendCallback([this, revealed] {
        if (_vfx) _vfx->Loading(false);
        if (revealed) revealed->SetWhiteGlowOverlay(false);
    });
    _anim.Append(Tweens::Scale(transform, 1.2f * scale, 0.15f).Ease(EaseSpec{Ease::OutBack, {.overshoot = 0.2f}}));
    _anim.Join(Tweens::LocalMoveY(transform, restY, 0.15f));
    _anim.AppendCallback([this] {
        OnHitCardRevealVfx.Raise();
        if (_vfx) _vfx->Revealed(true);
    });
    _anim.Append(Tweens::Scale(transform, 0.85f * scale, 0.125f).Ease(EaseSpec{Ease::OutBack, {.overshoot = 0.15f}}));
    _anim.Append(
        Tweens::Scale(transform, scale, 0.25f).Ease(EaseSpec{Ease::OutElastic, {.amplitude = 0.2f, .period = 0.2f}}));
    _anim.AppendCallback([this, revealed] {
        if (!revealed) return;
        revealed->ShowAnimations(IsLastCard());
        if (!revealed->isDuplicate) revealed->DoIdleRotation();
    });
    _anim.AppendInterval(0.3f);
    // Only now does the card count as revealed. The reference is tested because the card may have
    // been destroyed during the sequence; then no swipe delay is started either.
    _anim.OnComplete([this, revealed] {
        if (_vfx) _vfx->Revealed(false);
        if (!revealed) return;
        OnCardRevealed.Raise(*revealed);
        StartRoutine(WaitRevealAnimation());
    });
}

// Runs at the end of each fling, and acts only when the index has passed the last card.
void UnpackRevealGame::CheckIfGameEnded() {
    if (!spawner || _currentCardIdx < static_cast<int>(spawner->Cards().size())) return;
    StartRoutine(EndGame());
}

Routine UnpackRevealGame::EndGame() {
    OnCompleted.Raise();
    // Read from the cards before the wait: the map's animation may outlast them.
    CardData* newHit = nullptr;
    // Tallied over all cards: newHit keeps the first match, so one hit is animated on the map,
    // while duplicateHit only notes that there was at least one.
    bool duplicateHit = false;
    int commons = 0;
    for (const Ref<UnpackedCard>& card : spawner->Cards()) {
        if (!card) continue;
        if (!newHit && IsNewHit(*card) && InCurrentPoolHits(*card)) newHit = card->cardData;
        duplicateHit = duplicateHit || (card->isDuplicate && InCurrentPoolHits(*card));
        commons += IsCommonDuplicate(*card) ? 1 : 0;
    }
    if (newHit)
        if (UI::ProgressionMap::ProgressionMapUI* map = UI::ProgressionMap::ProgressionMapUI::Instance())
            co_await map->PlayHitFoundAnimation(*newHit);
    if (duplicateHit) SaveLoadManager::Instance().trophyRoadSave.SetEasyBattles(2);

    Log::Info("Cards reveal game ended");
    // The tally holds card data and counts, not card objects, so the stack can go before the
    // commit.
    spawner->DestroyCards();
    Commit(commons);
}

void UnpackRevealGame::Commit(int commonDuplicates) {
    // One frame writes the pack's cards, the Money of its Commons, the extra cards' currency and the experience.
    CollectionRules rules = CollectionRules::Current();
    rules.Player().SetDirty();
    // One Money for each duplicate Common, matching the single coin HandleCommon showed for it:
    // three of them credit 3.
    if (commonDuplicates > 0) CurrencyManager::ModifyCurrency<Money>(commonDuplicates, true);
    rules.RemovePackCards();
    SetEnabled(false);
    // The flow after the pack continues through the callback on a level up and through the direct
    // call below otherwise, so the return value decides which of the two paths ends the game.
    const bool levelUp = PlayerLevelManager::AddExperience(UnpackState::ExperienceObtained(),
                                                           [](bool) { PostUnpackFlowHandler::EndGame(); });
    if (!levelUp) PostUnpackFlowHandler::EndGame();
}
