#pragma once

class CardData;
class CompletedCardUI;
class Object;
class UnpackedCardUI;

/// The readable face of a card and the revealed card's overlay, laid out in the card's own units: a rectangle of
/// 252 x 352 with its origin at the centre. Shared by the 3D cards and the flat ones, so both read the same.
namespace CardViews {

CompletedCardUI& BuildFaceUI(Object& card);
UnpackedCardUI& BuildRevealOverlay(Object& face, CompletedCardUI& main);
/// Asks for the pictures of `card`'s face to be made ahead of its first draw (Sprite::Prepare).
void PrepareFace(const CardData& card);

}  // namespace CardViews
