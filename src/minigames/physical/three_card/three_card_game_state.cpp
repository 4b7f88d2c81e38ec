/*
 * Runs one round of the card game through coroutines, tweens and static events. Init starts
 * Introduction, which deals, gathers and deals back the cards, mixes their contents and opens them
 * to picks. OnClick rolls the outcome and Reveal shows it; OnRevealed then leads a win to EndGame
 * and a miss to AskRetry, whose video answer returns through OnRewardedVideo. _cards and _places
 * run in parallel and must change together. _newCardData holds the prize from its draw until a win
 * or EndGame clears it.
 */
#include "minigames/physical/three_card/three_card_game_state.h"

#include <algorithm>

#include "battle/deck_inclusion/auto_inclusion_deck_manager.h"
#include "collection/catalogue/card_data.h"
#include "collection/catalogue/global_data.h"
#include "collection/save/collection_rules.h"
#include "collection/upgrades/card_upgrade_manager.h"
#include "core/design/economy_settings.h"
#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "core/services/random/game_util.h"
#include "core/services/random/random.h"
#include "core/services/timing/interruption_manager.h"
#include "core/states/game_state_manager.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "engine/tweens/tweens.h"
#include "liveops/ads/ads_manager.h"
#include "minigames/framework/click_manager.h"
#include "minigames/physical/three_card/three_card_game_card.h"
#include "packs/shop/shop_state.h"
#include "platform/log.h"
#include "ui/transitions/transition_ui.h"

using ThreeCardGame::ThreeCardGameCard;

namespace {

// Adding the listener, removing it and showing the video all use this one id, so they cannot drift
// apart.
const Advertising::RewardedVideoId RetryVideo{Advertising::RewardedVideo::ThreeCardRevealAnotherCard, ""};

void SetPointerInput(bool active) {
    if (ClickManager* clicks = ClickManager::Instance()) clicks->SetActive(active);
}

}  // namespace

void ThreeCardGameState::Awake() {
    // A duplicate leaves before it registers anything, which is why OnDestroy returns early for it
    // too.
    if (_instance && _instance != this) {
        Log::Warning("Duplicate Singleton of type ThreeCardGameState!");
        Destroy(GetObject());
        return;
    }
    _instance = this;
    GameState::Awake();
    // The object stays off between games; Init switches it on and Dispose off again.
    GetObject().SetActive(false);
    Advertising::AdsManager::AddListener(RetryVideo, this, &ThreeCardGameState::OnRewardedVideo);
    // The cards lie flat, so the upgrade's stage card is stood up from them.
    UpgradeSystem::CardUpgradeManager::stageLiesFlat = [] {
        return dynamic_cast<ThreeCardGameState*>(GameStateManager::State()) != nullptr;
    };
}

void ThreeCardGameState::OnDestroy() {
    if (_instance != this) return;
    Advertising::AdsManager::RemoveListener(RetryVideo, this);
    Release();
}

// The pool and the exclusive set are refreshed on each call, even when the earlier prize is kept,
// because Decoys and the card setups read them later.
CardData* ThreeCardGameState::GetCard() {
    GlobalData::ThreeCardGameCards pool = GlobalData::GetThreeCardGameCards();
    _allCards = std::move(pool.cards);
    _exclusiveCards = std::move(pool.exclusive);
    const CollectionRules rules = CollectionRules::Current();
    std::vector<CardData*> missing;
    std::ranges::copy_if(_allCards, std::back_inserter(missing), [&](CardData* card) { return !rules.HasCard(card); });
    if (_newCardData && (!rules.HasCard(_newCardData) || missing.empty())) return _newCardData;
    _newCardData = GameUtil::GetRandomElement(missing.empty() ? _allCards : missing);
    return _newCardData;
}

float ThreeCardGameState::GuessProbability() const {
    // By the third pick both missed decoys have left the row and only the prize remains, so a
    // losing roll would have no decoy to show.
    if (_guesses >= 2) return 1;
    const int wins = SaveLoadManager::Instance().trophyRoadSave.Wins();
    const ThreeCardGameSettings defaults;
    // Without loaded design data the default-constructed settings supply the chances.
    const ThreeCardGameSettings* settings = GameDesign::ThreeCard();
    const auto pair = (settings ? *settings : defaults).ForWins(wins);
    return _guesses == 0 ? pair.firstRevealProbability : pair.secondRevealProbability;
}

