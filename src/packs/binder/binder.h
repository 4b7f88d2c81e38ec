#pragma once

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include <glm/glm.hpp>

#include "core/services/pools/object_pool.h"
#include "engine/events/event.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class AnimatorComponent;
class BinderCard;
class BinderGraphic;
class BinderPage;
class BinderSleeveSimulation;
class CardData;
class CardPackData;
class CardSet;
class Object;

/// The 3D album of one card set: a cover, a stack of pages of nine sleeves, and the sleeve game in which every new
/// card of the collection is pushed into its own sleeve, in set and card-number order. It flips pages on horizontal
/// swipes, brings a tapped card up close, opens the missing-card information for a missing one, slides over to the
/// next set's binder when the next new card lies there, and pays the current pool's progression pack for a
/// completed page or celebrates a completed set. A scene singleton (`Instance`), inactive outside the album.
///
/// The gift of a completed page is decided and saved in the frame that sleeves its ninth card, so a quit at any
/// later moment opens that pack on the next start; the set-completion report names the set that was completed.
class Binder : public Component {
public:
    static inline Event<BinderCard&> OnSingleCardSleeveGameStart;
    static inline Event<> OnSleeveGameStart;
    static inline Event<> OnSleeveGameEnd;
    static inline Event<> OnCardClicked;
    static inline Event<> OnBinderOpening;
    static inline Event<> OnBinderClose;
    static inline Event<> OnPreBinderClose;
    static inline Event<int> OnSetCompleted;
    static inline Event<> OnSetCompletedClosed;
    static inline Event<> OnSetCompletedAfterClick;
    static inline Event<int> OnPageShown;

    static constexpr int CardsPerPage = 9;

    float swipeLength = 0.08f;
    float pageMinY = 0;
    float pageIncrement = 0.1f;
    /// Builds one page under the pages' parent.
    std::function<BinderPage&(Object& parent)> binderPagePrefab;
    Ref<Object> showCardTarget;
    Ref<BinderSleeveSimulation> simulation;
    Ref<AnimatorComponent> coverAnimator;
    Ref<Object> pagesParent;
    glm::vec3 pagesParentPosWhenClose{0};
    glm::vec3 pagesParentRotWhenClose{0};
    float pagesParentOpenSpeed = 0.5f;
    float pagesParentCloseSpeed = 0.5f;
    Ref<BinderGraphic> mainGraphic;
    Ref<BinderGraphic> dummyGraphic;

    ~Binder() override;
    static Binder* Instance() { return _instance; }

    bool Active() const { return _active; }
    int BinderSetIndex() const { return _binderSetIndex; }
    int CurrentPageIndex() const { return _currentPageIndex; }
    bool IsOpen() const { return _open; }
    BinderPage* CurrentPage() const { return _currentPage.Get(); }
    BinderCard* CurrentlyShowingCard() const { return _currentlyShowingCard.Get(); }

    void Init(int setIndex);
    void InitializeSync();
    void ResetBinderPosition();
    void SetPageContent(BinderPage& page, int pageIndex);
    /// Does nothing, and never calls back, while the binder is open.
    void OpenBinder(std::function<void()> callback = {});
    /// Does nothing, and never calls back, while the binder is closed.
    void CloseBinder(std::function<void()> callback = {});
    void ChangeBinder(int offset, std::function<void()> callback = {});
    void StartSleeveGame();
    void EndSleeveGame();
    void NextNewBinderCard();
    void NextPage();
    void PreviousPage();

    void ShowCard(BinderCard& card);
    void PutBackCard();
    void ShowMissingCardInfo(const CardData& card);
    /// -1 for a swipe to the left since `lastMousePos`, 1 to the right, 0 for none.
    int Swipe(glm::vec2 lastMousePos) const;
    void EnableMissingCardInfo(bool active);
    void SetActive(bool isActive);
    CardData* NextNewCard() const;
    float HeightByIndex(int index) const { return pageMinY + pageIncrement * static_cast<float>(index); }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override { _clickOnCard = false; }
    void OnDestroy() override;

private:
    BinderPage& GetPageFromPool();
    void ReleasePage(BinderPage& page);
    void PageFlipUpdate();
    void ShowCardUpdate();
    void OnCardInserted(CardData& card);
    void AfterCardInserted(CardData* card, bool pageCompleted);
    void ShowReward();
    void GivePageReward();
    Routine GoToPageAndStartGame();
    Routine CloseBinderAnimation(std::function<void()> callback);
    Routine BinderCompletedAnimation(int setIndex);
    static void RaiseBinderClose() { OnBinderClose(); }
    void Release();

    static inline Binder* _instance = nullptr;

    bool _active = false;
    int _binderSetIndex = 0;
    int _currentPageIndex = 0;
    int _numberOfPages = 0;
    bool _canSwipe = false;
    glm::vec2 _mouseClickPos{0};
    glm::vec2 _showPressPos{0};
    Ref<BinderCard> _currentlyShowingCard;
    bool _clickOnCard = false;
    bool _sleeveGame = false;
    bool _open = false;
    CardSet* _cardSet = nullptr;
    std::unique_ptr<ObjectPool<BinderPage>> _pagePool;
    std::vector<CardData*> _newBinderCards;
    std::set<const CardData*> _currentCollection;
    Ref<BinderPage> _currentPage;
    std::vector<Ref<BinderPage>> _pages;
    int _swipingCounter = 0;
    bool _missingCardInfoEnabled = false;
    /// The reward of the page completed by the last sleeved card, decided when it was sleeved.
    CardPackData* _giftPack = nullptr;
};
