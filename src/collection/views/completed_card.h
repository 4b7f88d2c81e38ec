#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CardData;
class CardGraphic;
class CompletedCardUI;
namespace UpgradeSystem {
class CardUpgradeUI;
}

/// A whole card: its 3D face drawn whole in its frame, the readable face over it and its upgrade side. It finds
/// the three among its children when it is created (the upgrade side may be hidden), so a view is built whole first.
class CompletedCard : public Component {
public:
    /// What the view shows, kept up to date by `Setup`.
    const CardData* cardDataTest = nullptr;
    int upgradesAmountTest = 0;

    /// Fills the readable face, gives the upgrade side its card and draws the face.
    void Setup(CardData& card, int upgradesAmount);
    void ShowUI(bool showEvoBadge, bool showShinyBadge);

    CompletedCardUI* UI() const { return ui.Get(); }
    UpgradeSystem::CardUpgradeUI* UpgradeUI() const { return upgradeUI.Get(); }
    CardGraphic* Graphic() const { return cardGraphic.Get(); }

protected:
    void Awake() override;

private:
    void Find();

    Ref<CompletedCardUI> ui;
    Ref<UpgradeSystem::CardUpgradeUI> upgradeUI;
    Ref<CardGraphic> cardGraphic;
};