// Takes the place's left edge, adds half a card to reach its middle, then shifts left by half the
// row's width. With width 6.3 and spacing 0.5 the step is 6.8 and the row 19.9 wide, so around
// centre 0 the places fall at -6.8, 0 and 6.8.
float ThreeCardGameState::RowX(int index, float centreX, float spacing) {
    const float step = CardSize.x + spacing;
    return centreX + step * static_cast<float>(index) + CardSize.x / 2 - (step * CardsAmount - spacing) / 2;
}

glm::vec3 ThreeCardGameState::RowPosition(int index) const {
    // Height and depth come straight from the marker, or from this object without one; only x
    // depends on the place.
    glm::vec3 centre = spawnPlaceholder ? spawnPlaceholder->transform.Position() : GetTransform().Position();
    centre.x = RowX(index, centre.x, cardSpacing);
    return centre;
}

void ThreeCardGameState::Init() {
    GameState::Init();
    GetObject().SetActive(true);
    _guesses = 0;
    _ended = false;
    _offeringRetry = false;
    StartRoutine(Introduction());
}

void ThreeCardGameState::Dispose() {
    GameState::Dispose();
    DestroyCards();
    GetObject().SetActive(false);
}

void ThreeCardGameState::DestroyCards() {
    // A reference may already be empty if its card was destroyed elsewhere, hence the check before
    // each Destroy.
    for (const Ref<ThreeCardGameCard>& card : _cards)
        if (card) Destroy(card->GetObject());
    _cards.clear();
    _places.clear();
}

Routine ThreeCardGameState::Introduction() {
    co_await Wait::Seconds(0.7f);
    // A prize drawn before the game is kept. Only GetCard sets one, and it fills the pool as well,
    // so Decoys has its data either way.
    if (!_newCardData && !GetCard()) {
        Log::Error("The three-card game has no card to offer");
        EndGame();
        co_return;
    }
    // The entrances overlap, so awaiting them one after another ends when the last has finished.
    for (const Tween& entrance : Deal()) co_await entrance;
    co_await Wait::Seconds(lookCardsTime);
    // The movement helpers start their tweens and return at once with the time they need; the wait
    // here is what keeps the steps from overlapping.
    co_await Wait::Seconds(TurnAndGather());
    co_await Wait::Seconds(0.3f);
    co_await Wait::Seconds(Shuffle());
    co_await Wait::Seconds(0.1f);
    co_await Wait::Seconds(DealBack());
    co_await Wait::Seconds(0.1f);
    // The moves so far bring each card back to its own place. The real mixing happens here, once
    // the cards lie face down and still, so following a card by eye tells nothing.
    ShuffleContents();
    SetInteractable(true);
    SetPointerInput(true);
    OnReadyToChoose.Raise();
}

std::vector<CardData*> ThreeCardGameState::Decoys() const {
    // The decoys are cards the player owns; a pool short of them lends its other cards, never the prize.
    const CollectionRules rules = CollectionRules::Current();
    std::vector<CardData*> owned, others;
    for (CardData* card : _allCards)
        if (card != _newCardData) (rules.HasCard(card) ? owned : others).push_back(card);
    std::vector<CardData*> decoys = GameUtil::GetRandomElements(owned, CardsAmount - 1);
    // With one owned card to spare, decoys holds 1 and missing is 2 - 1 = 1, so one card comes
    // from the others. A very small pool can still leave fewer than two decoys.
    const int missing = CardsAmount - 1 - static_cast<int>(decoys.size());
    for (CardData* card : GameUtil::GetRandomElements(others, missing)) decoys.push_back(card);
    return decoys;
}

