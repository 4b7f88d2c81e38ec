/*
 * Turns each safe area the manager raises into anchors, listening from waking until destruction.
 */
#include "core/services/device/safe_area_contents_ui.h"

#include "core/services/device/safe_area_manager.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"

void SafeAreaContentsUI::Awake() { SafeAreaManager::OnSafeAreaChanged.Add(this, &SafeAreaContentsUI::Apply); }

// The event is static and outlives this component, so the handler has to come off here.
void SafeAreaContentsUI::OnDestroy() { SafeAreaManager::OnSafeAreaChanged.Remove(this, &SafeAreaContentsUI::Apply); }

void SafeAreaContentsUI::Apply(glm::vec4 safeArea) {
    const glm::vec2 screen(Screen::Width(), Screen::Height());
    RectLayout& layout = GetTransform().MakeRect();
    // On a 1000 x 2000 screen, (0, 100, 1000, 1800) gives anchors (0, 0.05) and (1, 0.95).
    layout.anchorMin = glm::vec2(safeArea.x, safeArea.y) / screen;
    layout.anchorMax = glm::vec2(safeArea.x + safeArea.z, safeArea.y + safeArea.w) / screen;
}
