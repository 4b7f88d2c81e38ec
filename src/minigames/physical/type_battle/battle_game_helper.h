#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class CanvasGroup;
class Image;
class Object;

namespace BattleGame {

class BattleTypeData;

/// The hint panel of the type-matchup battle: the icons of the types in the player's hand that beat the
/// opponent's card, faded in after a delay and out when a card is played. Icon slots are made from
/// `typeImagePrefab` under `listTransform` as needed; every image already under the list is a slot. It needs a
/// canvas group on its object, found when it wakes; transparent until shown. Its fade dies with it.
class BattleGameHelper : public Component {
public:
    std::function<Image&(Object& parent)> typeImagePrefab;
    Ref<Object> listTransform;

    bool Shown() const;
    void Show(const std::vector<BattleTypeData*>& types, float delay);
    void Hide();

protected:
    void Awake() override;
    void OnDestroy() override { _sequence.Kill(); }

private:
    std::vector<Ref<Image>> _typeImages;
    CanvasGroup* _canvasGroup = nullptr;
    Sequence _sequence;
};

}  // namespace BattleGame
