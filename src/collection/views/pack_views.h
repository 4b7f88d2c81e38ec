#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CanvasGroup;
class CardPackData;
struct Locale;
class Label;
class LocalizedLabel;
class TexturePropSetter;

/// One pack's wrapper, on the shelf or alone: its picture through the texture writer. It remembers where it stood
/// when it was created, so a pack torn off the box can be put back.
class CardPackGraphic : public Component {
public:
    CardPackData* packData = nullptr;
    Ref<TexturePropSetter> texturePropSetter;

    void SetupGraphic(CardPackData* pack);
    /// Nothing without a pack.
    void SetGraphic();
    /// Stops what moves it and puts it back where it stood when it was created.
    void ResetPosition();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Its foil prints the pool's name, so a new language redraws it.
    void OnLocaleChanged(const Locale&) { SetGraphic(); }

    glm::vec3 startPosition{0};
    glm::quat startRotation{1, 0, 0, 0};
};

/// The box a shelf's packs stand in: its picture, its name and its price, greyed while it can't be bought.
class CardPackBoxGraphic : public Component {
public:
    CardPackData* packData = nullptr;
    Ref<TexturePropSetter> texturePropSetter;
    Ref<CanvasGroup> labelCanvasGroup;
    Ref<LocalizedLabel> titleText;
    Ref<Label> priceText;

    void SetupGraphic(CardPackData* pack);
    /// Nothing without a pack.
    void SetGraphic();
    void SetLabelEnabled(bool enabled);
};

/// A shelf's box of packs: the box and the packs in it, of which the last `amount` show. `CurrentPack` is the one
/// to take next.
class CardPackBox : public Component {
public:
    CardPackData* packData = nullptr;
    Ref<CardPackBoxGraphic> packBoxGraphic;
    std::vector<Ref<CardPackGraphic>> packsGraphics;

    CardPackData* PackData() const { return packData; }
    int PacksAmount() const { return static_cast<int>(packsGraphics.size()); }
    CardPackGraphic* CurrentPack() const { return currentPack.Get(); }

    void SetData(CardPackData* pack);
    void SetGraphic();
    /// Shows the last `amount` packs, clamped to the packs there are; the first shown is the current one (with none
    /// shown, the last, though hidden).
    void SetAmount(int amount);
    /// Back where it stood when it was created, with every pack back in place and shown.
    void Reset();

protected:
    void Awake() override;

private:
    Ref<CardPackGraphic> currentPack;
    glm::vec3 startPosition{0};
};
