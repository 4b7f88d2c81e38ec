/*
 * Polls the safe area and tells the listeners of the static event when it changes.
 */
#include "core/services/device/safe_area_manager.h"

#include "engine/input/input.h"

void SafeAreaManager::LateUpdate() {
    const glm::vec4 safeArea = Screen::SafeArea();
    if (safeArea == _lastSafeArea) return;
    _lastSafeArea = safeArea;
    OnSafeAreaChanged.Raise(safeArea);
}
