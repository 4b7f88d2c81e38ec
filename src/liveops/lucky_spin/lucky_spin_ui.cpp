/*
 * Runs the wheel's panel, the button that opens it and the tutorial that first leads there. A
 * ticket button starts Spin directly, the video button only through the callback of a finished
 * video. Spin draws the reward and finds its pocket by address in the list made by BuildRewards,
 * then SpinRoutine turns the wheel, raises the events and grants the reward at the end. While
 * _spinning is set, a new spin and closing are refused.
 */
#include "liveops/lucky_spin/lucky_spin_ui.h"

#include <fmt/format.h>
#include <cmath>
#include <limits>
#include <utility>

#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "collection/rewards/reward_kinds.h"
#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "liveops/ads/ads_manager.h"
#include "liveops/analytics/sdk_events.h"
#include "liveops/lucky_spin/lucky_spin_manager.h"
#include "liveops/lucky_spin/lucky_spin_settings.h"
#include "modes/trophy_road/league_order.h"
#include "packs/promo_box/promo_box_state.h"
#include "packs/shop/shop_state.h"
#include "platform/log.h"
#include "ui/popup/popup_requests_helper.h"
#include "ui/rewards/reward_icon_ui.h"
#include "ui/tab_bar/tab_bar.h"

namespace LuckySpin {

namespace {

using Advertising::RewardedVideo;

bool OnHomeTab() {
    return TabBarTool::TabBar::Exists() && TabBarTool::TabBar::Instance().SelectedTab() == TabBarTool::Tab::Home;
}

// Text for the log only; a reward that is no card gives an empty string.
const char* KindName(const Reward& reward) {
    const auto* card = dynamic_cast<const LuckySpinCardReward*>(&reward);
    if (!card) return "";
    switch (card->LuckyCardType()) {
        case LuckySpinCardReward::CardType::Shiny: return "Shiny";
        case LuckySpinCardReward::CardType::Upgrade: return "Upgrade";
        case LuckySpinCardReward::CardType::Alternative: break;
    }
    return "Alternative";
}

/// The trophy road's own tutorial goes first: its first league is open and no match was played yet.
bool TrophyRoadTutorialDue(const SaveLoadManager& saves) {
    const auto leagues = TrophyRoad::LeaguesInOrder();
    return !leagues.empty() && saves.trophyRoadSave.HasUnlocked(*leagues.front()) &&
           saves.trophyRoadSave.MatchesPlayed() == 0;
}

bool PromoBoxOpening() {
    const PromoBoxState* promo = PromoBoxState::Instance();
    return promo && promo->IsUnlocking;
}

/// The wheel's easing: fast at first, then a long slow crawl onto the pocket.
float SpinCurve(float t) { return 1.f - std::pow(1.f - t, 3.2f); }

}  // namespace

void LuckySpinPocket::Awake() {
    // The resting colour is taken before any highlight can change it, and ResetHighlight returns
    // to it.
    if (image) _baseColor = image->color;
}

Tween LuckySpinPocket::HighLightAnimation() {
    // The empty sequence lets the caller ask for a duration without a null check.
    if (!image) return Tweens::NewSequence();
    // An odd number of halves ends on the highlight colour.
    _highlight = Tweens::Color(*image, altColor, tweenDuration).Loops(cycles, LoopType::Yoyo).Ease(Ease::InOutSine);
    return _highlight;
}

void LuckySpinPocket::ResetHighlight() {
    // The tween has to be killed first, or it would go on writing over the restored colour.
    _highlight.Kill();
    if (image) image->color = _baseColor;
}

LuckySpinUI::~LuckySpinUI() {
    // A newer panel may have taken the slot already, and its entry must survive this one's end.
    if (_instance == this) _instance = nullptr;
}

void LuckySpinUI::Awake() {
    _instance = this;
    if (ShopState* shop = ShopState::Instance()) {
        shop->OnEnter.Add(this, &LuckySpinUI::ShowButton);
        shop->OnExit.Add(this, &LuckySpinUI::HideButton);
    }
    TabBarTool::TabBar::OnTabSelected.Add(this, &LuckySpinUI::OnTabSelected);
    CurrencyManager::OnCurrencyModified.Add(this, &LuckySpinUI::OnCurrencyModified);
    if (closeBtn) closeBtn->OnClick.Add(this, &LuckySpinUI::HideBanner);
    if (openBtn) openBtn->OnClick.Add(this, &LuckySpinUI::ShowBanner);
    if (ticketSpinBtn) ticketSpinBtn->OnClick.Add(this, &LuckySpinUI::OnTicketSpinButton);
    if (rvSpinBtn) rvSpinBtn->OnClick.Add(this, &LuckySpinUI::OnRvSpinButton);
    if (particles) particles->SetActive(false);
    if (bannerObj) bannerObj->SetActive(false);
    HideButton();
}

void LuckySpinUI::Start() {
    _settings = GameDesign::LuckySpinSettings<LuckySpinSettings>();
    Advertising::AdsManager::AddListener(RewardedVideo::LuckySpin, "", this, &LuckySpinUI::OnRewardedVideo);
    // Needs _settings from above: without them every pocket would show the substitute coins.
    BuildRewards();
}

void LuckySpinUI::OnDestroy() {
    // The state may be gone before the panel at shutdown, so it is looked up again instead of
    // being kept from Awake.
    if (ShopState* shop = ShopState::Instance()) {
        shop->OnEnter.Remove(this, &LuckySpinUI::ShowButton);
        shop->OnExit.Remove(this, &LuckySpinUI::HideButton);
    }
    TabBarTool::TabBar::OnTabSelected.Remove(this, &LuckySpinUI::OnTabSelected);
    CurrencyManager::OnCurrencyModified.Remove(this, &LuckySpinUI::OnCurrencyModified);
    Advertising::AdsManager::RemoveListener(RewardedVideo::LuckySpin, "", this, &LuckySpinUI::OnRewardedVideo);
}

bool LuckySpinUI::IsOpen() const { return bannerObj && bannerObj->ActiveSelf(); }

void LuckySpinUI::ShowButton() {
    // The open wheel hides its button, which would otherwise show above the tray.
    const bool shown = LuckySpinManager::IsAvailable() && OnHomeTab() &&
                       dynamic_cast<ShopState*>(GameStateManager::State()) != nullptr && !IsOpen();
    if (openBtn) openBtn->GetObject().SetActive(shown);
    // The request is cleared only when the button can be shown. Made on another tab, it waits and
    // opens the wheel on the next call that finds the home tab and the shop state.
    if (shown && std::exchange(_openOnHome, false)) ShowBanner();
}

void LuckySpinUI::OpenOnHome() {
    _openOnHome = true;
    ShowButton();
}

void LuckySpinUI::HideButton() {
    if (openBtn) openBtn->GetObject().SetActive(false);
}

// ShowButton also hides, so one call serves for entering and for leaving the home tab.
void LuckySpinUI::OnTabSelected(TabBarTool::Tab) { ShowButton(); }

void LuckySpinUI::OnCurrencyModified(const Currency& currency, int) {
    if (dynamic_cast<const Ticket*>(&currency)) ShowTickets();
}

void LuckySpinUI::ShowTickets() {
    const Currency* ticket = CurrencyManager::GetCurrency<Ticket>();
    const int tickets =
        ticket && SaveLoadManager::Exists() ? SaveLoadManager::Instance().playerSave.GetCurrency(*ticket) : 0;
    // The second number is the price of a spin, so three tickets read "3 / 1".
    if (ticketsTxt) ticketsTxt->SetText(fmt::format("{} / 1", tickets));
}

// Also runs after a spin that leaves the wheel open, to bring back the buttons the spin hid.
// OnShow(true) can therefore fire several times before one OnShow(false).
void LuckySpinUI::ShowBanner() {
    if (lightImg) lightImg->color.a = 0;
    ShowTickets();
    ShowSpinButtons();
    if (LuckySpinManager::GetSpinMode() == SpinMode::Rv) SDKEvents::RewardedVideoSuggested(RewardedVideo::LuckySpin);
    if (bannerObj) bannerObj->SetActive(true);
    if (closeBtn) closeBtn->GetObject().SetActive(true);
    // Has to follow the activation of the banner only in effect: while the banner is active,
    // ShowButton keeps the button hidden as well.
    HideButton();
    OnShow(true);
}

void LuckySpinUI::ShowSpinButtons() {
    const SpinMode mode = LuckySpinManager::GetSpinMode();
    const Advertising::AdsManager* ads = Advertising::AdsManager::Instance();
    // Both buttons can be hidden at once, when there is no ticket and no video ready.
    if (rvSpinBtn) rvSpinBtn->GetObject().SetActive(mode == SpinMode::Rv && ads && ads->RewardedAvailable());
    if (ticketSpinBtn) ticketSpinBtn->GetObject().SetActive(mode == SpinMode::Ticket);
}

void LuckySpinUI::Update() {
    // The next video loads a while after the last one ends; until it has, its button would do nothing.
    if (IsOpen() && !_spinning) ShowSpinButtons();
}

void LuckySpinUI::HideBanner() {
    if (_spinning) return;
    if (bannerObj) bannerObj->SetActive(false);
    // The banner has to be inactive by now, as ShowButton keeps the button hidden while the wheel
    // is open.
    ShowButton();
    OnShow(false);
}

// The mode is checked again on the click, as the ticket may have been spent since the button was
// shown.
void LuckySpinUI::OnTicketSpinButton() {
    // The ticket is spent when the reward is granted, in the same step, so a quit in mid-spin loses neither.
    if (!_spinning && LuckySpinManager::GetSpinMode() == SpinMode::Ticket) Spin(true);
}

// Only asks for the video; the spin starts in OnRewardedVideo, and a failed video starts none.
void LuckySpinUI::OnRvSpinButton() {
    if (_spinning) return;
    if (Advertising::AdsManager* ads = Advertising::AdsManager::Instance())
        ads->TryToShowRewardedAd(RewardedVideo::LuckySpin, "");
}

void LuckySpinUI::OnRewardedVideo(bool success) {
    if (success && !_spinning) Spin(false);
}

void LuckySpinUI::BuildRewards() {
    _pocketRewards.clear();
    const std::vector<Reward*> rewards = _settings ? _settings->Rewards() : std::vector<Reward*>{};
    // Authored rewards past the last pocket are left out here, and Spin refuses them if they are
    // drawn.
    for (size_t i = 0; i < pockets.size(); ++i) {
        std::shared_ptr<Reward> reward;
        if (i < rewards.size() && rewards[i]) {
            // Sharing an empty owner gives a pointer that never deletes: the settings keep the
            // reward. Its address stays that of the authored object, which Spin needs to find the
            // pocket.
            reward = std::shared_ptr<Reward>(std::shared_ptr<Reward>(), rewards[i]);
        } else {
            // A pocket beyond the authored list shows coins that the draw can never pick.
            reward = std::make_shared<CurrencyReward>(CurrencyManager::GetCurrency<Money>(), 200);
        }
        // Stored before the icon check, so a pocket without an icon still keeps its place in the
        // list.
        _pocketRewards.push_back(reward);
        if (!pockets[i] || !pockets[i]->IconUI()) continue;
        auto* card = dynamic_cast<LuckySpinCardReward*>(reward.get());
        // The flag sits on the shared authored reward, so it is raised for this one Setup and
        // lowered again for other users of the reward.
        if (card) card->ShowBaseIcon = true;
        pockets[i]->IconUI()->Setup(*reward);
        if (card) card->ShowBaseIcon = false;
    }
}

void LuckySpinUI::SetWheelAngle(float angle) {
    _angle = angle;
    if (wheelTrans) wheelTrans->transform.SetLocalEulerAngles({0, 0, angle});
}

void LuckySpinUI::Spin(bool forTicket) {
    // _spinning is cleared before the routine ends, so a new spin can begin during the old one's
    // last two seconds. Stopping the old routine keeps its tail from switching off the particles
    // in the middle of the new spin.
    if (_spin.IsRunning()) StopRoutine(_spin);
    Reward* reward = LuckySpinManager::BuildNewReward();
    if (!reward) return;
    int pocket = -1;
    for (size_t i = 0; i < _pocketRewards.size(); ++i)
        if (_pocketRewards[i].get() == reward) pocket = static_cast<int>(i);
    if (pocket < 0) {
        Log::Error("LuckySpin: the drawn reward has no pocket");
        return;
    }
    // The full turns are subtracted, so the wheel runs towards lower angles and still rests on the
    // pocket. If a pocket took 45 degrees and the multiplier were 5, pocket 3 would give 135 -
    // 1800 = -1665, the same pose as 135.
    const float target = static_cast<float>(pocket) * POCKET_ANGLE - static_cast<float>(rotationMultiplier) * 360.f;
    Log::Info("LuckySpin Expected Reward: {} {} {} At Angle: {}", reward->DisplayName().ToString(), KindName(*reward),
              reward->Amount(), target);
    _spin = StartRoutine(SpinRoutine(forTicket, target, pocket));
}

Routine LuckySpinUI::SpinRoutine(bool forTicket, float targetAngle, int pocket) {
    _spinning = true;
    OnSpinStarted(forTicket);
    for (const Ref<LuckySpinPocket>& each : pockets)
        if (each) each->ResetHighlight();
    if (lightImg) lightImg->color.a = 0;
    // ShowBanner brings these back after the spin, or at the next opening if the wheel closes
    // itself.
    for (const Ref<Button>& button : {rvSpinBtn, closeBtn, ticketSpinBtn})
        if (button) button->GetObject().SetActive(false);
    const bool cardReward = dynamic_cast<LuckySpinCardReward*>(LuckySpinManager::CurrentReward()) != nullptr;

    // Lives in the coroutine's frame and is shared by reference with the tween's callback, so the
    // routine has to stay suspended here while the tween runs.
    float tracker = std::fmod(_angle, POCKET_ANGLE);
    const float from = std::fmod(_angle, 360.f);
    // SpinCurve covers 1 - 0.5^3.2, about 89 percent of the way, in the first half of spinTime.
    co_await Tweens::Value(from, targetAngle, spinTime,
                           [this, &tracker](float angle) {
                               SetWheelAngle(angle);
                               // With pockets of 45 degrees, going from 92 to 89 changes the
                               // remainder from 2 to 44, which counts as a pass. An update that
                               // jumps several boundaries still raises one event.
                               const float a = std::fmod(angle, POCKET_ANGLE);
                               // Turning towards lower angles, the remainder jumps up when a pocket boundary is
                               // crossed.
                               if (a >= tracker || std::abs(a) <= 8 * std::numeric_limits<float>::min())
                                   OnPocketPassed();
                               tracker = a;
                           })
        .Ease(SpinCurve)
        .LinkTo(*this);
    // Drops the full turns but keeps the pose, so the next spin starts from a small angle.
    SetWheelAngle(static_cast<float>(pocket) * POCKET_ANGLE);
    OnStop();

    Tween blink = pockets[static_cast<size_t>(pocket)] ? pockets[static_cast<size_t>(pocket)]->HighLightAnimation()
                                                       : Tweens::NewSequence();
    // Fourteen halves of 0.1 seconds take 1.4 seconds, and the even count ends back at alpha 0.
    // The tween is not awaited, so the wait below is never shorter than that.
    if (lightImg) Tweens::Fade(*lightImg, 1, 0.1f).Loops(14, LoopType::Yoyo).Ease(Ease::InOutSine);
    co_await Wait::Seconds(std::max(blink.Duration(), 1.4f));
    Object* grow = wheelTrans ? wheelTrans->Parent() : nullptr;
    const glm::vec3 scale = grow ? grow->transform.LocalScale() : glm::vec3(1);
    if (grow) co_await Tweens::Scale(grow->transform, {scale.x * 1.2f, scale.y * 1.2f, 0}, 0.15f).Ease(Ease::OutSine);
    OnRewardShown();
    if (particles) particles->SetActive(true);
    co_await Wait::Seconds(0.2f);
    if (grow) co_await Tweens::Scale(grow->transform, {scale.x, scale.y, 0}, 0.2f);
    co_await Wait::Seconds(cardReward ? 1.5f : 0.5f);
    // Has to be cleared before the reward is handled, because HideBanner returns at once while it
    // is set.
    _spinning = false;
    const bool granted = LuckySpinManager::HandleFlow(forTicket);
    // A granted card closes the wheel to make way for its popup. Coins, or a card reward that gave
    // nothing, leave it open with the ticket count and buttons refreshed.
    if (cardReward && granted)
        HideBanner();
    else
        ShowBanner();
    co_await Wait::Seconds(2);
    if (particles) particles->SetActive(false);
}

void LuckySpinTutorial::Awake() {
    if (ShopState* shop = ShopState::Instance()) shop->OnEnter.Add(this, &LuckySpinTutorial::TryStartTutorial);
    TabBarTool::TabBar::OnTabSelected.Add(this, &LuckySpinTutorial::OnTabSelected);
}

void LuckySpinTutorial::OnDestroy() {
    if (ShopState* shop = ShopState::Instance()) shop->OnEnter.Remove(this, &LuckySpinTutorial::TryStartTutorial);
    TabBarTool::TabBar::OnTabSelected.Remove(this, &LuckySpinTutorial::OnTabSelected);
}

// Coming back to the home tab retries a tutorial that was put off earlier.
void LuckySpinTutorial::OnTabSelected(TabBarTool::Tab tab) {
    if (tab == TabBarTool::Tab::Home) TryStartTutorial();
}

void LuckySpinTutorial::TryStartTutorial() {
    SaveLoadManager& saves = SaveLoadManager::Instance();
    PlayerSave& player = saves.playerSave;
    if (!player.FirstLuckySpinTicketReceived() || player.LuckySpinTutorialDone()) return;
    // Returns without marking the tutorial done, so the next shop entry or home tab selection
    // tries again.
    if (TrophyRoadTutorialDue(saves) || PromoBoxOpening() || !OnHomeTab()) return;
    // Set before the message is queued, so another trigger cannot queue it twice. IsAvailable
    // needs it too, or OpenOnHome could not show the wheel.
    player.SetLuckySpinTutorialDone(true);
    // The callback holds its own reference to the panel instead of this component, and tests it
    // when the message is answered.
    Ref<LuckySpinUI> panel = luckyUI;
    // The message waits behind every other popup, and one of those may have led elsewhere by the time it is read.
    ::UI::Popup::PopupRequestsHelper::SimpleMessage(h1, message, luckySpinImage, [panel] {
        if (panel) panel->OpenOnHome();
    });
}

}  // namespace LuckySpin
