/*
 * Marks one button of a row as selected: a press goes to the owner, which records the index and
 * then updates each button's look.
 */
#include "modes/ascension/ui/selection_button.h"

#include "engine/scene/object.h"
#include "engine/ui/graphic.h"

namespace Ascension::Tools {

void ISelectionButtonHandler::UpdateButtons(int index) {
    for (SelectionButton* button : SelectionButtons())
        if (button) button->SetSelected(button->Index() == index);
}

void SelectionButton::Setup(int index, const Sprite* sprite, ISelectionButtonHandler* owner) {
    if (sprite && image) image->sprite = sprite;
    _index = index;
    _owner = owner;
    SetSelected(false);
}

void SelectionButton::SetSelected(bool selected) {
    _selected = selected;
    // Raised on each selecting call, so also when an owner preselects a button without a press.
    if (selected) OnSelectionMade.Raise();
    // Exactly one of the two objects is active: selected without inversion shows the selection
    // object, selected with inversion the mask.
    if (selectionObj) selectionObj->SetActive(selected != inverseSelection);
    if (preSelectionRaycastMask) preSelectionRaycastMask->SetActive(selected == inverseSelection);
    GetObject().transform.SetLocalScale(glm::vec3(selected ? selectedSizeMultiplier : 1.f));
}

void SelectionButton::OnPointerDown(const PointerData&) {
    if (!IsInteractable() || !_owner) return;
    _owner->OnSelectionPressed(_index);
    _owner->UpdateButtons(_index);
}

}  // namespace Ascension::Tools
