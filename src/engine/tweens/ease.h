#pragma once

#include "engine/animation/ease.h"

/// A tween's ease with its shape. An Elastic period here is in seconds, as designers give it; the tween turns it
/// into a fraction of its own length.
struct EaseSpec {
    Ease ease = Ease::OutQuad;
    EaseShape shape;
};
