#pragma once

#include "core/l10n/variable_string.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "ui/popup/popup_module.h"

class Object;
namespace Kit {
class ProgressBar;
}

struct ProgressBarConfig {
    VariableString Text;
    int Amount = 0;
    int Max = 0;
};

/// A bar of progress with "{text}: {amount}/{max}" over it. A `Max` of 0 reads as full for any positive amount.
class ProgressBarModule : public Component, public IPopupModule, public IPopupModuleOf<ProgressBarConfig> {
public:
    Ref<Object> container;
    Ref<Kit::ProgressBar> progressBar;

    void Setup(ProgressBarConfig config) override;
    void Hide() override;
};
