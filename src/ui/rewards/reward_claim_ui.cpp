/*
 * Lists the rewards waiting in the collection and plays the animation in which reward icons fly
 * into a button. CheckForRewards rebuilds the list from the collection, Open shows it in reusable
 * cells, and a cell's button claims its reward and closes the list. The open button follows the
 * shop and tab events and appears only with something to claim. The catch animation is separate
 * from the list: it blocks touches, pops up pooled icons, sends them to the button and then runs
 * the caller's final action.
 */
#include "ui/rewards/reward_claim_ui.h"

#include "collection/rewards/reward_kinds.h"
#include "collection/save/collection_rules.h"
#include "core/l10n/localized_label.h"
#include "core/saves/save_load_manager.h"
#include "core/services/random/random.h"
#include "core/services/timing/coroutine_utility.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"
#include "liveops/shop/iap_bundle.h"
#include "packs/shop/shop_state.h"
#include "ui/rewards/reward_icon_ui.h"
#include "ui/tab_bar/tab_bar.h"

using TrophyRoad::UI::RewardIconUI;

void RewardCellClaimUI::Setup(std::shared_ptr<Reward> reward) {
    _reward = std::move(reward);
    if (text) text->SetText(_reward->DisplayName());
    if (rwIcon) rwIcon->Setup(*_reward);
    if (!claimButton) return;
    // Cells are reused for other rewards, so the old handlers must go first; otherwise one press
    // would claim several times.
    claimButton->OnClick.Clear();
    // The handler reads _reward when pressed, and the cell's shared pointer keeps that reward
    // alive even after the list is rebuilt.
    claimButton->OnClick.Add(this, [this] { _reward->Claim(); });
    claimButton->OnClick.Add(this, [] {
        if (RewardClaimUI* list = RewardClaimUI::Instance()) list->Close();
    });
}

void RewardClaimUI::Awake() {
    // A second instance removes itself before it subscribes to anything, so the first keeps sole
    // charge of the events.
    if (_instance && _instance != this) {
        Destroy(GetObject());
        return;
    }
    _instance = this;
    // Without the prefab or the back image there is no pool, and ShowRewardCatcherAnimation then
    // skips straight to its final action.
    if (rewardAnimatedIconPrefab && fakeBackImg) {
        _iconsPool.emplace(ObjectPoolUtil::CreateBasicPool(rewardAnimatedIconPrefab, fakeBackImg->GetObject()));
        ObjectPoolUtil::Prewarm(*_iconsPool, 10);
    }
    if (closeBtn) closeBtn->OnClick.Add(this, &RewardClaimUI::Close);
    if (openButton) openButton->OnClick.Add(this, &RewardClaimUI::Open);
    // Pivot x = 0 is the button's resting place and x = 1 its shown one; the animation slides it
    // by moving the pivot between them.
    if (fakeButtonRect) fakeButtonRect->transform.Layout().pivot = {0, 0.5f};
    HideOpenButton();
    ShopState::OnShopInitialized.Add(this, &RewardClaimUI::CheckForRewards);
    // A bundle may queue packs or boxes away from Home: the list must know before the Home tab shows again.
    IAPSystem::IAPBundle::OnBundleBought.Add(this, [this](IAPSystem::IAPBundle&) { CheckForRewards(); });
    if (ShopState* shop = ShopState::Instance()) {
        shop->OnEnter.Add(this, &RewardClaimUI::OnShopEnter);
        shop->OnExit.Add(this, &RewardClaimUI::HideOpenButton);
    }
    TabBarTool::TabBar::OnTabSelected.Add(this, [this](TabBarTool::Tab tab) {
        if (tab == TabBarTool::Tab::Home) return ShowOpenButton();
        HideOpenButton();
        Close();
    });
    Close();
}

void RewardClaimUI::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void RewardClaimUI::OnShopEnter() {
    const bool home =
        !TabBarTool::TabBar::Exists() || TabBarTool::TabBar::Instance().SelectedTab() == TabBarTool::Tab::Home;
    if (SaveLoadManager::Instance().playerSave.TutorialCompleted() && home) ShowOpenButton();
}

void RewardClaimUI::CheckForRewards() {
    const CollectionRules collection = CollectionRules::Current();
    // The list is built afresh each time, boxes first, then packs, then single cards, and the
    // cells follow that order.
    _rewards.clear();
    for (PromoBoxData* box : collection.GetAllPromoBoxes()) _rewards.push_back(std::make_shared<PromoboxReward>(box));
    for (CardPackData* pack : collection.GetAllPacks()) _rewards.push_back(std::make_shared<PackReward>(pack, 1));
    for (CardData* card : collection.GetAllSingleCards()) _rewards.push_back(std::make_shared<SingleCardReward>(card));
}

void RewardClaimUI::Open() {
    if (bannerObj) bannerObj->SetActive(true);
    CheckForRewards();
    // GetCell takes an inactive cell as free, so hiding them all releases them. With five cells
    // and three rewards, three are used again and two stay hidden.
    for (const Ref<RewardCellClaimUI>& cell : _rewardCells)
        if (cell) cell->GetObject().SetActive(false);
    for (const std::shared_ptr<Reward>& reward : _rewards) GetCell().Setup(reward);
}

RewardCellClaimUI& RewardClaimUI::GetCell() {
    for (const Ref<RewardCellClaimUI>& cell : _rewardCells)
        if (cell && !cell->GetObject().ActiveSelf()) {
            cell->GetObject().SetActive(true);
            return *cell;
        }
    RewardCellClaimUI& cell = rewardCellPrefab(*content);
    _rewardCells.emplace_back(cell);
    // The cell must be active before the next call, or that call would hand out the same one
    // again.
    cell.GetObject().SetActive(true);
    return cell;
}

