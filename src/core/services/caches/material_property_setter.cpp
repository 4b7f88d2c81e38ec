/*
 * Collects shader values in handles and copies them into the property blocks of a set of
 * renderers. Each handle adds itself to its owner's list when made, and `Apply` walks that list
 * for every live target. The target search runs until it first succeeds, and its result is then
 * reused.
 */
#include "core/services/caches/material_property_setter.h"

#include "engine/render/property_block.h"
#include "engine/render/property_id.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "platform/log.h"

MaterialPropertySetter::Prop::Prop(MaterialPropertySetter& owner, std::string_view shaderProperty)
    : _id(ShaderProperty::Id(shaderProperty)) {
    // The owner keeps a bare pointer, so a handle must live as long as its setter, as a member of
    // the subclass does.
    owner._properties.push_back(this);
}

void MaterialPropertySetter::TextureProp::Set(PropertyBlock& block) const {
    if (IsSet()) block.SetTexture(PropId(), _value);
}
void MaterialPropertySetter::FloatProp::Set(PropertyBlock& block) const {
    if (IsSet()) block.SetFloat(PropId(), _value);
}
void MaterialPropertySetter::VectorProp::Set(PropertyBlock& block) const {
    if (IsSet()) block.SetVector(PropId(), _value);
}
void MaterialPropertySetter::ColorProp::Set(PropertyBlock& block) const {
    if (IsSet()) block.SetColor(PropId(), _value);
}
void MaterialPropertySetter::BoolProp::Set(PropertyBlock& block) const {
    if (IsSet()) block.SetFloat(PropId(), _value ? 1.f : 0.f);
}

bool MaterialPropertySetter::FindTargets() {
    _targets = renderers;
    if (_targets.empty()) {
        if (findInChildren) {
            for (MeshRenderer* renderer : GetObject().GetAllInChildren<MeshRenderer>()) _targets.emplace_back(renderer);
        } else if (MeshRenderer* own = GetObject().Get<MeshRenderer>()) {
            _targets.emplace_back(own);
        }
    }
    // Empty references go after the search, so an authored list with only dead entries ends in the
    // error and not in a search of the object.
    std::erase_if(_targets, [](const Ref<MeshRenderer>& target) { return !target; });
    if (_targets.empty()) {
        Log::Error("No renderers found as children of MaterialPropertySetter ({})", GetObject().name);
        return false;
    }
    return true;
}

void MaterialPropertySetter::Apply() {
    if (!_configured && !FindTargets()) return;
    _configured = true;
    for (const Ref<MeshRenderer>& target : _targets) {
        // A renderer may have been destroyed since the targets were found.
        if (!target) continue;
        for (const Prop* property : _properties) property->Set(target->properties);
    }
}
