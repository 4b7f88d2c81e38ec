#pragma once

#include "engine/localisation/localized_string.h"
#include "engine/scene/component.h"

namespace IAPSystem::UI::Extra {

/// Covers the ticket bundle until the player has met the lucky-spin wheel: a tap on the cover tells what tickets
/// are for, and the cover goes for good once the wheel's panel has opened in this run or the first ticket came.
class TicketIAPButtonActivator : public Component {
public:
    LocalizedString message;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();
    void OnLuckySpinShown(bool shown);
};

}  // namespace IAPSystem::UI::Extra
