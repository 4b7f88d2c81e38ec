#pragma once

#include "core/services/caches/material_property_setter.h"

/// The shader values of a card's face, by the names the card shaders read. Set the handles, then `Apply`.
class CardMatPropSetter : public MaterialPropertySetter {
public:
    ColorProp Color{*this, "_Color"};
    TextureProp MainTex{*this, "_MainTex"};
    VectorProp TilingAndOffset{*this, "_TilingAndOffset"};
    TextureProp TemplateTexture{*this, "_Template_Texture"};
    VectorProp TemplateTextureSt{*this, "_Template_Texture_ST"};
    FloatProp HoloOffset{*this, "_Holo_Offset"};
    FloatProp ShinyValue1{*this, "_Shiny_Value_1"};
    FloatProp ShinyValue2{*this, "_Shiny_Value_2"};
    TextureProp BackgroundTex{*this, "_BackgroundTex"};
    FloatProp BlackAndWhite{*this, "_BlackAndWhite"};
    ColorProp FilterColor{*this, "_Filter_Color"};
    TextureProp OverlayNormal{*this, "_OverlayNormal"};
};

/// The colour of the rim drawn round a card or a jigsaw piece.
class CardOutlinePropSetter : public MaterialPropertySetter {
public:
    ColorProp Color{*this, "_BaseColor"};
};

/// The pictures of a pack or a pack box.
class TexturePropSetter : public MaterialPropertySetter {
public:
    TextureProp MainTex{*this, "_BaseMap"};
    TextureProp EmissionTex{*this, "_EmissionMap"};
};
