#pragma once

class Object;
class VirtualHand;

/// Builds the pointing hand and its tap ring under `parent`, on a canvas above the popups and below the transitions;
/// it lets every touch through.
VirtualHand& BuildVirtualHand(Object& parent);
