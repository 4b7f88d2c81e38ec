/*
 * Each window step adds one module with its config to a popup, and the templates call these steps
 * from the builder they queue, before `Show`. The remaining helpers give the templates texts and
 * sprites, and reach the ads functions through `PopupRequestsHelper::links`. Reward claims go
 * through a check of the game loop phase kept in the player's save.
 */
#include "ui/popup/templates/template_steps.h"

#include "collection/rewards/reward_kinds.h"
#include "core/saves/game_loop_phase.h"
#include "core/saves/save_load_manager.h"
#include "core/services/caches/asset_reference.h"
#include "engine/ui/sprite.h"
#include "ui/popup/modules/button_modules.h"
#include "ui/popup/modules/picture_modules.h"
#include "ui/popup/modules/timer_module.h"
#include "ui/popup/popup_requests_helper.h"
#include "ui/popup/popup_ui.h"

namespace UI::Popup::Steps {

namespace {

// Without a save manager there is no phase to ask, so nothing counts as being opened and claims go
// through. The switch names its phases instead of using a default; a value outside the list
// reaches the final return and counts as no opening.
bool OpeningUnderWay() {
    if (!SaveLoadManager::Exists()) return false;
    switch (SaveLoadManager::Instance().playerSave.GetGameLoopPhase()) {
        case GameLoopPhase::Unpack:
        case GameLoopPhase::SingleCardUnpack:
        case GameLoopPhase::PromoBox: return true;
        case GameLoopPhase::Home:
        case GameLoopPhase::BinderGame: break;
    }
    return false;
}

}  // namespace

void H1(PopupUI& window, VariableString text, Colour colour) {
    window.With<H1Module, H1Config>(H1Config(colour, std::move(text)));
}

void H2(PopupUI& window, VariableString text, std::vector<LocalizedVariable> variables) {
    window.With<H2Module, H2Config>(H2Config{std::move(text), std::move(variables)});
}

void Image(PopupUI& window, const Sprite* sprite) {
    // A picture that is not there leaves the popup without one rather than with an empty frame.
    if (!sprite) return;
    window.With<DisplayImageModule, DisplayImageConfig>(DisplayImageConfig{{sprite}});
}

void Confirm(PopupUI& window, const VariableString& text, Callback callback, bool withIcon, const Sprite* icon) {
    window.With<ConfirmButtonModule, ConfirmButtonConfig>(
        ConfirmButtonConfig(text, std::move(callback), withIcon, icon));
}

void NoThanks(PopupUI& window, Callback callback, float delay) {
    window.With<NoThanksModule, NoThanksConfig>(NoThanksConfig(std::move(callback), delay));
}

void Timer(PopupUI& window, Callback callback) {
    window.With<TimerModule, TimerConfig>(TimerConfig{std::move(callback), OfferSeconds});
}

LocalizedString GameText(const std::string& entry) { return {"MiniGames", entry}; }

const Sprite* SpriteAt(const AssetReference& reference) { return SpriteAt(reference.path); }

// An empty path gives null without asking `Sprite::Load`. The overload above ends here too, and
// `Image` adds no module for a null sprite.
const Sprite* SpriteAt(std::string_view path) { return path.empty() ? nullptr : Sprite::Load(path); }

// An unset link makes this do nothing, so a button wired to it can still be pressed.
void Video(std::string_view placement, const std::string& key) {
    if (const auto& show = PopupRequestsHelper::links.showRewardedVideo) show(placement, key);
}

void Suggest(std::string_view placement) {
    if (const auto& suggested = PopupRequestsHelper::links.rewardedVideoSuggested) suggested(placement);
}

// An unset link counts as no video ready; it has to be tested before it is called.
bool VideoReady() {
    const auto& available = PopupRequestsHelper::links.rewardedAvailable;
    return available && available();
}

// During `Unpack` a currency reward is claimed at once, while any other kind returns unclaimed; on
// `Home` both are claimed. The caller gets no sign of which happened.
void ClaimUnlessOpening(Reward& reward) {
    // A currency's claim only flies its icons; everything else would open its item in place of the one open now.
    if (OpeningUnderWay() && !dynamic_cast<CurrencyReward*>(&reward)) return;
    reward.Claim();
}

}  // namespace UI::Popup::Steps
