#pragma once

#include "engine/localisation/localized_string.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class CanvasGroup;
class CardData;
class Image;
class Label;
class LocalizedLabel;
class MeshRenderer;
class ParticleEmitter;

namespace UpgradeSystem {

/// The stage of the upgrade presentation: a darkened background behind the stage card, the evolution progress bar
/// and a message. One per scene, reached through `instance`; a second copy destroys itself. It is hidden from its
/// creation until the presentation shows its background.
class UpgradeUI : public Component {
public:
    static UpgradeUI* Instance() { return instance; }

    float hideShowTime = 0.3f;
    float backAlpha = 0.82f;
    Ref<CanvasGroup> messageCg, evoProgessCg;
    /// Under the bar while the presentation waits for a touch to go on.
    Ref<CanvasGroup> tapHintCg;
    Ref<LocalizedLabel> messageTxt;
    Ref<ParticleEmitter> particles;
    /// The darkening backdrop, a quad behind the stage card.
    Ref<MeshRenderer> backGroundSp;
    Ref<Label> fillBarTxt;
    Ref<Image> fillBar;
    LocalizedString evolutionMessage{"Cards", "evolution-message"};
    LocalizedString upgradeMessage{"Cards", "upgrade-message"};

    static void ShowBackground();
    static void HideBackground();
    static void HideUI();
    static void HideEvoProgress();
    static void ShowParticles();
    /// Shows the bar at the card's saved count out of its tiers and fills it by one tier.
    static void ShowEvoFillBarAnim(const CardData& card, float fillDuration, bool hideOnComplete);
    static void ShowEvoMessage();
    static void ShowUpgradeMessage();
    static void HideMessage();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Tween FadeBackground(float to);
    static void ShowMessage(const LocalizedString& message);

    static inline UpgradeUI* instance = nullptr;
    Tween animationSeq;
    float backgroundAlpha = 0;
};

}  // namespace UpgradeSystem
