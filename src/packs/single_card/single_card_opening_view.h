#pragma once

class Scene;
class SingleCardUnpackState;

/// Builds the single-card opening around (600, 0, 0): a spotlit stage, the card in its clear plastic wrapper (whose
/// "Cut" clip follows the drag across the top seal and whose "Remove Plastic" clip pulls the sleeve down and fires
/// the reveal), the state with its camera pose "SingleCardUnpack" and its drag hint. Call it while the scene is
/// built, after the state manager and the camera manager.
SingleCardUnpackState& BuildSingleCardOpening(Scene& scene);
