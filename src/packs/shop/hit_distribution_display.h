#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Image;
class Label;
class Object;

/// The designers' view of the pool's hit timeline over the home screen: `windowSize` numbered squares around the
/// pack counter (`HitDistributionWindow`), the current pack's square in gold and the numbers of hit packs in red. It
/// shows only while `displayEnabled` is set, the home shop is the state, the Home tab is open and the collection has
/// a schedule. It sits on a stretched rectangle of a screen canvas and lays its squares out in that canvas's units.
class HitDistributionDisplay : public Component {
public:
    bool displayEnabled = false;
    /// Top of the squares, as a share of the screen's height.
    float verticalOffset = 0.1f;
    float squareSize = 100;
    int windowSize = 15;

    /// The positions shown, in order, while it shows; empty while it does not.
    const std::vector<int>& ShownPositions() const { return _shown; }

protected:
    void Update() override;

private:
    struct Square {
        Ref<Image> box;
        Ref<Label> number;
    };

    bool ShouldDraw() const;
    void Draw();
    void Hide();
    Square& SquareAt(size_t index);

    Ref<Object> _squares;
    std::vector<Square> _pool;
    std::vector<int> _shown;
};
