/*
 * Runs the album of one card set on pages borrowed from a pool. Init chooses the set and
 * InitializeSync fills its first page; OpenBinder sets _open once the pages have moved into place,
 * and from then on Update turns drags into page flips or, while a card is shown, taps into putting
 * it back. A flip changes _currentPage and _currentPageIndex at once, while the old page stays out
 * of the pool until its animation ends. CloseBinder flips back to page 0 before the cover shuts.
 */
#include "packs/binder/binder.h"

#include <algorithm>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/rewards/rv_super_pack.h"
#include "collection/save/collection_rules.h"
#include "core/services/pools/object_pool_util.h"
#include "engine/animation/animator_component.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "packs/binder/binder_card.h"
#include "packs/binder/binder_graphic.h"
#include "packs/binder/binder_page.h"
#include "platform/log.h"
#include "ui/info/missing_card_info_ui.h"

namespace {

constexpr int PrewarmedPages = 5;
constexpr float ClosingFlipDelay = 0.1f;
constexpr float SetSlideDistance = 40;
constexpr float SetSlideDuration = 0.5f;
constexpr float PutBackTolerance = 50;
constexpr float PageRiseDuration = 0.1f;

}  // namespace

Binder::~Binder() { Release(); }

void Binder::Awake() {
    _instance = this;
    BinderCard::OnCardInserted.Add(this, &Binder::OnCardInserted);
    auto build = binderPagePrefab;
    _pagePool = std::make_unique<ObjectPool<BinderPage>>(ObjectPoolUtil::CreateBasicPool<BinderPage>(
        [build](Object& parent) -> BinderPage& { return build(parent); }, *pagesParent));
    ObjectPoolUtil::Prewarm(*_pagePool, PrewarmedPages);
    GetObject().SetActive(false);
    if (dummyGraphic) dummyGraphic->GetObject().SetActive(false);
}

void Binder::OnDestroy() { Release(); }

// Runs from OnDestroy and again from the destructor, so it must bear being repeated. _instance is
// cleared only while it still points here, otherwise a binder that woke later would lose its
// registration.
void Binder::Release() {
    BinderCard::OnCardInserted.RemoveAll(this);
    if (_instance == this) _instance = nullptr;
}

// The first new card decides which set opens, and setIndex counts only when there is none or it
// has no set: with setIndex 2 and a first new card from set 5, set 5 opens. _binderSetIndex must
// be settled before InitializeSync, which builds from it.
void Binder::Init(int setIndex) {
    _newBinderCards = CollectionRules::Current().GetNewCards();
    _binderSetIndex =
        _newBinderCards.empty() || !_newBinderCards.front()->set ? setIndex : _newBinderCards.front()->set->setIndex;
    mainGraphic->SetBinderGraphic(_binderSetIndex);
    dummyGraphic->GetObject().SetActive(false);
    mainGraphic->GetTransform().SetLocalPosition({0, 0, 0});
    _cardSet = &GlobalData::GetSet(_binderSetIndex);
    _numberOfPages = _cardSet->NumberOfPages();
    Log::Info("BINDER INITIALIZE {} -> {}", setIndex, _numberOfPages);
    ResetBinderPosition();
    InitializeSync();
}

void Binder::InitializeSync() {
    const CollectionRules rules = CollectionRules::Current();
    _cardSet = &GlobalData::GetSet(_binderSetIndex);
    _numberOfPages = _cardSet->NumberOfPages();
    const auto owned = rules.GetCollection(_binderSetIndex);
    _currentCollection = {owned.begin(), owned.end()};
    _newBinderCards = rules.GetNewCards();
    // Emptying _pages before the loop leaves no entry for a page that is back in the pool.
    for (const auto& page : std::exchange(_pages, {}))
        if (page) _pagePool->Release(*page);
    _currentPageIndex = 0;
    _swipingCounter = 0;
    BinderPage& page = GetPageFromPool();
    page.GetTransform().SetLocalPosition({0, HeightByIndex(1), 0});
    page.SetTurned(false);
    _currentPage = &page;
    SetPageContent(page, 0);
}

void Binder::ResetBinderPosition() {
    _open = false;
    coverAnimator->Play("Close", 1);
    coverAnimator->Advance(0);
    pagesParent->transform.SetLocalPosition(pagesParentPosWhenClose);
    pagesParent->transform.SetLocalEulerAngles(pagesParentRotWhenClose);
}

