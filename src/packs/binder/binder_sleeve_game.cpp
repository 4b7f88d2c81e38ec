// The binder's sleeve game: walking from new card to new card, and the rewards of completed pages and sets.
#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/rewards/rv_super_pack.h"
#include "collection/save/collection_rules.h"
#include "core/services/timing/coroutine_utility.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "liveops/analytics/sdk_events.h"
#include "packs/binder/binder.h"
#include "packs/binder/binder_card.h"
#include "packs/binder/binder_page.h"
#include "packs/binder/binder_sleeve_simulation.h"
#include "packs/post_pack/pack_reward_ui.h"
#include "platform/log.h"
#include "ui/info/missing_card_info_ui.h"

namespace {

constexpr float AfterInsertDelay = 0.5f;
constexpr float PageSeekDelay = 0.15f;
constexpr float AutoCloseCelebration = 5;

// A missing card or a card without a set gives -1, so the result can be compared without further
// checks.
int SetIndexOf(const CardData* card) { return card && card->set ? card->set->setIndex : -1; }

}  // namespace

void Binder::StartSleeveGame() {
    Log::Info("StartSleeveGame");
    // With nothing to sleeve, the end is raised without a start before it, so listeners to the end
    // must cope with that.
    if (_newBinderCards.empty()) {
        Log::Info("NewBInderCards {}", 0);
        EndSleeveGame();
        return;
    }
    _sleeveGame = true;
    OnSleeveGameStart();
    StartRoutine(GoToPageAndStartGame());
}

void Binder::EndSleeveGame() {
    // Listeners run while `_sleeveGame` is still true, so `ShowCard` and `ShowMissingCardInfo`
    // refuse calls made from them.
    OnSleeveGameEnd();
    _sleeveGame = false;
}

Routine Binder::GoToPageAndStartGame() {
    // The queue must not be empty, which both callers check first. The card leaves the queue here,
    // before its sleeve game starts.
    CardData* card = _newBinderCards.front();
    _newBinderCards.erase(_newBinderCards.begin());
    // `cardIndex` counts from 1: card 9 is the last sleeve (8) of page 0, and card 10 is sleeve 0
    // of page 1.
    const int page = (card->cardIndex - 1) / CardsPerPage;
    // The walk goes forwards, so the cards must be queued in page order, starting no earlier than
    // the current page.
    if (page < _currentPageIndex) {
        Log::Error("Try to go to previous page");
        co_return;
    }
    while (_currentPageIndex < page) {
        const int before = _currentPageIndex;
        NextPage();
        co_await Wait::Seconds(PageSeekDelay);
        // A refused flip would otherwise wait here for ever.
        if (_currentPageIndex == before) co_await Wait::Until([this] { return _swipingCounter == 0; });
    }
    // Raised even when no flip was needed, so the progress bar also appears for a card on the page
    // already open.
    OnPageShown(page);
    BinderCard& slot = _currentPage->GetCard((card->cardIndex - 1) % CardsPerPage);
    slot.SetShow(true);
    slot.StartSleeveGame(*simulation);
    OnSingleCardSleeveGameStart(slot);
}

void Binder::OnCardInserted(CardData& card) {
    // The page's gift is decided and saved in the frame the card left the new cards, so no quit can lose it.
    const CollectionRules rules = CollectionRules::Current();
    const bool pageCompleted = rules.IsPageCompleted(_binderSetIndex, _currentPageIndex);
    // Cleared for each card, so a gift from an earlier page is not shown again.
    _giftPack = nullptr;
    // The page that completes the set gives no pack, since the set's own celebration takes its
    // place.
    if (pageCompleted && !rules.IsSetCompleted(_binderSetIndex)) GivePageReward();
    CardData* inserted = &card;
    CoroutineUtility::Delay(*this, AfterInsertDelay,
                            [this, inserted, pageCompleted] { AfterCardInserted(inserted, pageCompleted); });
}

void Binder::GivePageReward() {
    Log::Info("giveReward");
    PackPool* pool = CollectionRules::Current().CurrentPackPool();
    // On this way out `_giftPack` stays null, and `ShowReward` then skips the gift and still ends
    // the game.
    if (!pool || !pool->progressionPack) {
        Log::Error("The current pack pool has no progression pack to give");
        return;
    }
    RvSuperPack::SetCurrentPackIsGift(true);
    CollectionRules::Current().Unpack(pool->progressionPack);
    _giftPack = pool->progressionPack;
}

