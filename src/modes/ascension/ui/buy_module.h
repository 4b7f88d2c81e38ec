#pragma once

#include "engine/localisation/localized_string.h"
#include "modes/ascension/ui/ascension_ui.h"

class Button;
class Image;
class Label;

namespace Ascension::UI {

/// The panel that sells a run while none is bought: free the first time, then at the settings' price. The balance
/// is tested once as the panel shows; short of it, a tap explains instead of buying. Once a run is bought it plays
/// its way out and ends.
class BuyModule final : public AscensionUIModule {
public:
    Ref<Button> buyBtn;
    Ref<Image> currencyImg;
    Ref<LocalizedLabel> currencyTxt;
    LocalizedString freeLStr;
    LocalizedString notEnoughCurrencyLstr;
    Ref<CanvasGroup> chestImg;
    Ref<CanvasGroup> buyBtnCg;

    Routine UpdateModule() override;

private:
    Routine ExitAnimation();
};

}  // namespace Ascension::UI
