#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "liveops/shop/ui/iap_shop_ui.h"

class Image;

namespace IAPSystem::UI {

/// One section's button in the shop's row: a tap scrolls to the section; the highlighted one takes the pressed
/// colour while its section is the current one.
class IAPSectionButton : public Component {
public:
    IAPShopUI::Section section = IAPShopUI::Section::Special;
    Ref<Image> image;
    glm::vec4 pressedColor{1};

    void SetSelected(bool selected);

protected:
    void Awake() override;

private:
    void OnClick();
    glm::vec4 _normalColor{1};
};

}  // namespace IAPSystem::UI