// `pageCompleted` is the answer from the frame of the insertion, passed along so that the delay
// cannot change it.
void Binder::AfterCardInserted(CardData* card, bool pageCompleted) {
    Log::Info("IS PAGE COMPLETED {} {} {}", _binderSetIndex, _currentPageIndex, pageCompleted);
    if (pageCompleted) {
        ShowReward();
        return;
    }
    const CollectionRules rules = CollectionRules::Current();
    if (rules.HasNewCards()) {
        CardData* next = rules.GetNewCards().front();
        const int nextSet = SetIndexOf(next), insertedSet = SetIndexOf(card);
        // The next card belongs to another binder. Going from set 2 to set 4 closes this one,
        // moves by 4 - 2 = 2 binders, loads set 4, opens it and starts the game anew, each step
        // run from the callback of the one before.
        if (nextSet != insertedSet) {
            // Cleared without raising `OnSleeveGameEnd`, because the game carries on in the next
            // binder.
            _sleeveGame = false;
            CloseBinder([this, nextSet, insertedSet] {
                ChangeBinder(nextSet - insertedSet, [this, nextSet] {
                    Init(nextSet);
                    OpenBinder([this] { StartSleeveGame(); });
                });
            });
            return;
        }
    }
    NextNewBinderCard();
}

void Binder::NextNewBinderCard() {
    if (!_newBinderCards.empty()) {
        StartRoutine(GoToPageAndStartGame());
        return;
    }
    Log::Info("NextNewBinderCard {}", 0);
    // The last card gets the same pause again before the game ends.
    CoroutineUtility::Delay(*this, AfterInsertDelay, [this] { EndSleeveGame(); });
}

void Binder::ShowReward() {
    _active = false;
    const bool setCompleted = CollectionRules::Current().IsSetCompleted(_binderSetIndex);
    Log::Info("is set completed {}", setCompleted);
    // The report names the binder that was completed, which need not be the collection's current set.
    if (setCompleted) SDKEvents::BinderCompleted(_binderSetIndex);
    // Either a set or a gift is passed on, not both: -1 stands for no completed set, and null for
    // no gift.
    const int completedSet = setCompleted ? _binderSetIndex : -1;
    CardPackData* gift = setCompleted ? nullptr : _giftPack;
    // The set and the gift are captured by value, so the callback does not depend on what the
    // members hold when the glow ends.
    _currentPage->PageCompletedAnimation([this, completedSet, gift] {
        PutBackCard();
        if (completedSet >= 0) {
            StartRoutine(BinderCompletedAnimation(completedSet));
        } else if (gift) {
            if (PackRewardUI* overlay = PackRewardUI::Instance()) overlay->GivePackReward(*gift, gift->displayName);
        }
        Log::Info("ShowReward1");
        // Comes after the gift is up, because the progress bar checks for the gift when the end is
        // raised. A completed page ends the game even if new cards remain, and the set's
        // celebration runs on by itself.
        EndSleeveGame();
    });
}

Routine Binder::BinderCompletedAnimation(int setIndex) {
    OnSetCompleted(setIndex);
    co_await Wait::Seconds(1);
    // The routine does not wait for the binder to report that it has closed. The fixed two seconds
    // that follow have to cover it.
    CloseBinder(&Binder::RaiseBinderClose);
    co_await Wait::Seconds(2);
    OnSetCompletedClosed();
    co_await Wait::Seconds(2);
    float waited = 0;
    // Goes on when the pointer is held, or once more than five seconds have passed. A pointer
    // already held skips the wait.
    while (!Input::PointerHeld() && waited <= AutoCloseCelebration) {
        co_await Wait::NextFrame();
        waited += Time::DeltaTime();
    }
    OnSetCompletedAfterClick();
}

void Binder::ShowCard(BinderCard& card) {
    // One card is shown at a time, and just from the current page, so a tap on another page's
    // sleeve during a flip does nothing.
    if (!_open || _sleeveGame || _currentlyShowingCard || card.PageIndex() != _currentPageIndex ||
        UI::MissingCardInfoUI::IsOpen())
        return;
    card.ShowCard(*showCardTarget);
    _currentlyShowingCard = &card;
    _clickOnCard = true;
    OnCardClicked();
}

void Binder::PutBackCard() {
    // Callers need not check first: with no card up close this does nothing.
    if (!_currentlyShowingCard) return;
    _currentlyShowingCard->PutBack();
    _currentlyShowingCard = {};
}

void Binder::ShowMissingCardInfo(const CardData& card) {
    // The same conditions as for showing a card, except that the page is not compared, since the
    // hint is asked for by card and not by sleeve.
    if (!_open || _sleeveGame || _currentlyShowingCard || UI::MissingCardInfoUI::IsOpen()) return;
    Log::Info("ShowMissingCardInfo {}", card.cardName.empty() ? card.AssetName() : card.cardName);
    UI::MissingCardInfoUI::ShowInfo(card);
}
