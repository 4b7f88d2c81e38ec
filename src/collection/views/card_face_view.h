#pragma once

class CompletedCardUI;
class Object;
class UnpackedCardUI;

/// The readable face of a card and the revealed card's overlay, laid out in the card's own units: a rectangle of
/// 252 x 352 with its origin at the centre. Shared by the 3D cards and the flat ones, so both read the same.
namespace CardViews {

CompletedCardUI& BuildFaceUI(Object& card);
UnpackedCardUI& BuildRevealOverlay(Object& face, CompletedCardUI& main);

}  // namespace CardViews
