#pragma once

#include <memory>

struct AnimatorController;
class Object;
class CardPackGraphic;

/// The pack that is torn open: a foil body showing the pack's art, and a crimped top strip in the pack's colour that
/// peels off along the tear. Its animation, for an animator on an object above it: "Open" (a normalised tear timeline,
/// scrubbed by the float "OpenTime") and "Unpack" (the strip flies off, the body drops away and, as it goes, the
/// event "DropCards" lets the cards out). The targets are named below `path`, the model's path from the animator.
namespace PackModel {

CardPackGraphic& Build(Object& parent);
std::shared_ptr<const AnimatorController> Animation(const char* path);

}  // namespace PackModel
