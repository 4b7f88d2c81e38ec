#pragma once

/// Connects the promo box, its shelf and the rewards that claim boxes to the shop and the state machine's start.
void LinkPromoBox();
