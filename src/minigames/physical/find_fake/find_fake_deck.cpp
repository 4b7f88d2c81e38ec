/*
 * Builds the stack of copies, deals it from the back in groups of `_duplicates`, and reports each
 * group's flaw through `CardsShown`. `BuildDeck` comes first, since it fixes the group size,
 * spacings and row start that dealing uses. Dealt copies move to `_currentCards`, which is emptied
 * when they are sent away.
 */
#include "minigames/physical/find_fake/find_fake_deck.h"

#include <string>

#include "core/design/game_design.h"
#include "core/services/random/random.h"
#include "core/services/timing/coroutine_utility.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "minigames/physical/find_fake/find_fake_card.h"
#include "minigames/physical/find_fake/find_fake_card_animator.h"
#include "minigames/physical/find_fake/find_fake_spot.h"

namespace FindFake {

void FindFakeDeck::BuildDeck(const std::vector<CardData*>& cardDataList, int duplicatesAmount) {
    RemoveAllCards();
    const FindFakeSettings* authored = GameDesign::FindFake();
    _settings = authored ? Spacing{authored->deckSpacing, authored->scanSpacing, authored->showCardDelay} : Spacing{};
    // An amount of 2 gives 3 copies; -1 or less gives none, and then the modulo below is never
    // reached.
    _duplicates = std::max(0, duplicatesAmount + 1);
    for (size_t k = 0; k < cardDataList.size() && cardPrefab; ++k) {
        // One draw serves the whole group, so exactly one copy matches: a draw of 500 with 3
        // copies makes index 2 the fake.
        const int fake = Random::Range(0, 1000);
        for (int i = 0; i < _duplicates; ++i) {
            FindFakeCard* card = nullptr;
            World::Current().Build([&] { card = &cardPrefab(GetObject()); });
            card->GetObject().name = "Fake Card (" + std::to_string(_cards.size()) + ")";
            Transform& pose = card->GetTransform();
            pose.SetLocalEulerAngles({0, 0, 180});
            // The step runs on across groups: with 3 copies and spacing 0.3, the second card's
            // first copy sits at 0.9.
            const float c = _settings.deckSpacing * static_cast<float>(i + static_cast<int>(k) * _duplicates);
            pose.SetLocalPosition({0, c, c});
            card->Setup(*cardDataList[k], fake % _duplicates == i);
            _cards.emplace_back(*card);
        }
    }
    // Centres the row: 3 copies at spacing 3 start at 1.5 - 4.5 = -3, giving offsets -3, 0 and 3.
    _startX = _settings.scanSpacing * 0.5f - _settings.scanSpacing * (static_cast<float>(_duplicates) * 0.5f);
}

void FindFakeDeck::ShowNextCards(const Transform& scanCenterTrans) {
    _currentCards.clear();
    FindFakeSpot* spot = nullptr;
    const glm::vec3 scan = scanCenterTrans.Position();
    for (int i = 0; i < _duplicates && !_cards.empty(); ++i) {
        Ref<FindFakeCard> card = _cards.back();
        _cards.pop_back();
        // A copy that is gone still uses up its place, so the others keep their positions.
        if (!card) continue;
        if (card->IsFake()) spot = card->Spot.Get();
        _currentCards.push_back(card);
        const float x = scan.x + _startX + _settings.scanSpacing * static_cast<float>(i);
        card->RevealCardInPos(_settings.showCardDelay * static_cast<float>(i), {x, scan.y, scan.z});
    }
    // Counted from the last take-off: 3 copies staggered by 0.5 s give 1 + 1 = 2 s, when the last
    // one-second flight ends.
    const float landed = _settings.showCardDelay * static_cast<float>(_duplicates - 1) + ShownDelay;
    Ref<FindFakeSpot> shown(spot);
    CoroutineUtility::Delay(*this, landed, [this, shown] {
        if (CardsShown) CardsShown(shown.Get());
    });
}

void FindFakeDeck::RemoveCurrentCards() {
    for (const Ref<FindFakeCard>& card : _currentCards)
        if (card) card->RemoveCard();
    _currentCards.clear();
}

void FindFakeDeck::RemoveAllCards() {
    for (auto* list : {&_cards, &_currentCards}) {
        for (const Ref<FindFakeCard>& card : *list)
            if (card) {
                // Stops the tweens before the card they move is destroyed.
                if (FindFakeCardAnimator* animator = card->Animator()) animator->KillSequence();
                Destroy(card->GetObject());
            }
        list->clear();
    }
}

}  // namespace FindFake
