#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "ui/kit/anchor.h"

#include <glm/glm.hpp>

class Button;
class Object;

namespace UI::ProgressionMap {

/// The home screen's button that opens the progression map; its badge tells that a new pack pool has opened since
/// the map was last looked at.
class ProgressionMapButton : public Component {
public:
    Ref<Object> alertBadge;

    /// A new pool has opened: the badge shows until the next click.
    void ShowAlert();

protected:
    void Awake() override;

private:
    void OnClick();

    Ref<Button> _button;
};

/// Builds the button (the map's icon on a round face, with its badge) at `anchor` and `offset` of `parent`.
ProgressionMapButton& MakeProgressionMapButton(Object& parent, Anchor anchor, glm::vec2 offset);

}  // namespace UI::ProgressionMap
