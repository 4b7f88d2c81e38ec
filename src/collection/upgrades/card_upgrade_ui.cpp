/*
 * Drives the power label, evolution badge, duplicate banner and particle effects of one card view,
 * each of which may be absent, in which case its call does nothing. Landing particles call
 * PulsePowerTxt, whose sequence in seq writes the number, while lastNewValue remembers what a
 * cut-off pulse was to show. The banner is not part of this view: Awake finds it further up the
 * hierarchy, so the view must already be parented by then.
 */
#include "collection/upgrades/card_upgrade_ui.h"

#include "collection/catalogue/card_data.h"
#include "collection/upgrades/duplicate_banner.h"
#include "engine/particles/particle_component.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"

namespace UpgradeSystem {

void CardUpgradeUI::Awake() {
    // The banner belongs to the revealed card's overlay, two floors up, and may be hidden when the view wakes.
    const Object* parent = GetObject().Parent();
    const Object* grandparent = parent ? parent->Parent() : nullptr;
    if (grandparent) duplicateBanner = grandparent->GetInChildren<DuplicateBanner>(true);
}

Transform* CardUpgradeUI::PowerTxtTrans() const { return powerTxt ? &powerTxt->GetTransform() : nullptr; }

Transform* CardUpgradeUI::ParticlesSpawnPoint() const {
    return particlesSpawnPoint ? &particlesSpawnPoint->transform : nullptr;
}

void CardUpgradeUI::SetPowerTxt(int power) {
    if (powerTxt) powerTxt->SetText(std::to_string(power));
}

// Landings come 0.1 s apart and a pulse lasts 0.15 s, so pulses do overlap.
void CardUpgradeUI::PulsePowerTxt(float time, int newVal) {
    if (seq.IsActive()) {
        SetPowerTxt(lastNewValue);
        seq.Kill();
    }
    lastNewValue = newVal;
    // The pulse ends at scale 1, not at the scale it found, so the pulsed object has to rest at 1.
    Transform& pulsed = powerRect ? powerRect->transform : GetTransform();
    seq = Tweens::NewSequence()
              .Append(Tweens::Scale(pulsed, 1.5f, time / 2).Ease(Ease::OutQuint))
              .AppendCallback([this, newVal] { SetPowerTxt(newVal); })
              .Append(Tweens::Scale(pulsed, 1.f, time / 2).Ease(Ease::OutQuint))
              .LinkTo(*this);
}

Tween CardUpgradeUI::HideDuplicateBanner(bool instantly) {
    CanvasGroup* group = duplicateBanner ? duplicateBanner->CG() : nullptr;
    // Callers may insert the result in a sequence or ignore it and let the fade play by itself.
    if (!group) return {};
    return Tweens::Fade(*group, 0, instantly ? 0.f : 1.f);
}

void CardUpgradeUI::ResetDuplicateBanner() {
    if (CanvasGroup* group = duplicateBanner ? duplicateBanner->CG() : nullptr) group->alpha = 1;
}

void CardUpgradeUI::TryShowEvoBadge(bool show) {
    // data is null until the first Setup, and the badge stays hidden until then.
    if (evolveIcon) evolveIcon->SetActive(show && data && data->CanEvolve());
}

void CardUpgradeUI::PlayUpgradeParticles() {
    if (upgradeParticles) upgradeParticles->Restart();
}

void CardUpgradeUI::ShowEvolutionParticles() {
    if (evoParticlesIn) evoParticlesIn->Restart();
}

void CardUpgradeUI::PlayIdleParticles() {
    if (idleParticles) idleParticles->Restart();
}

// The pulse's callback holds this object's address, so it must not outlive it.
void CardUpgradeUI::OnDestroy() { seq.Kill(); }

}  // namespace UpgradeSystem
