#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CardPackData;
class Label;
class LocalizedLabel;
class MeshRenderer;

/// One pack model: a renderer that wears its pack's art. It remembers where it was placed when it wakes, so a pack
/// that flew away can be put back (`ResetPosition`).
class CardPackGraphic : public Component {
public:
    CardPackData* packData = nullptr;
    /// The surface that shows the pack's art ("_BaseMap").
    Ref<MeshRenderer> artRenderer;

    void SetupGraphic(CardPackData* pack);
    /// Nothing without a pack.
    void SetGraphic();
    /// Kills the tweens on the pack and restores its authored local pose.
    void ResetPosition();

private:
    void Awake() override;

    glm::vec3 _startPosition{0};
    glm::quat _startRotation{1, 0, 0, 0};
};

/// A shop shelf's display box of packs, with its title and price: `PacksAmount` pack models, of which the last
/// `SetAmount` stay shown, so the box empties from the front as packs are bought. `CurrentPack` is the frontmost shown
/// model, the one that flies.
class CardPackBox : public Component {
public:
    CardPackData* packData = nullptr;
    std::vector<Ref<CardPackGraphic>> packsGraphics;
    /// The box's panels, coloured with the pack's frame colour; its title and price labels.
    std::vector<Ref<MeshRenderer>> boxRenderers;
    Ref<LocalizedLabel> titleText;
    Ref<Label> priceText;

    CardPackData* PackData() const { return packData; }
    int PacksAmount() const { return static_cast<int>(packsGraphics.size()); }
    CardPackGraphic* CurrentPack() const { return _currentPack.Get(); }
    glm::vec3 StartPosition() const { return _startPosition; }

    void SetData(CardPackData* pack);
    void SetGraphic();
    /// Shows the last `amount` models, clamped to 0..capacity; with none shown the last model stays current.
    void SetAmount(int amount);
    /// Back to the start position with every model in place and shown.
    void Reset();

private:
    void Awake() override;

    Ref<CardPackGraphic> _currentPack;
    glm::vec3 _startPosition{0};
};
