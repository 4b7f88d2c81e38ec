#pragma once

#include <vector>

#include "engine/events/event.h"
#include "modes/ascension/ui/ascension_ui.h"
#include "modes/ascension/ui/selection_button.h"

class Button;
class Canvas;
class Label;
namespace TournamentBattle {
class TournamentBattleAbility;
}
namespace Ascension::Perks {
class Perk;
}
namespace Ascension::Phases::Save {
class CardsSwitchPhaseSave;
class PerkSelectionPhaseSave;
}  // namespace Ascension::Phases::Save

namespace Ascension::UI {

class AscensionCardPreviewUI;

/// The card-switch offer before a match: the two cards given up, and two groups of new cards to choose from, each
/// with the power it brings. The first group is chosen until another is pressed. Confirming writes the switch and
/// clears the offer before the new cards fly onto the old ones, so a restart then keeps the switch; the tab bar stays
/// locked from the confirm until the cards have landed.
class CardsSelectionModule final : public AscensionUIModule, public Tools::ISelectionButtonHandler {
public:
    static inline Event<> OnCardsSwitchStart;
    static inline Event<> OnCardsSwitchEnd;

    Ref<Button> confirmSwitchBtn;
    std::vector<Ref<Tools::SelectionButton>> selectionButtons;
    std::vector<Ref<AscensionCardPreviewUI>> firstPairPreview;
    std::vector<Ref<AscensionCardPreviewUI>> secondPairPreview;
    std::vector<Ref<AscensionCardPreviewUI>> previewCardsSelection;
    Ref<Label> firstPairRpTxt;
    Ref<Label> secondPairRpTxt;

    void Setup(AscensionUI& screen) override;
    Routine UpdateModule() override;
    std::vector<Tools::SelectionButton*> SelectionButtons() const override;
    void OnSelectionPressed(int index) override { _selectedPairIdx = index; }

private:
    void ApplySwitch();
    Routine EndAnimation();

    const Phases::Save::CardsSwitchPhaseSave* _switchSave = nullptr;
    int _selectedPairIdx = 0;
    bool _ended = false;
};

/// The perk offer before a match: one or two perks, each with its icon and what it does, over the run deck, whose
/// cards the chosen perk would change stand out. The first perk is chosen until another is pressed; applying adds it
/// to the run and clears the offer.
class PerkSelectionModule final : public AscensionUIModule, public Tools::ISelectionButtonHandler {
public:
    Ref<Button> applyPerkBtn;
    std::vector<Ref<Tools::SelectionButton>> selectionButtons;
    std::vector<Ref<LocalizedLabel>> selectionDescriptions;
    std::vector<Ref<AscensionCardPreviewUI>> previewCards;
    /// Where the sheet's abilities come from, in the folder's order.
    static constexpr const char* AbilitiesSheetFolder = "ScriptableData/Abilities";
    /// The order of the ability icons in the descriptions' inline sprite sheet.
    std::vector<TournamentBattle::TournamentBattleAbility*> abilitiesSheetIdxs;
    Ref<Canvas> mainCanvas;

    void Setup(AscensionUI& screen) override;
    Routine UpdateModule() override;
    std::vector<Tools::SelectionButton*> SelectionButtons() const override;
    void OnSelectionPressed(int index) override;
    /// The text variable that puts the ability's icon into a description; a power perk's percentage is "value".
    static constexpr const char* IconVariable = "icon";

private:
    void ApplyPerk();
    void RefreshHighlights();

    const Perks::Perk* _selectedPerk = nullptr;
    std::vector<Perks::Perk*> _offered;
    bool _ended = false;
};

}  // namespace Ascension::UI