std::vector<Tween> ThreeCardGameState::Deal() {
    DestroyCards();
    // The prize is spawned first but belongs in the middle, so the row is gathered by place and
    // then copied from left to right.
    std::vector<Ref<ThreeCardGameCard>> row(CardsAmount);
    ThreeCardGameCard& prize = Spawn(*_newCardData, 1, true);
    row[1] = prize;
    const std::vector<CardData*> decoys = Decoys();
    for (size_t i = 0; i < decoys.size(); ++i) {
        const int index = i == 0 ? 0 : 2;
        row[static_cast<size_t>(index)] = Spawn(*decoys[i], index, false);
    }
    // Empty places are skipped: with a single decoy _cards holds two cards and _places is {0, 1}.
    for (int place = 0; place < CardsAmount; ++place)
        if (row[static_cast<size_t>(place)]) {
            _cards.push_back(row[static_cast<size_t>(place)]);
            _places.push_back(place);
        }

    Transform& prizeTransform = prize.GetTransform();
    // The prize starts at the reveal marker for a close look, and the sequence below brings it
    // down to the middle place.
    if (cardRevealPlaceholder) {
        prizeTransform.SetPosition(cardRevealPlaceholder->transform.Position());
        prizeTransform.SetRotation(cardRevealPlaceholder->transform.Rotation());
    }
    Sequence entrance = Tweens::NewSequence();
    entrance.Append(prize.SpawnCardAnimation(0))
        .AppendInterval(1.8f)
        .Append(Tweens::Move(prizeTransform, RowPosition(1), 0.3f))
        .Append(Tweens::Rotate(prizeTransform, {0, 0, 0}, 0.1f));
    // DestroyCards may remove the card while it is still arriving, so the sequence is tied to the
    // card's life.
    entrance.LinkTo(prize.GetObject());
    std::vector<Tween> entrances{entrance};
    for (const Ref<ThreeCardGameCard>& card : _cards)
        if (card.Get() != &prize) entrances.push_back(card->SpawnCardAnimation(spawnCardsDelay));
    return entrances;
}

// The index is a place in the row, not a position in _cards. Deal may move the prize away again
// right after this.
ThreeCardGameCard& ThreeCardGameState::Spawn(CardData& card, int index, bool isNew) {
    ThreeCardGameCard* made = nullptr;
    World::Current().Build([&] { made = &cardPrefab(GetObject()); });
    made->GetObject().name = "Card " + std::to_string(index);
    Log::Info("{}", card.AssetName());
    made->Setup(card, isNew, _exclusiveCards.contains(&card));
    made->GetTransform().SetPosition(RowPosition(index));
    made->GetTransform().SetEulerAngles({0, 0, 0});
    return *made;
}

// Works from the rightmost card to the left, each starting 0.2 s after the one before. Card 2 goes
// first to height 0.6 and card 0 last to height 0. For three cards the last jump starts at 0.4 s
// and takes 0.5 s, so 0.9 is returned; an empty row gives 0.
float ThreeCardGameState::TurnAndGather() {
    const glm::vec3 stack = shufflePlaceholder ? shufflePlaceholder->transform.Position() : RowPosition(1);
    float longest = 0;
    const int count = static_cast<int>(_cards.size());
    for (int i = count - 1; i >= 0; --i) {
        const float a = static_cast<float>(count - 1 - i);
        ThreeCardGameCard& card = *_cards[static_cast<size_t>(i)];
        card.Hide(0.3f + 0.2f * a);
        card.Jump(stack + glm::vec3(0, 0.3f * static_cast<float>(i), 0), 10, 0.5f, 0.2f * a);
        longest = std::max(longest, 0.2f * a + 0.5f);
    }
    return longest;
}

// Starts all the beats at once and staggers them by delay. Three beats of 0.5 s return 1.5 s.
float ThreeCardGameState::Shuffle() {
    Sequence beats = Tweens::NewSequence();
    for (int k = 0; k < shufflesCount; ++k) {
        beats.AppendCallback([] { OnCardsShuffle.Raise(); }).AppendInterval(shuffleTime);
        for (size_t i = 0; i < _cards.size(); ++i) {
            // Neighbours are pushed to opposite sides, even indexes right and odd ones left, with
            // a little random depth. Normalising afterwards gives every punch the same strength,
            // shuffleScale.
            glm::vec3 direction{i % 2 == 1 ? -1.f : 1.f, 0, 0.4f * Random::Range(-1.f, 1.f)};
            const float length = glm::length(direction);
            direction = length > 1e-5f ? direction / length : glm::vec3(0);
            // The delay of k beats lines each punch up with the event that the sequence raises for
            // the same beat.
            Tweens::PunchPosition(_cards[i]->GetTransform(), shuffleScale * direction, shuffleTime, 3, 0.5f)
                .Delay(shuffleTime * static_cast<float>(k));
        }
    }
    beats.LinkTo(GetObject());
    return shuffleTime * static_cast<float>(shufflesCount);
}

