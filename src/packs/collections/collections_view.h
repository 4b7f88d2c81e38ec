#pragma once

class Scene;

/// Builds the Collections tab's screen (its list, entries and message) into the scene; the tab bar must be built.
void BuildCollectionsScreen(Scene& scene);
