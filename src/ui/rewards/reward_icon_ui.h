#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class CardData;
class CardPreviewUI;
class Image;
class LocalizedLabel;
class Reward;
class Sprite;

namespace TrophyRoad::UI {

/// The one widget that shows a reward anywhere in the game: an icon with its amount, a card, or the reward's name,
/// chosen by the reward's kind; it can pulse to draw the eye. The text is optional: a widget without one shows only
/// the picture.
class RewardIconUI : public Component {
public:
    Ref<LocalizedLabel> rewardText;
    Ref<Image> rewardImage;
    Ref<CardPreviewUI> cardPreview;

    /// Shows the reward, which must exist.
    void Setup(const Reward& reward);
    /// Hides the card and the picture.
    void Reset();
    /// Punches the scale by `amount` `frequency` times a second until stopped; a second call restarts it from the
    /// scale before the first.
    void Pulse(float amount, float frequency);
    void StopPulse();

private:
    void ShowImage(const Reward& reward);
    void ShowCard(const CardData* card);

    glm::vec3 _startScale{1};
    Tween _pulseTween;
};

/// A frame around one item's icon, tinted, with a "new" badge when the item is new.
class ItemFrameUI : public Component {
public:
    Ref<Image> boxImage;
    Ref<Image> itemImage;
    Ref<Image> newImage;

    void Setup(const Sprite* icon, glm::vec4 color, bool isNew);
};

}  // namespace TrophyRoad::UI
