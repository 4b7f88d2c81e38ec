/*
 * Fades the backdrop, the evolution bar with its touch hint, and the message, through static
 * functions that do nothing while no instance exists. The backdrop needs its object active, so
 * ShowBackground switches it on before fading, and HideUI switches it off once the fades are over.
 * The bar reads the saved upgrade count itself and shows one step more at the end, so it has to
 * play before the duplicate is saved.
 */
#include "collection/upgrades/upgrade_ui.h"

#include <fmt/format.h>

#include "collection/catalogue/card_data.h"
#include "collection/save/collection_rules.h"
#include "core/l10n/localized_label.h"
#include "engine/particles/particle_component.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"

namespace UpgradeSystem {

namespace {

// A missing group gives an empty tween, so callers can append the result without checking.
Tween FadeGroup(const Ref<CanvasGroup>& group, float to, float duration) {
    return group ? Tweens::Fade(*group, to, duration).Ease(Ease::InOutSine) : Tween();
}

void SetProgress(UpgradeUI& ui, int count, int tiers) {
    // The casts keep the fraction: 2 of 5 gives 0.4, where integer division would give 0. tiers
    // must not be 0, which the caller ensures.
    if (ui.fillBar) ui.fillBar->SetFillAmount(static_cast<float>(count) / static_cast<float>(tiers));
    if (ui.fillBarTxt) ui.fillBarTxt->SetText(fmt::format("{}/{}", count, tiers));
}

}  // namespace

void UpgradeUI::Awake() {
    if (instance && instance != this) {
        Destroy(GetObject());
        return;
    }
    instance = this;
    GetObject().SetActive(false);
    if (messageCg) messageCg->alpha = 0;
    if (evoProgessCg) evoProgessCg->alpha = 0;
}

void UpgradeUI::OnDestroy() {
    // A rejected second copy must not clear the instance in use.
    if (instance != this) return;
    animationSeq.Kill();
    instance = nullptr;
}

// Callers check instance first, as it is dereferenced at once. The fade starts from the alpha last
// written, so one begun halfway through another goes on from there without a jump to 0 or full.
Tween UpgradeUI::FadeBackground(float to) {
    UpgradeUI& ui = *instance;
    if (!ui.backGroundSp) return {};
    MeshRenderer* back = ui.backGroundSp.Get();
    return Tweens::Value(ui.backgroundAlpha, to, ui.hideShowTime,
                         [back, &ui](float alpha) {
                             ui.backgroundAlpha = alpha;
                             back->properties.SetColor("_BaseColor", {0.07f, 0.03f, 0.16f, alpha});
                         })
        .Ease(Ease::InOutSine)
        .LinkTo(*back);
}

void UpgradeUI::ShowBackground() {
    if (!instance) return;
    instance->GetObject().SetActive(true);
    FadeBackground(instance->backAlpha);
}

// Only fades: the object stays active until HideUI, since switching it off now would cut the fade
// short.
void UpgradeUI::HideBackground() {
    if (instance) FadeBackground(0);
}

void UpgradeUI::HideUI() {
    if (instance) instance->GetObject().SetActive(false);
}

void UpgradeUI::HideEvoProgress() {
    if (!instance) return;
    FadeGroup(instance->evoProgessCg, 0, instance->hideShowTime);
    // The hint is faded along with the bar even if it was not shown, where the fade changes
    // nothing.
    FadeGroup(instance->tapHintCg, 0, instance->hideShowTime);
}

void UpgradeUI::ShowParticles() {
    if (instance && instance->particles) instance->particles->Restart();
}

// With a count of 2 and 5 tiers, the bar appears at 0.4 reading "2/5", fills to 0.6, and then
// reads "3/5". By default, the fade-in takes 0.3 s before the fill starts, and the full bar holds
// for 0.5 s after it.
void UpgradeUI::ShowEvoFillBarAnim(const CardData& card, float fillDuration, bool hideOnComplete) {
    if (!instance) return;
    UpgradeUI& ui = *instance;
    const int count = CollectionRules::Current().GetCardUpgradesAmount(&card);
    const int tiers = card.EvolutionCardIdx();
    // Without a positive tier number there is no progress to show, and the divisions below would
    // break.
    if (tiers <= 0) return;
    SetProgress(ui, count, tiers);
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(FadeGroup(ui.evoProgessCg, 1, ui.hideShowTime));
    if (ui.fillBar)
        sequence.Append(
            Tweens::FillAmount(*ui.fillBar, static_cast<float>(count + 1) / static_cast<float>(tiers), fillDuration)
                .Ease(Ease::InOutSine));
    // The text changes in a callback after the fill, so the new number appears when the bar has
    // reached it.
    sequence.AppendCallback([&ui, count, tiers] {
        if (ui.fillBarTxt) ui.fillBarTxt->SetText(fmt::format("{}/{}", count + 1, tiers));
    });
    sequence.AppendInterval(0.5f);
    // A bar that stays up waits for the player's touch, and says so.
    if (hideOnComplete)
        sequence.Append(FadeGroup(ui.evoProgessCg, 0, ui.hideShowTime));
    else if (ui.tapHintCg)
        sequence.Append(FadeGroup(ui.tapHintCg, 1, ui.hideShowTime));
    sequence.LinkTo(ui);
    // The bar's sequence runs beside the presentation's; the one before it is left to finish.
    ui.animationSeq = sequence;
}

void UpgradeUI::ShowMessage(const LocalizedString& message) {
    if (!instance) return;
    UpgradeUI& ui = *instance;
    if (ui.messageTxt) ui.messageTxt->SetText(message);
    ui.GetObject().SetActive(true);
    if (ui.messageCg) {
        // Reset first, so that a message replacing a visible one also fades in from nothing.
        ui.messageCg->alpha = 0;
        FadeGroup(ui.messageCg, 1, ui.hideShowTime);
    }
}

void UpgradeUI::ShowEvoMessage() {
    // The check is needed here as well, because the message is read from the instance before
    // ShowMessage can test it.
    if (instance) ShowMessage(instance->evolutionMessage);
}

void UpgradeUI::ShowUpgradeMessage() {
    if (instance) ShowMessage(instance->upgradeMessage);
}

void UpgradeUI::HideMessage() {
    if (instance) FadeGroup(instance->messageCg, 0, instance->hideShowTime);
}

}  // namespace UpgradeSystem
