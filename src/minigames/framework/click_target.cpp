/*
 * Resolves the shared layer by its name and applies it on waking.
 */
#include "minigames/framework/click_target.h"

#include "engine/physics/physics_system.h"
#include "engine/scene/object.h"

int ClickTarget::Layer() { return Physics::Layers().Add(LayerName); }

void ClickTarget::Awake() { GetObject().layer = Layer(); }
