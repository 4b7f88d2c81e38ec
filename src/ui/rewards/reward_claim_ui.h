#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/services/pools/object_pool.h"
#include "core/services/pools/object_pool_util.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class Button;
class Image;
class LocalizedLabel;
class Object;
class Reward;
namespace TrophyRoad::UI {
class RewardIconUI;
}

/// One line of the claim list: the reward, its name and a button that claims it and closes the list.
class RewardCellClaimUI : public Component {
public:
    Ref<TrophyRoad::UI::RewardIconUI> rwIcon;
    Ref<LocalizedLabel> text;
    Ref<Button> claimButton;

    void Setup(std::shared_ptr<Reward> reward);

private:
    std::shared_ptr<Reward> _reward;
};

/// The claim list of the Home tab: while rewards wait in the collection's queues (promo boxes, packs, single cards
/// granted by tasks, events, the road, ascension and the shop), an open button shows, and the list it opens claims
/// each with a tap. It also plays the catcher animation with which features show a queued reward flying into that
/// button. The list is rebuilt from the queues as the shop initialises, after a bought bundle and whenever it opens.
/// One per scene.
class RewardClaimUI : public Component {
public:
    /// The open button was shown (true) or hidden.
    static inline Event<bool> OnButtonStateChanged;

    static RewardClaimUI* Instance() { return _instance; }
    /// Something waits, as the list was last rebuilt.
    static bool AtLeastOneClaim() { return _instance && !_instance->_rewards.empty(); }

    float showButtonTime = 0.5f;
    float backFadeTime = 0.2f;
    float appearIconTime = 0.2f;
    float buttonScalePushTime = 0.3f;
    float reachIconTime = 0.5f;

    /// Builds one flying reward icon.
    ObjectPoolUtil::Builder<TrophyRoad::UI::RewardIconUI> rewardAnimatedIconPrefab;
    Ref<Button> openButton;
    Ref<Button> closeBtn;
    Ref<Object> bannerObj;
    Ref<Object> content;
    ObjectPoolUtil::Builder<RewardCellClaimUI> rewardCellPrefab;
    Ref<Image> fakeBackImg;
    Ref<Object> fakeButtonRect;
    Ref<Object> fakeButtonCatchPos;
    Ref<Object> fakeIconTrans;

    void CheckForRewards();
    void Open();
    void Close();
    void ShowOpenButton();
    void HideOpenButton();
    /// Flies `reward.Amount()` icons into a copy of the open button that slides in, then calls `finalAction`.
    void ShowRewardCatcherAnimation(const Reward& reward, std::function<void()> finalAction = {});
    /// Shows a reward that was applied away from home, then calls `then`: a currency plays its counter's particles, so
    /// the counter catches up with the balance, and a second later goes on; anything else waits in a queue and flies
    /// into the claim list's button.
    void ShowApplied(Reward& reward, std::function<void()> then);

    const std::vector<std::shared_ptr<Reward>>& Rewards() const { return _rewards; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    RewardCellClaimUI& GetCell();
    void OnShopEnter();
    void CatchIcon(TrophyRoad::UI::RewardIconUI& icon, int index, Sequence& sequence);

    static inline RewardClaimUI* _instance = nullptr;

    std::vector<Ref<RewardCellClaimUI>> _rewardCells;
    std::vector<std::shared_ptr<Reward>> _rewards;
    Sequence _catchRewardSeq;
    std::optional<ObjectPool<TrophyRoad::UI::RewardIconUI>> _iconsPool;
};
