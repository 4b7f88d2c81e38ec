#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

class Object;

/// The rectangle of a UI object, laid out against its parent's rectangle: anchors are fractions of the parent's
/// rectangle, the pivot a fraction of this one, the anchored position the pivot's offset from the anchor point.
struct RectLayout {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 anchoredPosition{0.f};
    glm::vec2 sizeDelta{100.f};
    glm::vec2 pivot{0.5f};
};

/// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    glm::vec2 min{0.f};
    glm::vec2 size{0.f};

    glm::vec2 Max() const { return min + size; }
    glm::vec2 Centre() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
    }
};

/// Where an object is: position, rotation and scale against its parent. Left-handed, x right, y up, z away;
/// Euler angles are degrees applied z, then x, then y, and read back in [0, 360).
///
/// A UI object also has a `RectLayout`; its local x and y then follow from the layout and the parent's rectangle,
/// computed when asked, so they are right at any moment of the frame.
class Transform {
public:
    explicit Transform(Object& owner) : _owner(owner) {}

    Object& GetObject() const { return _owner; }
    Transform* Parent() const;

    // Inline: tweens and components read and write positions thousands of times a frame.
    glm::vec3 LocalPosition() const { return _rect ? RectLocalPosition() : _position; }
    void SetLocalPosition(glm::vec3 position) {
        _position = position;
        if (_rect) AnchorAt(position);
    }
    glm::quat LocalRotation() const { return _rotation; }
    void SetLocalRotation(glm::quat rotation) { _rotation = glm::normalize(rotation); }
    glm::vec3 LocalEulerAngles() const { return EulerFromQuaternion(_rotation); }
    void SetLocalEulerAngles(glm::vec3 degrees) { _rotation = QuaternionFromEuler(degrees); }
    glm::vec3 LocalScale() const { return _scale; }
    void SetLocalScale(glm::vec3 scale) { _scale = scale; }

    glm::vec3 Position() const;
    void SetPosition(glm::vec3 position);
    glm::quat Rotation() const;
    void SetRotation(glm::quat rotation);
    glm::vec3 EulerAngles() const { return EulerFromQuaternion(Rotation()); }
    void SetEulerAngles(glm::vec3 degrees) { SetRotation(QuaternionFromEuler(degrees)); }
    glm::vec3 LossyScale() const;

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorld() const;
    glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }

    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }

    glm::vec3 TransformPoint(glm::vec3 point) const { return glm::vec3(LocalToWorld() * glm::vec4(point, 1)); }
    glm::vec3 InverseTransformPoint(glm::vec3 point) const;
    glm::vec3 TransformDirection(glm::vec3 direction) const { return Rotation() * direction; }
    glm::vec3 InverseTransformDirection(glm::vec3 direction) const;

    /// A point of the x-y plane of the world into this object's x-y plane, ignoring depth, so a UI object flattened
    /// to a z scale of 0 is still hit; NaN when the object is squashed to a line in x or y.
    glm::vec2 PlaneToLocal(glm::vec2 world) const { return PlaneToLocal(LocalToWorld(), world); }
    /// The same through a local-to-world matrix known already, as a walk down the tree has it.
    static glm::vec2 PlaneToLocal(const glm::mat4& localToWorld, glm::vec2 world);

    /// Turns so that forward points at `target`, with up as close to `worldUp` as it can be.
    void LookAt(glm::vec3 target, glm::vec3 worldUp = {0, 1, 0});

    bool IsRect() const { return _rect != nullptr; }
    /// Gives the object a rectangle; a no-op when it has one.
    RectLayout& MakeRect();
    /// The layout; throws for an object that has no rectangle.
    RectLayout& Layout();
    const RectLayout& Layout() const;
    /// This object's rectangle in its own local space (the pivot at the origin).
    Rect LocalRect() const;
    /// The size of the rectangle: its anchors' span of the parent plus `sizeDelta`.
    glm::vec2 Size() const;
    /// Sets `sizeDelta` so the rectangle gets this size with its current anchors.
    void SetSize(glm::vec2 size);
    /// The four corners in world space: lower left, upper left, upper right, lower right.
    std::array<glm::vec3, 4> WorldCorners() const;

    static glm::quat QuaternionFromEuler(glm::vec3 degrees);
    static glm::vec3 EulerFromQuaternion(glm::quat rotation);

private:
    glm::vec3 RectLocalPosition() const;
    void AnchorAt(glm::vec3 position);
    glm::vec2 ParentSize() const;
    glm::vec2 AnchorReference() const;

    Object& _owner;
    glm::vec3 _position{0.f};
    glm::quat _rotation{1, 0, 0, 0};
    glm::vec3 _scale{1.f};
    std::unique_ptr<RectLayout> _rect;
};
