#pragma once

#include "core/services/caches/material_property_setter.h"

/// Writes the completion glow of a binder page: 0 at rest, rising to 1 as the glow sweeps the page.
class PageCompletedGlowPropSetter : public MaterialPropertySetter {
public:
    FloatProp T{*this, "_T"};
};
