#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Object;

namespace SortGame {

/// One stack's place on the sort table: its tray, its pickable volume (`clickTarget`, which the state sizes to the
/// cards it holds and never below a card's footprint, so an empty stack takes a tap too) and the two outlines that
/// frame the selected run. A tap on it is a tap on its stack id.
class SortGameStack : public Component {
public:
    int index = 0;
    Ref<Object> clickTarget;
    Ref<Object> selectedOutline1;
    Ref<Object> selectedOutline2;
    float scaleOffset1 = 0.5f;
    float scaleOffset2 = 0.7f;

    void Click();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void ShowOutlines(bool shown);
};

}  // namespace SortGame
