#pragma once

#include <string>

class Gadget;
class GadgetData;
class Object;

/// The gadgets' models, built from shapes of our own: a gadget names its model by its `gadget` reference
/// ("gadgets/lantern", ...). Each model stands on its base at the origin, about 6 units tall, facing -z.
namespace GadgetModels {

/// Builds `gadget`'s model under `parent` (a plain keepsake for a name no model has), woken and owned-looking.
Gadget& Build(Object& parent, GadgetData& gadget);

}  // namespace GadgetModels