float ThreeCardGameState::DealBack() {
    // The stored place is used instead of i because they differ in a short row: a prize with no
    // decoys is card 0 but belongs in place 1.
    for (size_t i = 0; i < _cards.size(); ++i) _cards[i]->Jump(RowPosition(_places[i]), 7, 0.4f, 0);
    return 0.4f;
}

// The card objects stay where they are and only swap data. Whether a card is the prize is worked
// out again by comparing pointers, so the flag travels with the data.
void ThreeCardGameState::ShuffleContents() {
    std::vector<CardData*> contents;
    for (const Ref<ThreeCardGameCard>& card : _cards) contents.push_back(card->Data());
    GameUtil::Shuffle(contents);
    for (size_t i = 0; i < _cards.size(); ++i)
        _cards[i]->Setup(*contents[i], contents[i] == _newCardData, _exclusiveCards.contains(contents[i]));
}

void ThreeCardGameState::SetInteractable(bool interactable) {
    for (const Ref<ThreeCardGameCard>& card : _cards)
        if (card) card->SetInteractable(interactable);
}

void ThreeCardGameState::OnClick(ThreeCardGameCard& card) {
    _clickedCard = card;
    // The roll must come before the count goes up, because GuessProbability reads _guesses as the
    // number of picks already made.
    const bool success = Random::Value() <= GuessProbability();
    ++_guesses;
    // A winning roll on a decoy looks for the prize, and a losing roll on the prize looks for a
    // decoy. When roll and card agree, nothing is swapped.
    if (success != card.IsNew()) {
        const auto partner = std::ranges::find_if(_cards, [&](const Ref<ThreeCardGameCard>& other) {
            return other && other.Get() != &card && other->IsNew() == success;
        });
        if (partner == _cards.end()) {
            Log::Error("Something gone wrong!");
            return;
        }
        ThreeCardGameCard& other = **partner;
        Log::Info("Success: {}, swapping {} with {}", success, card.GetObject().name, other.GetObject().name);
        // Both contents are taken before either Setup. After the first one card.Data() would give
        // the new content, and both cards would end up the same.
        CardData& mine = *card.Data();
        CardData& theirs = *other.Data();
        card.Setup(theirs, &theirs == _newCardData, _exclusiveCards.contains(&theirs));
        other.Setup(mine, &mine == _newCardData, _exclusiveCards.contains(&mine));
    }
    Reveal(card);
    // Locks the whole row until a rewarded video opens it for another pick.
    SetInteractable(false);
    OnCardSelected.Raise();
}

void ThreeCardGameState::Reveal(ThreeCardGameCard& card) {
    // Without a reveal marker the card turns up flat where it lies.
    glm::vec3 position = card.GetTransform().Position(), euler{0, 0, 0};
    if (cardRevealPlaceholder) {
        position = cardRevealPlaceholder->transform.Position();
        euler = cardRevealPlaceholder->transform.EulerAngles();
    }
    // The callback holds a Ref and tests it, since the card may be destroyed before its reveal
    // animation ends.
    Ref<ThreeCardGameCard> revealed = card;
    card.Reveal(position, euler, [this, revealed] {
        if (revealed) OnRevealed(*revealed);
    });
}

void ThreeCardGameState::OnRevealed(ThreeCardGameCard& card) {
    CardData& data = *card.Data();
    // Raised before the collection changes, so listeners still see it as it was before this card.
    OnCardRevealed.Raise(card.IsNew(), data);
    CollectionRules rules = CollectionRules::Current();
    if (card.IsNew()) {
        _newCardData = nullptr;
        rules.AddCard(&data);
        // Waits 3 s, then up to 4 s more for a press, so a win leaves by itself after about 7 s.
        StartRoutine(WaitForClickOrAutoContinue(3, 4, [this] { EndGame(); }));
        return;
    }
    // Decided once, before the upgrade is presented, and the same answer later controls whether
    // the duplicate is added.
    const bool upgrades = UpgradeSystem::CardUpgradeManager::CanUpgrade(data);
    InterruptionManager* queue = InterruptionManager::Instance();
    auto* presenter = UpgradeSystem::CardUpgradeManager::Instance();
    Ref<ThreeCardGameCard> shown = card;
    // Queued ahead of carryOn, so the retry offer follows the upgrade. Without a queue the
    // presentation is left out and carryOn runs directly.
    if (queue && presenter && upgrades)
        queue->EnqueueCoroutine([presenter, &data, shown]() -> Routine {
            if (shown) co_await Wait::For(presenter->StartRoutine(presenter->Upgrade(data, shown->GetObject())));
        });
    const auto carryOn = [this, upgrades, &data] {
        // The duplicate is counted only here, after the upgrade's turn in the queue.
        if (upgrades) CollectionRules::Current().AddCard(&data);
        StartRoutine(WaitForClickOrAutoContinue(1, 3, [this] { AskRetry(); }));
    };
    if (queue)
        queue->EnqueueCallback(carryOn);
    else
        carryOn();
}

