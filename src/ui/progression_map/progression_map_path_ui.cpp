/*
 * Turns an ordered list of checkpoints into rows of dots along a smooth curve, then recolours them
 * as progress is made. GenerateDots files each segment's dots under the key of the checkpoint at
 * its far end, and Refresh and LightUpAnimation find them again by that key. The order of the
 * checkpoints matters, because Refresh walks it from the start and stops at the current key.
 * Nothing can be lit before the dots exist, so generation comes first.
 */
#include "ui/progression_map/progression_map_path_ui.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"

namespace UI::ProgressionMap {

// The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the tangents.
glm::vec2 ProgressionMapPathUI::CatmullRom(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * t3);
}

void ProgressionMapPathUI::GenerateDots() {
    if (!container || !dotPrefab || checkpoints.size() < 2) return;
    const int count = static_cast<int>(checkpoints.size());
    for (int i = 0; i + 1 < count; ++i) {
        // At both ends of the path the missing neighbour is replaced by the end point itself.
        const glm::vec2 p0 = checkpoints[std::max(i - 1, 0)].position;
        const glm::vec2 p1 = checkpoints[i].position;
        const glm::vec2 p2 = checkpoints[i + 1].position;
        const glm::vec2 p3 = checkpoints[std::min(i + 2, count - 1)].position;
        // The count comes from the straight distance: 120 units at spacing 50 give n = 3, so four
        // dots at t = 0, 1/3, 2/3 and 1. Coinciding checkpoints give n = 0 and a single dot.
        const int n = static_cast<int>(std::ceil(glm::distance(p1, p2) / spacing));
        std::vector<Ref<Image>> dots;
        for (int j = 0; j <= n; ++j) {
            const float t = n > 0 ? static_cast<float>(j) / static_cast<float>(n) : 0.f;
            dots.emplace_back(PlaceDot(CatmullRom(p0, p1, p2, p3, t)));
        }
        // The first checkpoint is never a target, so DotsOf returns null for it.
        _dotsByTarget[checkpoints[i + 1].key] = std::move(dots);
    }
}

Image& ProgressionMapPathUI::PlaceDot(glm::vec2 position) {
    Image& dot = dotPrefab(*container);
    dot.GetTransform().SetPosition(glm::vec3(position, 0));
    return dot;
}

const std::vector<Ref<Image>>* ProgressionMapPathUI::DotsOf(const std::string& key) const {
    auto found = _dotsByTarget.find(key);
    return found == _dotsByTarget.end() ? nullptr : &found->second;
}

void ProgressionMapPathUI::Refresh(const std::string& currentCheckpoint) {
    // Without this check an unknown key would never end the loop below early, and the whole path
    // would light.
    if (!DotsOf(currentCheckpoint)) return;
    for (const CheckpointData& checkpoint : checkpoints) {
        if (const auto* dots = DotsOf(checkpoint.key))
            for (const Ref<Image>& dot : *dots)
                if (dot) dot->color = lightColor;
        if (checkpoint.key == currentCheckpoint) break;
    }
}

Sequence ProgressionMapPathUI::LightUpAnimation(const std::string& currentCheckpoint) {
    Sequence sequence = Tweens::NewSequence();
    const auto* dots = DotsOf(currentCheckpoint);
    if (!dots) return sequence;
    for (size_t k = 0; k < dots->size(); ++k) {
        Image* dot = (*dots)[k].Get();
        if (!dot) continue;
        // Each dot starts 0.015 s after the one before, so dot 4 waits 0.06 s and neighbouring
        // flashes overlap.
        const float delay = static_cast<float>(k) * 0.015f;
        sequence.Insert(0, Tweens::Color(*dot, lightColor, 0.07f).Delay(delay));
        sequence.Insert(0, Tweens::PunchScale(dot->GetTransform(), glm::vec3(0.2f), 0.07f, 10, 1).Delay(delay));
    }
    return sequence;
}

void ProgressionMapPathUI::DestroyDots() {
    if (container) {
        const auto children = container->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) Destroy(**it);
    }
    // The lists go too, so that DotsOf stops finding dots that were destroyed.
    _dotsByTarget.clear();
}

}  // namespace UI::ProgressionMap
