/*
 * Runs the two offers that can come before a match, a swap of cards and a choice of perk. Each
 * UpdateModule looks for its own kind of phase save and returns at once when another or none is
 * there. Otherwise it fills the panel, preselects the first option and polls each frame until the
 * confirm handler sets _ended. That handler changes the run and clears the phase save before it
 * sets the flag, so whatever the routine does afterwards is only presentation.
 */
#include "modes/ascension/ui/selection_modules.h"

#include <fmt/format.h>
#include <algorithm>
#include <numeric>

#include "battle/abilities/tournament_battle_ability.h"
#include "core/l10n/l10n.h"
#include "core/l10n/localized_label.h"
#include "core/saves/sections/ascension_save.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/ascension/ascension_manager.h"
#include "modes/ascension/perks.h"
#include "modes/ascension/ui/ascension_card_views.h"
#include "platform/log.h"
#include "ui/tab_bar/tab_bar.h"

namespace Ascension::UI {

namespace {

using Data::AscensionCardData;

// Seconds between the end of the card flight and the release of the tab bar.
constexpr float SwitchPause = 0.5f;

// Keeps order and length, and passes empty entries on, since UpdateButtons skips null pointers and
// matches by each button's own index.
template <class Buttons>
std::vector<Tools::SelectionButton*> Raw(const Buttons& buttons) {
    std::vector<Tools::SelectionButton*> raw;
    for (const auto& button : buttons) raw.push_back(button.Get());
    return raw;
}

void SetTabBarInteractable(bool interactable) {
    if (TabBarTool::TabBar::Exists()) TabBarTool::TabBar::Instance().SetInteractable(interactable);
}

// Cards of 40 and 55 give "+95", an empty group "+0".
std::string PowerOf(const std::vector<AscensionCardData>& cards) {
    const int power = std::accumulate(cards.begin(), cards.end(), 0,
                                      [](int sum, const AscensionCardData& card) { return sum + card.RealPower(); });
    return fmt::format("+{}", power);
}

}  // namespace

void CardsSelectionModule::Setup(AscensionUI& screen) {
    AscensionUIModule::Setup(screen);
    confirmSwitchBtn->OnClick.Add(this, &CardsSelectionModule::ApplySwitch);
    confirmSwitchBtn->SetInteractable(false);
    _selectedPairIdx = 0;
}

std::vector<Tools::SelectionButton*> CardsSelectionModule::SelectionButtons() const { return Raw(selectionButtons); }

Routine CardsSelectionModule::UpdateModule() {
    // The cast gives null for a missing phase save as well as for one of another kind. The pointer
    // is only borrowed from the save.
    _switchSave = dynamic_cast<const Phases::Save::CardsSwitchPhaseSave*>(ascensionSave->PhaseSave());
    if (!_switchSave) co_return;
    SetActive(true);
    confirmSwitchBtn->GetObject().SetActive(true);
    // Fills the previews in order and hides those left without a card. Only the offered groups are
    // shown with their perks; the cards to give up get none.
    const auto showGroup = [this](const std::vector<Ref<AscensionCardPreviewUI>>& previews,
                                  const std::vector<AscensionCardData>& cards, bool withPerk) {
        for (size_t i = 0; i < previews.size(); ++i) {
            if (!previews[i]) continue;
            if (i < cards.size())
                previews[i]->Setup(cards[i], true, withPerk ? ascensionSave->PerkFor(cards[i]) : nullptr);
            else
                previews[i]->SetActive(false);
        }
    };
    showGroup(firstPairPreview, _switchSave->firstPair, true);
    showGroup(secondPairPreview, _switchSave->secondPair, true);
    if (firstPairRpTxt) firstPairRpTxt->SetText(PowerOf(_switchSave->firstPair));
    if (secondPairRpTxt) secondPairRpTxt->SetText(PowerOf(_switchSave->secondPair));
    for (size_t i = 0; i < selectionButtons.size(); ++i)
        if (selectionButtons[i]) selectionButtons[i]->Setup(static_cast<int>(i), nullptr, this);
    showGroup(previewCardsSelection, _switchSave->cardsToSwitch, false);
    // UpdateButtons only changes looks and doesn't call OnSelectionPressed, so the index is set by
    // hand to agree with the marked button.
    _selectedPairIdx = 0;
    UpdateButtons(0);
    _ended = false;
    while (!_ended) {
        confirmSwitchBtn->SetInteractable(_selectedPairIdx >= 0);
        co_await Wait::NextFrame();
    }
    co_await EndAnimation();
    SetTabBarInteractable(true);
    SetActive(false);
}

void CardsSelectionModule::ApplySwitch() {
    // _ended stays set until the next offer opens, so a repeated confirm can't switch the cards
    // twice.
    if (!_switchSave || _ended) return;
    SetTabBarInteractable(false);
    confirmSwitchBtn->GetObject().SetActive(false);
    if (_selectedPairIdx != 0 && _selectedPairIdx != 1) return;
    // Both lists are copied out, so the switch doesn't depend on the offer staying in the save
    // while SwitchCards runs.
    const std::vector<AscensionCardData> chosen =
        _selectedPairIdx == 0 ? _switchSave->firstPair : _switchSave->secondPair;
    const std::vector<AscensionCardData> givenUp = _switchSave->cardsToSwitch;
    if (AscensionManager* manager = AscensionManager::Instance()) manager->SwitchCards(givenUp, chosen);
    OnCardsSwitchStart.Raise();
    // Cleared only after the switch is made; the other way round, an interruption in between would
    // lose the offer without giving the cards.
    ascensionSave->SetPhaseSave(nullptr);
    // The save no longer holds the offer, so the borrowed pointer is dropped with it.
    _switchSave = nullptr;
    _ended = true;
}

// Flies at most two cards of the chosen group onto the cards given up, pairing them by position
// and skipping hidden previews. It works from the previews and the chosen index alone, as the
// offer is already gone by now. The wait is for the flight started last.
Routine CardsSelectionModule::EndAnimation() {
    const auto& flying = _selectedPairIdx == 1 ? secondPairPreview : firstPairPreview;
    Tween last;
    for (size_t i = 0; i < std::min<size_t>({2, flying.size(), previewCardsSelection.size()}); ++i)
        if (flying[i] && previewCardsSelection[i] && flying[i]->GetObject().ActiveSelf())
            last = flying[i]->PlaceInPosAnimation(previewCardsSelection[i]->GetObject().transform);
    co_await Wait::For(last);
    OnCardsSwitchEnd.Raise();
    co_await Wait::Seconds(SwitchPause);
}

void PerkSelectionModule::Setup(AscensionUI& screen) {
    AscensionUIModule::Setup(screen);
    applyPerkBtn->OnClick.Add(this, &PerkSelectionModule::ApplyPerk);
    applyPerkBtn->SetInteractable(false);
    _selectedPerk = nullptr;
    std::vector<std::string> sheet;
    for (const TournamentBattle::TournamentBattleAbility* ability : abilitiesSheetIdxs) {
        // The conditional yields a temporary string, which the const reference keeps alive to the
        // end of this pass.
        const std::string& path = ability ? ability->icon.path : std::string();
        // Keeps what follows the last slash: "icons/fire" becomes "fire", and a path without a
        // slash stays whole because npos + 1 wraps to 0. An empty entry still adds an empty name,
        // so positions match abilitiesSheetIdxs.
        sheet.push_back(path.substr(path.find_last_of('/') + 1));
    }
    for (const Ref<LocalizedLabel>& description : selectionDescriptions)
        if (description) description->TextLabel().spriteSheet = sheet;
}

std::vector<Tools::SelectionButton*> PerkSelectionModule::SelectionButtons() const { return Raw(selectionButtons); }

Routine PerkSelectionModule::UpdateModule() {
    const auto* offer = dynamic_cast<const Phases::Save::PerkSelectionPhaseSave*>(ascensionSave->PhaseSave());
    if (!offer) co_return;
    _offered = offer->GeneratedPerks();
    // Has to come before the first perk is picked and the buttons are filled: from here on a
    // button's index is also a valid index into _offered, and entries are dereferenced unchecked.
    std::erase(_offered, nullptr);
    SetActive(true);
    applyPerkBtn->GetObject().SetActive(true);
    // With nothing left to offer this is null, which keeps the apply button disabled in the loop
    // below.
    _selectedPerk = _offered.empty() ? nullptr : _offered.front();
    _ended = false;
    for (size_t i = 0; i < selectionButtons.size(); ++i) {
        if (!selectionButtons[i]) continue;
        const bool shown = i < _offered.size();
        selectionButtons[i]->GetObject().SetActive(shown);
        if (i < selectionDescriptions.size() && selectionDescriptions[i])
            selectionDescriptions[i]->GetObject().SetActive(shown);
        if (!shown) continue;
        const Perks::Perk& perk = *_offered[i];
        selectionButtons[i]->Setup(static_cast<int>(i), Sprite::Load(perk.Icon().path), this);
        const auto found = std::ranges::find(abilitiesSheetIdxs, perk.AffectedAbility());
        // The position in the list is the sprite number in the text: an ability found third gives
        // "<sprite=2>", one not in the list "<sprite=-1>".
        const long sheetIndex = found == abilitiesSheetIdxs.end() ? -1 : found - abilitiesSheetIdxs.begin();
        // The icon has a variable of its own: a power perk's "value" is its percentage, and both show.
        LocalizedString description = perk.DescriptionLStr();
        description.SetVariable(IconVariable, L10n::String(fmt::format("<sprite={}>", sheetIndex)));
        if (i < selectionDescriptions.size() && selectionDescriptions[i])
            selectionDescriptions[i]->SetText(description, std::map<std::string, LocalizedVariable>{});
    }
    const auto& deck = ascensionSave->PlayerDeck();
    // Earlier cards sort above later ones, and all of them above the canvas: with a base of 10 and
    // five cards the orders run from 15 down to 11.
    const int base = mainCanvas ? mainCanvas->sortingOrder : 0;
    for (size_t i = 0; i < previewCards.size(); ++i) {
        if (!previewCards[i]) continue;
        if (i < deck.size())
            previewCards[i]->Setup(deck[i], false, ascensionSave->PerkFor(deck[i]),
                                   base + static_cast<int>(deck.size()) - static_cast<int>(i));
        else
            previewCards[i]->SetActive(false);
    }
    // Marks the first button to match the perk chosen above; no press is reported to this module,
    // so the highlights need their own refresh.
    UpdateButtons(0);
    RefreshHighlights();
    while (!_ended) {
        applyPerkBtn->SetInteractable(_selectedPerk != nullptr);
        co_await Wait::NextFrame();
    }
    SetActive(false);
}

// An index outside the offer leaves the current choice as it was.
void PerkSelectionModule::OnSelectionPressed(int index) {
    if (index >= 0 && index < std::ssize(_offered)) _selectedPerk = _offered[static_cast<size_t>(index)];
    RefreshHighlights();
}

// Previews and deck share their indices, so preview i is judged by card i. With no perk chosen the
// highlight is reset, which is a different call from highlighting with false.
void PerkSelectionModule::RefreshHighlights() {
    const auto& deck = ascensionSave->PlayerDeck();
    for (size_t i = 0; i < previewCards.size() && i < deck.size(); ++i) {
        if (!previewCards[i]) continue;
        if (!_selectedPerk)
            previewCards[i]->ResetHighlight();
        else
            previewCards[i]->SetHighlighted(_selectedPerk->IsForThisCard(deck[i]));
    }
}

void PerkSelectionModule::ApplyPerk() {
    if (!_selectedPerk || _ended) return;
    for (const Ref<AscensionCardPreviewUI>& preview : previewCards)
        if (preview) preview->ResetHighlight();
    applyPerkBtn->GetObject().SetActive(false);
    // The perk is added before the offer is cleared, so an interruption between the two can't cost
    // the player the perk.
    ascensionSave->AddPerk(*_selectedPerk);
    ascensionSave->SetPhaseSave(nullptr);
    // Still reads the perk after the offer has been cleared, so perks have to outlive the phase
    // save that offered them.
    Log::Info("[ASCENSION] Perk taken: {}", _selectedPerk->AssetName());
    _ended = true;
}

}  // namespace Ascension::UI
