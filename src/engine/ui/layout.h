#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

class Object;

/// What a layout group should give this object, overriding what its graphics would like; negative values are unset.
class LayoutElement : public Component {
public:
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    bool ignoreLayout = false;
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

enum class Alignment {
    UpperLeft,
    UpperCentre,
    UpperRight,
    MiddleLeft,
    MiddleCentre,
    MiddleRight,
    LowerLeft,
    LowerCentre,
    LowerRight
};

/// Places its active children in its rectangle. Layouts are recomputed only when marked dirty (a child comes, goes,
/// shows or hides; a text changes; `SetDirty`) or when forced, and then from the outermost layout that contains
/// the change, before the next input pass and before drawing.
class LayoutGroup : public Component {
public:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    virtual glm::vec2 Preferred() const = 0;
    virtual void Arrange() = 0;
    void SetDirty();

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnChildrenChanged() override { SetDirty(); }

    std::vector<Object*> LaidOutChildren() const;
    glm::vec2 AlignmentFactor() const;
    /// Puts a child with its top-left corner at `topLeft` below the group's top-left corner, at `size`.
    static void Place(Object& child, glm::vec2 topLeft, glm::vec2 size);
};

/// A row (horizontal) or a column of children with `spacing` between them.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool controlChildWidth = false, controlChildHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;

    glm::vec2 Preferred() const override;
    void Arrange() override;

protected:
    explicit LinearLayoutGroup(int axis) : _axis(axis) {}

private:
    int _axis;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

/// Cells of one size, filled row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100};
    glm::vec2 spacing{0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    glm::vec2 Preferred() const override;
    void Arrange() override;

private:
    glm::ivec2 Grid(size_t count) const;
};

/// Sizes its own object to what its content would like (a text, a column of rows).
class ContentSizeFitter : public Component {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

protected:
    void OnEnable() override;
};

namespace Layout {

/// What an object would like to be given: its layout element, else its group, else its graphics.
glm::vec2 PreferredSize(const Object& object);
glm::vec2 MinSize(const Object& object);
glm::vec2 FlexibleSize(const Object& object);

/// Marks the layout that contains this object for recomputing.
void MarkDirty(Object& object);
/// Recomputes every marked layout now.
void RebuildDirty();
/// Recomputes the layout of this object and below at once.
void ForceRebuild(Object& object);

}  // namespace Layout
