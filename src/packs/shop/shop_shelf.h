#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CardPackBox;
class CardPackData;
class CardRarityData;
class Image;
class Label;
class LocalizedLabel;
class Object;

/// A shelf of several pack boxes that stands for one pack pool: it lays the boxes out in a centred row, shows the
/// pool's rarity badge and its hit progress, and fills the boxes from the back with the packs the pool has left, so
/// the front box empties first. A layout component that designers place; nothing in the flow drives it.
class ShopShelf : public Component {
public:
    int ShelfIndex = 0;
    CardPackData* packData = nullptr;
    const CardRarityData* rarity = nullptr;
    float boxSpacing = 16;
    std::vector<Ref<CardPackBox>> boxes;
    Ref<Object> comingSoonUI;
    Ref<Object> lockedUI;
    Ref<Image> badgeImage;
    Ref<LocalizedLabel> badgeText;
    Ref<Label> powerText;

    CardPackData* PackData() const { return packData; }
    /// The box that holds the next pack; null until `SetShelf` has chosen one.
    CardPackBox* CurrentBox() const { return _currentBox.Get(); }
    /// The capacity of the first box times the number of boxes.
    int PacksAmount() const;

    void SetShelf(CardPackData* data, int shelfIndex);
    void SetGraphics();
    void Reset();

private:
    void Awake() override;
    void Fill(int packs);

    Ref<CardPackBox> _currentBox;
};
