#pragma once

#include <vector>

#include "engine/events/event.h"
#include "engine/scene/ref.h"
#include "engine/ui/controls.h"
#include "engine/ui/pointer.h"

class Image;
class Object;
class Sprite;

namespace Ascension::Tools {

class SelectionButton;

/// The owner of a row of selection buttons: told which one was pressed, it marks that one alone as selected.
class ISelectionButtonHandler {
public:
    virtual ~ISelectionButtonHandler() = default;
    virtual std::vector<SelectionButton*> SelectionButtons() const = 0;
    virtual void OnSelectionPressed(int index) = 0;
    /// Selects the button of this index and deselects the others.
    virtual void UpdateButtons(int index);
};

/// One option of a pick-one row: pressing it (the pointer going down) tells its owner, which selects it. A selected
/// button shows its selected look and grows by `selectedSizeMultiplier`; the mask covers the others (or, with
/// `inverseSelection`, the looks swap).
class SelectionButton final : public Selectable, public PointerDownHandler {
public:
    static inline Event<> OnSelectionMade;

    Ref<Image> image;
    bool inverseSelection = false;
    Ref<Object> selectionObj;
    Ref<Object> preSelectionRaycastMask;
    float selectedSizeMultiplier = 1.2f;

    int Index() const { return _index; }
    bool Selected() const { return _selected; }
    /// Takes a sprite when one is given, its index and owner, and starts deselected.
    void Setup(int index, const Sprite* sprite, ISelectionButtonHandler* owner);
    void SetSelected(bool selected);

private:
    void OnPointerDown(const PointerData& pointer) override;

    ISelectionButtonHandler* _owner = nullptr;
    int _index = 0;
    bool _selected = false;
};

}  // namespace Ascension::Tools