// The callback runs exactly once, by press or by timeout. A held pointer counts, so a finger
// already down when the delay ends skips the wait.
Routine ThreeCardGameState::WaitForClickOrAutoContinue(float initialDelay, float autoSkipTime,
                                                       std::function<void()> callback) {
    co_await Wait::Seconds(initialDelay);
    float waited = 0;
    while (waited < autoSkipTime && !Input::PointerHeld()) {
        co_await Wait::Frames(1);
        waited += Time::DeltaTime();
    }
    callback();
}

void ThreeCardGameState::AskRetry() {
    Advertising::AdsManager* ads = Advertising::AdsManager::Instance();
    if (!ads || !ads->RewardedAvailable()) {
        EndGame();
        return;
    }
    if (ThreeCardGameCard* picked = _clickedCard.Get()) {
        Transform& transform = picked->GetTransform();
        Tweens::Move(transform, transform.Position() + transform.Forward() * 15.f, 0.3f);
        Object* gone = &picked->GetObject();
        // The object lives on until the shrink ends, but the card leaves the lists below at once,
        // so the next pick can neither swap with it nor unlock it.
        Tweens::Scale(transform, 0.4f, 0.3f).OnComplete([gone] { Destroy(*gone); });
        Log::Warning("REMOVED {}", gone->name);
        const auto removed = std::ranges::find_if(_cards, [picked](const auto& card) { return card.Get() == picked; });
        if (removed != _cards.end()) {
            // The place goes first, because its index is worked out from an iterator that
            // _cards.erase invalidates.
            _places.erase(_places.begin() + (removed - _cards.begin()));
            _cards.erase(removed);
        }
    }
    // Set before the event, as a listener may ask for the video at once and OnRewardedVideo
    // ignores answers while this is false.
    _offeringRetry = true;
    OnAskRetry.Raise();
}

// Only asks for the video; the result arrives through the listener added in Awake.
void ThreeCardGameState::ShowRewardedVideo() {
    Advertising::AdsManager* ads = Advertising::AdsManager::Instance();
    if (!ads) {
        EndGame();
        return;
    }
    ads->TryToShowRewardedAd(RetryVideo.Type, RetryVideo.Key);
}

void ThreeCardGameState::OnRewardedVideo(bool success) {
    // The callback hears every video of its placement; only the one offered after a miss matters, and only once.
    if (!std::exchange(_offeringRetry, false) || _ended) return;
    if (!success) {
        EndGame();
        return;
    }
    // Pointer input has stayed on since Introduction, so unlocking the remaining cards is enough
    // for a new pick.
    SetInteractable(true);
    OnReadyToChoose.Raise();
}

void ThreeCardGameState::EndGame() {
    // Several paths can arrive here, such as a refusal and a late video answer; the first wins and
    // the rest do nothing.
    if (std::exchange(_ended, true)) return;
    _offeringRetry = false;
    SetPointerInput(false);
    // Dropped after a loss too, so the next game draws afresh.
    _newCardData = nullptr;
    // GoToNextState is handed over as the way out of the deck offer. When the offer is taken up it
    // must not also be called here, or the state would change twice.
    if (CollectionRules::Current().HasNewCards() && AutoInclusionDeckManager::TryToIncludeCardInDeck(GoToNextState)) {
        DestroyCards();
        OnAutoInclusionInDeck.Raise();
        return;
    }
    GoToNextState();
}

void ThreeCardGameState::GoToNextState() {
    TransitionUI::FadeInOut([] { GameStateManager::SetState<ShopState>(true); });
}
