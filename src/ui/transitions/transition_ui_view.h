#pragma once

class Object;
class TransitionUI;

/// Builds the transition overlay under `parent`, on its own canvas above the popups: a full-screen background
/// that swallows every touch, the colour layer of the plain fade, and the logo banner (two ribbon halves that meet,
/// the game's name on a white band, a light ray). It starts hidden.
TransitionUI& BuildTransitionOverlay(Object& parent);
