/*
 * Computes an object's place in the world by walking up its parents on each call; no world value
 * is cached, so a change to an ancestor shows at once. World setters convert through the parent
 * and store only local values. For an object with a rectangle, local x and y come from the layout,
 * which in turn needs the parent's size and pivot, so those reads climb the tree too.
 */
#include "engine/scene/transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/scene/object.h"

namespace {

// Fmod keeps the sign of its input, so -90 stays -90 and becomes 270, while 450 becomes 90.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.f);
    if (wrapped < 0) wrapped += 360.f;
    // Rounding can leave exactly 360 after the addition.
    return wrapped >= 360.f ? 0.f : wrapped;
}

}  // namespace

Transform* Transform::Parent() const {
    Object* parent = _owner.Parent();
    return parent ? &parent->transform : nullptr;
}

glm::quat Transform::QuaternionFromEuler(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat x = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat y = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat z = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return y * x * z;
}

glm::vec3 Transform::EulerFromQuaternion(glm::quat rotation) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the sine just past 1, where asin would give NaN.
    const float sinX = glm::clamp(-m[2][1], -1.f, 1.f);
    float x = std::asin(sinX);
    float y = 0;
    float z = 0;
    // Both terms of each atan2 carry the factor cos x, which cancels while it is not near zero. As
    // asin gives x between -90 and 90, angles set as (120, 0, 0) read back as (60, 180, 180): the
    // same rotation in other numbers.
    if (std::abs(sinX) < 0.9999995f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, y and z turn about the same axis: put it all in y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

// Only z comes from the stored position here; AnchorAt is the inverse for x and y.
glm::vec3 Transform::RectLocalPosition() const {
    const glm::vec2 xy = AnchorReference() + _rect->anchoredPosition;
    return {xy, _position.z};
}

void Transform::AnchorAt(glm::vec3 position) { _rect->anchoredPosition = glm::vec2(position) - AnchorReference(); }

// Scale acts first, then rotation, then translation.
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 matrix = glm::translate(glm::mat4(1.f), LocalPosition());
    matrix *= glm::mat4_cast(_rotation);
    return glm::scale(matrix, _scale);
}

glm::mat4 Transform::LocalToWorld() const {
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

// Goes through the inverse of the parent's matrix, so no ancestor may have a scale of 0 on any
// axis.
void Transform::SetPosition(glm::vec3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

glm::quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * _rotation : _rotation;
}

void Transform::SetRotation(glm::quat rotation) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

// Multiplies scales axis by axis and ignores rotation, so it is not exact for a child turned under
// an unevenly scaled parent.
glm::vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale() * _scale : _scale;
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 point) const {
    return glm::vec3(WorldToLocal() * glm::vec4(point, 1));
}

glm::vec2 Transform::PlaneToLocal(const glm::mat4& m, glm::vec2 world) {
    const glm::mat2 linear{glm::vec2(m[0]), glm::vec2(m[1])};
    const float determinant = glm::determinant(linear);
    // NaN fails every comparison in Rect::Contains, so a squashed object is never hit.
    if (std::abs(determinant) < 1e-12f) return glm::vec2(std::numeric_limits<float>::quiet_NaN());
    return glm::inverse(linear) * (world - glm::vec2(m[3]));
}

// Uses rotation alone, so scale does not change the direction's length.
glm::vec3 Transform::InverseTransformDirection(glm::vec3 direction) const {
    return glm::inverse(Rotation()) * direction;
}

void Transform::LookAt(glm::vec3 target, glm::vec3 worldUp) {
    const glm::vec3 forward = target - Position();
    // A target at the object's own position gives no direction to normalize, so the rotation stays
    // as it was.
    if (glm::dot(forward, forward) < 1e-12f) return;
    SetRotation(glm::quatLookAtLH(glm::normalize(forward), worldUp));
}

RectLayout& Transform::MakeRect() {
    // From here on the layout decides local x and y, so an object placed earlier moves to its
    // anchor point; z is kept.
    if (!_rect) _rect = std::make_unique<RectLayout>();
    return *_rect;
}

RectLayout& Transform::Layout() {
    if (!_rect) throw std::logic_error("Object '" + _owner.name + "' has no rectangle");
    return *_rect;
}

const RectLayout& Transform::Layout() const { return const_cast<Transform*>(this)->Layout(); }

glm::vec2 Transform::ParentSize() const {
    const Transform* parent = Parent();
    return parent && parent->IsRect() ? parent->Size() : glm::vec2(0.f);
}

// With a parent 200 wide, anchors at 0.25 and 0.75 and a sizeDelta of 20, the width is 200 * 0.5 +
// 20 = 120. Without a parent rectangle the size is sizeDelta alone.
glm::vec2 Transform::Size() const {
    const RectLayout& layout = Layout();
    return ParentSize() * (layout.anchorMax - layout.anchorMin) + layout.sizeDelta;
}

void Transform::SetSize(glm::vec2 size) {
    RectLayout& layout = Layout();
    layout.sizeDelta = size - ParentSize() * (layout.anchorMax - layout.anchorMin);
}

Rect Transform::LocalRect() const {
    const glm::vec2 size = Size();
    return {-Layout().pivot * size, size};
}

glm::vec2 Transform::AnchorReference() const {
    const Transform* parent = Parent();
    if (!parent || !parent->IsRect()) return glm::vec2(0.f);
    const Rect parentRect = parent->LocalRect();
    // The anchor point lies between the two anchors at the pivot's fraction. In a 200 by 100
    // parent with a centred pivot, both anchors at (1, 1) give (-100, -50) + (200, 100) = (100,
    // 50).
    const glm::vec2 anchor = glm::mix(_rect->anchorMin, _rect->anchorMax, _rect->pivot);
    return parentRect.min + anchor * parentRect.size;
}

std::array<glm::vec3, 4> Transform::WorldCorners() const {
    const Rect rect = LocalRect();
    const glm::mat4 toWorld = LocalToWorld();
    const auto corner = [&](float x, float y) { return glm::vec3(toWorld * glm::vec4(x, y, 0, 1)); };
    const glm::vec2 max = rect.Max();
    return {corner(rect.min.x, rect.min.y), corner(rect.min.x, max.y), corner(max.x, max.y), corner(max.x, rect.min.y)};
}
