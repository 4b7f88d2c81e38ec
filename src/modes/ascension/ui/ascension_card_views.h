#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

#include "core/saves/sections/ascension_save.h"

class Button;
class CardData;
class Sprite;
class Canvas;
class CardPreviewUI;
class Image;
class Label;
class Object;
class Transform;
namespace Ascension::Perks {
class Perk;
}

/// The perk mark of a card view: a yellow power for a power perk, an outline round the ability for an ability perk,
/// and the perk's icon when the view shows one. The ascension previews wear it; a battle card shows its power perk's
/// yellow the same way.
class AscensionCardUI : public Component {
public:
    static constexpr glm::vec4 PlainPowerColour{1, 1, 1, 1};
    static constexpr glm::vec4 RaisedPowerColour{1, 0.92156863f, 0.015686275f, 1};
    /// Whether a card with this perk shows its power raised.
    static bool RaisesPower(const Ascension::Perks::Perk* perk);

    Ref<Object> abilityOutline;
    Ref<Image> perkIcon;
    Ref<Label> powerTxt;
    bool showPerkIcon = true;

    void SetUpgraded(const Ascension::Perks::Perk* perk);
};

namespace Ascension::UI {

/// A card of a run on a panel: its face with the run's power and perk, a dimming cover, a face-down back for its
/// reveal, and its own sorting canvas. A tap, when interactable, opens the card's details. It remembers where and how
/// big it was built, so every setup starts from there and highlighting lifts it from that place.
class AscensionCardPreviewUI : public Component {
public:
    static inline Event<> OnCardRevealed;

    Ref<AscensionCardUI> ascensionCardUI;
    Ref<Object> obfuscatorObj;
    Ref<Object> cardBackObj;
    Ref<Canvas> canvas;
    Ref<CardPreviewUI> cardPreview;
    Ref<Button> button;

    AscensionCardPreviewUI();
    ~AscensionCardPreviewUI() override;

    CardPreviewUI* GetCardPreviewUI() const { return cardPreview.Get(); }
    const Data::AscensionCardData& Card() const { return _ascensionCard; }
    glm::vec2 StartPosition() const { return _startPos; }
    glm::vec3 StartScale() const { return _startScale; }

    void Setup(const Data::AscensionCardData& card, bool interactable, const Perks::Perk* perk,
               std::optional<int> sortingOrder = std::nullopt);
    void SetActive(bool active);
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool Interactable() const { return _interactable; }
    /// Lifts the card 100 above its start, uncovered, or lowers it back, covered, over 0.3 s.
    void SetHighlighted(bool on);
    /// Back at its start height at once; the cover stays as it is.
    void ResetHighlight();
    /// Turns the card over from its back and pops it a little.
    Sequence RevealSequence();
    /// Flies onto `target`, ending at its apparent size and swelling by up to a fifth halfway.
    Tween PlaceInPosAnimation(const Transform& target);

private:
    void Awake() override;
    void OnDestroy() override;
    void OnClick();

    bool _interactable = false;
    Data::AscensionCardData _ascensionCard;
    const Perks::Perk* _perk = nullptr;
    std::unique_ptr<::CardData> _copy;
    glm::vec2 _startPos{0};
    glm::vec3 _startScale{1};
};

/// One point of a score: it pops out near its spawn point, waits its turn and flies into a target, shrinking away.
/// Pooled; its running sequence ends with it.
class ScoreParticle : public Component {
public:
    static inline Event<> OnParticleReachesTarget;

    Ref<Image> image;
    float spawnRadius = 60;
    float showTime = 0.2f;
    float reachTime = 0.8f;
    float intervalTime = 1;
    float intervalBetween = 0.1f;

    float ReachTime() const { return reachTime; }
    float IntervalTime() const { return intervalTime; }

    /// At the spawn centre, unseen, with a place to pop out to in a disc around it.
    void Setup(const Sprite* sprite, glm::vec3 spawnCenterPos);
    /// Pops out, waits `intervalTime` plus `intervalBetween` per index, flies to `endPos`, then calls `reachAction`.
    Sequence Animation(int index, glm::vec3 endPos, std::function<void()> reachAction);

private:
    void OnDestroy() override { _sequence.Kill(); }

    glm::vec3 _targetPos{0};
    Sequence _sequence;
};

}  // namespace Ascension::UI