void Binder::SetPageContent(BinderPage& page, int pageIndex) {
    const auto cards = _cardSet->GetCardsInPage(pageIndex);
    for (int slot = 0; slot < CardsPerPage; ++slot) {
        if (slot >= static_cast<int>(cards.size()) || !cards[slot]) {
            page.HideCard(slot);
            continue;
        }
        CardData* card = cards[slot];
        // An owned card that still waits to be sleeved is passed as not shown: with A and B owned
        // and B new, A gets true and B false.
        const bool show =
            _currentCollection.contains(card) && std::ranges::find(_newBinderCards, card) == _newBinderCards.end();
        // Pages are reused, so a slot hidden for an earlier, shorter page has to be switched on
        // again.
        page.GetCard(slot).GetObject().SetActive(true);
        page.SetCard(slot, pageIndex, *card, show, _missingCardInfoEnabled);
    }
}

BinderPage& Binder::GetPageFromPool() {
    BinderPage& page = _pagePool->Get();
    _pages.emplace_back(&page);
    return page;
}

void Binder::ReleasePage(BinderPage& page) {
    std::erase_if(_pages, [&](const Ref<BinderPage>& held) { return held.Get() == &page || !held; });
    _pagePool->Release(page);
}

void Binder::SetActive(bool isActive) {
    Log::Info("Set Active {}", isActive);
    _active = isActive;
    GetObject().SetActive(isActive);
}

void Binder::EnableMissingCardInfo(bool active) {
    _missingCardInfoEnabled = active;
    if (_currentPage && _cardSet) SetPageContent(*_currentPage, _currentPageIndex);
}

CardData* Binder::NextNewCard() const { return _newBinderCards.empty() ? nullptr : _newBinderCards.front(); }

int Binder::Swipe(glm::vec2 lastMousePos) const {
    const float d = (Input::PointerPosition().x - lastMousePos.x) / static_cast<float>(Screen::Width());
    if (d < -swipeLength) return -1;
    if (d > swipeLength) return 1;
    return 0;
}

void Binder::Update() {
    if (!_active || !_open || _sleeveGame || UI::MissingCardInfoUI::IsOpen()) return;
    if (_currentlyShowingCard)
        ShowCardUpdate();
    else
        PageFlipUpdate();
}

// Acts during the drag, not on release, and clears _canSwipe so that one press turns at most one
// page. On a screen 1000 wide with swipeLength 0.08, a drag of 100 to the left gives -0.1 and
// calls NextPage; 100 to the right goes back, or closes the binder from page 0.
void Binder::PageFlipUpdate() {
    if (Input::PointerWentDown()) {
        _mouseClickPos = Input::PointerPosition();
        _canSwipe = true;
    }
    if (!_canSwipe || !Input::PointerHeld()) return;
    const float d = (Input::PointerPosition().x - _mouseClickPos.x) / static_cast<float>(Screen::Width());
    if (d < -swipeLength) {
        NextPage();
        _canSwipe = false;
    } else if (d > swipeLength) {
        if (_currentPageIndex == 0)
            CloseBinder(&Binder::RaiseBinderClose);
        else
            PreviousPage();
        _canSwipe = false;
    }
}

void Binder::ShowCardUpdate() {
    if (Input::PointerWentDown()) _showPressPos = Input::PointerPosition();
    if (Input::PointerWentUp() && !_clickOnCard &&
        glm::distance(Input::PointerPosition(), _showPressPos) <= PutBackTolerance)
        PutBackCard();
}

// _swipingCounter carries the direction of the running flips, above 0 forwards and below 0
// backwards. Flips one way may overlap, so two quick calls bring it to 2, but the opposite way is
// refused until it is back at 0.
void Binder::NextPage() {
    if (_currentPageIndex >= _numberOfPages - 1 || _swipingCounter < 0) return;
    ++_swipingCounter;
    BinderPage& page = GetPageFromPool();
    page.GetTransform().SetLocalPosition({0, pageMinY, 0});
    page.SetTurned(false);
    SetPageContent(page, _currentPageIndex + 1);
    Ref<BinderPage> old = _currentPage, next(&page);
    Ref<Binder> self(this);
    // With pageMinY 0 and pageIncrement 0.1 the new page waits at 0 below the old one at 0.1, then
    // rises to 0.1 when the first callback runs.
    const float top = HeightByIndex(1);
    old->DoNextPageAnim(
        pageMinY,
        [next, top] {
            if (next) Tweens::LocalMoveY(next->GetTransform(), top, PageRiseDuration);
        },
        [self, old] {
            if (!self) return;
            if (old) self->ReleasePage(*old);
            --self->_swipingCounter;
        });
    ++_currentPageIndex;
    _currentPage = next;
    OnPageShown(_currentPageIndex);
    _canSwipe = false;
}

