#include "ui/level/player_level_ui.h"

#include <algorithm>
#include <string>

#include "collection/level/player_level_manager.h"
#include "collection/level/player_level_progression_data.h"
#include "core/saves/save_load_manager.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "packs/shop/shop_state.h"
#include "ui/kit/bars.h"

void PlayerLevelUI::Awake() {
    _instance = this;
    if (frame) _frameScale = frame->transform.LocalScale();
    Canvas* canvas = GetObject().Get<Canvas>();
    _fade.Bind(canvas, GetObject().GetInChildren<CanvasGroup>(true));
    if (poolObject) _spray.emplace(poolObject, GetObject());

    const PlayerSave& player = SaveLoadManager::Instance().playerSave;
    _currentLevel = player.Level();
    _experience = ValueTweenAccumulator(player.Experience());
    SetValues(_currentLevel, player.Experience(), Need(_currentLevel));
    PlayerLevelManager::OnExperienceUIParticles.Add(this, &PlayerLevelUI::OnExperienceParticles);
    if (ShopState* shop = ShopState::Instance()) {
        shop->OnEnter.Add(this, &PlayerLevelUI::Show);
        shop->OnExit.Add(this, &PlayerLevelUI::Hide);
    }
    if (canvas) canvas->SetEnabled(false);
}

void PlayerLevelUI::Start() {
    if (icon) _particleEnd = icon->GetTransform().LocalPosition();
    _fade.Settle();
}

void PlayerLevelUI::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

int PlayerLevelUI::Need(int level) {
    const PlayerLevelProgressionData* table = PlayerLevelProgressionData::Instance();
    return table ? table->GetExperienceToLevelUp(level) : 0;
}

void PlayerLevelUI::SetValues(int level, int experience, int need) {
    if (levelText) levelText->SetText(std::to_string(level + 1));
    if (!fillBar) return;
    fillBar->SetText(std::to_string(experience) + "/" + std::to_string(need));
    // The last level asks for nothing more: its bar stays full.
    fillBar->SetProgress(need > 0 ? static_cast<float>(experience) / static_cast<float>(need) : 1.f);
}

void PlayerLevelUI::OnExperienceParticles(int delta, int multiplier, glm::vec3 worldPosition, float range) {
    Show();
    OnSpawn();
    std::shared_ptr<ValueTweenAccumulator::Modifier> modifier = _experience.AddModifier(delta);
    if (!_spray || !frame) {
        Land(modifier, 0, 1);
        Hide();
        return;
    }
    _spray->Fly({
        .from = IconSpray::ScreenPointOf(worldPosition),
        .to = frame->transform.TransformPoint(_particleEnd),
        .delta = delta,
        .multiplier = multiplier,
        .range = range,
        .sprite = experienceSprite,
        .scale = glm::vec3(0.65f),
        .onLanded = [this, modifier](int index, int count) { Land(modifier, index, count); },
        .onFinished = [this] { Hide(); },
    });
}

void PlayerLevelUI::Land(const std::shared_ptr<ValueTweenAccumulator::Modifier>& modifier, int index, int count) {
    modifier->Update(static_cast<float>(index + 1) / static_cast<float>(count));
    int need = Need(_currentLevel);
    if (need > 0 && _experience.Value() >= need) {
        _experience.ModifyBaseValue(-need);
        need = Need(++_currentLevel);
    }
    SetValues(_currentLevel, _experience.Value(), need);

    if (frame) {
        _punch.Kill();
        frame->transform.SetLocalScale(_frameScale);
        _punch = Tweens::PunchScale(frame->transform, glm::vec3(0.06f), 0.3f, 10, 1);
    }
    OnCollected();
}
