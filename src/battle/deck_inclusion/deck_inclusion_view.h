#pragma once

class AutoInclusionDeckManager;
class Scene;

/// Builds the offer to put a newly revealed card into the battle deck: the manager, which hears every reveal, and
/// the replace-in-deck screen over everything but the popups. Call it while the scene is built.
AutoInclusionDeckManager& BuildDeckInclusion(Scene& scene);