// Mirror of NextPage: here the incoming page is animated, starting turned, while the old page
// drops to pageMinY on the first callback and returns to the pool on the second.
void Binder::PreviousPage() {
    if (_currentPageIndex <= 0 || _swipingCounter > 0) return;
    --_swipingCounter;
    BinderPage& page = GetPageFromPool();
    page.GetTransform().SetLocalPosition({0, pageMinY, 0});
    page.SetTurned(true);
    SetPageContent(page, _currentPageIndex - 1);
    Ref<BinderPage> old = _currentPage, previous(&page);
    Log::Info("CurrentPage: {}", old->GetObject().SiblingIndex());
    Ref<Binder> self(this);
    const float bottom = pageMinY;
    page.DoPreviousPageAnim(
        HeightByIndex(1),
        [old, bottom] {
            if (!old) return;
            old->GetTransform().SetLocalPosition({0, bottom, 0});
            old->SetTurned(false);
        },
        [self, old] {
            if (!self) return;
            if (old) {
                Log::Info("RELEASE: {}", old->GetObject().SiblingIndex());
                self->ReleasePage(*old);
            }
            ++self->_swipingCounter;
        });
    --_currentPageIndex;
    _currentPage = previous;
    OnPageShown(_currentPageIndex);
    _canSwipe = false;
}

void Binder::OpenBinder(std::function<void()> callback) {
    if (_open) return;
    OnBinderOpening();
    Tweens::Kill(*pagesParent);
    coverAnimator->Play("Open");
    Ref<Binder> self(this);
    Tweens::LocalMove(pagesParent->transform, {0, 0, 0}, pagesParentOpenSpeed)
        .Ease(Ease::InQuart)
        .OnComplete([self, callback = std::move(callback)] {
            if (!self) return;
            // Set only when the pages have arrived, so Update ignores the pointer during the
            // opening.
            self->_open = true;
            if (callback) callback();
            if (!CollectionRules::Current().HasNewCards()) OnPageShown(0);
        });
    Tweens::LocalRotate(pagesParent->transform, glm::vec3(0), pagesParentCloseSpeed).Ease(Ease::Linear);
}

void Binder::CloseBinder(std::function<void()> callback) {
    if (!_open) return;
    Tweens::Kill(*pagesParent);
    // Cleared before the flips so that swipes are ignored meanwhile, and so that
    // CloseBinderAnimation can tell when the binder was opened again.
    _open = false;
    PutBackCard();
    StartRoutine(CloseBinderAnimation(std::move(callback)));
}

Routine Binder::CloseBinderAnimation(std::function<void()> callback) {
    OnPreBinderClose();
    // PreviousPage lowers _currentPageIndex, so the count is taken beforehand: from page 3 this
    // makes three flips, while comparing i with the live index would stop after two, at page 1.
    const int flips = _currentPageIndex;
    for (int i = 0; i < flips; ++i) {
        PreviousPage();
        co_await Wait::Seconds(ClosingFlipDelay);
    }
    // Opened again during the flips: the rest of the closing is dropped and callback never runs.
    if (_open) co_return;
    coverAnimator->Play("Close");
    Tweens::LocalMove(pagesParent->transform, pagesParentPosWhenClose, pagesParentCloseSpeed).Ease(Ease::OutQuart);
    Tweens::LocalRotate(pagesParent->transform, pagesParentRotWhenClose, pagesParentCloseSpeed).Ease(Ease::Linear);
    co_await Wait::Seconds(0.3f);
    if (callback) callback();
}

void Binder::ChangeBinder(int offset, std::function<void()> callback) {
    // Takes the outgoing set's look before the index changes, so the dummy can stand in for it
    // while the main graphic already carries the new set.
    dummyGraphic->SetBinderGraphic(_binderSetIndex);
    _binderSetIndex += offset;
    InitializeSync();
    mainGraphic->SetBinderGraphic(_binderSetIndex);
    dummyGraphic->GetObject().SetActive(true);
    Transform& main = mainGraphic->GetTransform();
    Transform& dummy = dummyGraphic->GetTransform();
    // With offset 1 the main graphic starts at x 40 and slides to 0 while the dummy goes from 0 to
    // -40; offset -1 reverses both.
    main.SetLocalPosition(glm::vec3(1, 0, 0) * (static_cast<float>(offset) * SetSlideDistance));
    Tweens::LocalMove(main, {0, 0, 0}, SetSlideDuration);
    dummy.SetLocalPosition({0, 0, 0});
    Ref<BinderGraphic> shown = dummyGraphic;
    Tweens::LocalMove(dummy, glm::vec3(-1, 0, 0) * (static_cast<float>(offset) * SetSlideDistance), SetSlideDuration)
        .OnComplete([shown, callback = std::move(callback)] {
            if (shown) shown->GetObject().SetActive(false);
            if (callback) callback();
        });
}