void RewardClaimUI::Close() {
    if (fakeBackImg) fakeBackImg->raycastTarget = false;
    if (bannerObj) bannerObj->SetActive(false);
}

void RewardClaimUI::ShowOpenButton() {
    if (!AtLeastOneClaim()) return;
    if (openButton) openButton->GetObject().SetActive(true);
    OnButtonStateChanged(true);
}

void RewardClaimUI::HideOpenButton() {
    if (openButton) openButton->GetObject().SetActive(false);
    OnButtonStateChanged(false);
}

void RewardClaimUI::ShowRewardCatcherAnimation(const Reward& reward, std::function<void()> finalAction) {
    _catchRewardSeq.Kill();
    if (!fakeBackImg || !fakeButtonRect || !_iconsPool) {
        // The caller may be waiting for this action, so it runs even when nothing can be shown.
        if (finalAction) finalAction();
        return;
    }
    // The back image swallows touches from here until the sequence's last callback.
    fakeBackImg->raycastTarget = true;
    _catchRewardSeq = Tweens::NewSequence();
    _catchRewardSeq.Append(Tweens::Fade(*fakeBackImg, 0.95f, backFadeTime))
        .Join(Tweens::Pivot(fakeButtonRect->transform, {1, 0.5f}, showButtonTime).Ease(Ease::InOutSine));

    std::vector<RewardIconUI*> icons;
    const int amount = reward.Amount();
    for (int i = 0; i < amount; ++i) {
        RewardIconUI& icon = _iconsPool->Get();
        icon.GetObject().SetActive(false);
        icon.Setup(reward);
        Transform& transform = icon.GetTransform();
        // A single icon appears in the centre. Several are scattered at random in a circle with a
        // radius of an eighth of the screen's width, 135 on a screen 1080 wide.
        const glm::vec2 scatter =
            amount == 1 ? glm::vec2(0) : Random::InsideUnitCircle() * (static_cast<float>(Screen::Size().x) * 0.125f);
        transform.SetLocalPosition(glm::vec3(scatter, 0));
        // A pooled icon can come back shrunk and turned by its last flight, so scale and rotation
        // are reset while it is still inactive.
        transform.SetLocalScale(glm::vec3(0));
        transform.SetEulerAngles(glm::vec3(0));
        icon.GetObject().SetActive(true);
        EaseSpec pop{Ease::OutElastic};
        pop.shape.amplitude = 0.5f;
        pop.shape.period = 0.5f;
        // The icons pop up 0.05 s apart, so the third starts 0.1 s after the first.
        _catchRewardSeq.Join(
            Tweens::Scale(transform, 1.f, appearIconTime).Ease(pop).Delay(0.05f * static_cast<float>(i)));
        icons.push_back(&icon);
    }
    _catchRewardSeq.AppendInterval(0.2f);
    for (size_t i = 0; i < icons.size(); ++i) CatchIcon(*icons[i], static_cast<int>(i), _catchRewardSeq);
    _catchRewardSeq.AppendInterval(0.2f);
    _catchRewardSeq.Append(Tweens::Pivot(fakeButtonRect->transform, {0, 0.5f}, showButtonTime).Ease(Ease::InOutSine))
        .Join(Tweens::Fade(*fakeBackImg, 0, backFadeTime));
    // Touches are let through again before the final action runs, so whatever it opens can be used
    // at once.
    _catchRewardSeq.AppendCallback([this, finalAction = std::move(finalAction)] {
        if (fakeBackImg) fakeBackImg->raycastTarget = false;
        if (finalAction) finalAction();
    });
}

void RewardClaimUI::ShowApplied(Reward& reward, std::function<void()> then) {
    // Currency skips the flying icons: it is claimed here and the follow-up runs after a delay.
    // Other rewards are only animated, and claiming them is left to the caller or its follow-up.
    if (!dynamic_cast<CurrencyReward*>(&reward)) {
        ShowRewardCatcherAnimation(reward, std::move(then));
        return;
    }
    reward.Claim();
    CoroutineUtility::Delay(*this, 1, [then = std::move(then)] {
        if (then) then();
    });
}

void RewardClaimUI::CatchIcon(RewardIconUI& icon, int index, Sequence& sequence) {
    Transform& transform = icon.GetTransform();
    const float delay = 0.05f * static_cast<float>(index);
    // The target is read once, while the sequence is being built, so a catch point that moves
    // later is not followed. Without a catch point the icon stays where it is.
    const glm::vec3 target = fakeButtonCatchPos ? fakeButtonCatchPos->transform.Position() : transform.Position();
    RewardIconUI* flying = &icon;
    sequence.Join(
        Tweens::Move(transform, target, reachIconTime).Ease(Ease::InOutSine).Delay(delay).OnComplete([this, flying] {
            if (fakeIconTrans) {
                // Icons can land 0.05 s apart, before the last punch has ended. Stopping that
                // punch and restoring scale 1 keeps the punches from adding up.
                Tweens::Kill(fakeIconTrans->transform.GetObject(), true);
                fakeIconTrans->transform.SetLocalScale(glm::vec3(1));
                Tweens::PunchScale(fakeIconTrans->transform, glm::vec3(0.5f), buttonScalePushTime, 1, 2);
            }
            if (_iconsPool) _iconsPool->Release(*flying);
        }));
    sequence.Join(Tweens::Rotate(transform, {0, 0, -90}, reachIconTime).Ease(Ease::InOutSine).Delay(delay));
    sequence.Join(Tweens::Scale(transform, 0.f, reachIconTime + 0.2f).Ease(Ease::InOutSine).Delay(delay));
}
