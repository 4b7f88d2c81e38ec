#pragma once

#include <glm/glm.hpp>

#include "ui/kit/anchor.h"

class Currency;
class CurrencyUI;
class Object;

/// Builds a currency counter on a canvas of its own, at `sortingOrder`: the kit's pill with the currency's icon and
/// an optional plus button, the change popup under it, the amount text that appears where a gain happens, and the
/// flying icons' template. Call it while a scene is built, so the counter wakes with its fields set.
CurrencyUI& MakeCurrencyUI(Object& parent, const Currency& currency, bool withPlus, Anchor anchor, float width,
                           glm::vec2 offset, int sortingOrder);
