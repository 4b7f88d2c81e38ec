#pragma once

#include "collection/views/card_materials.h"
#include "engine/render/shader.h"
#include "platform/window.h"
#include "support/paths.h"

/// An offscreen window with the game's baked shaders made the current library, for tests whose views draw with
/// the game's materials (card previews above all). It must outlive every material made while it stands; the card
/// views' shared materials are dropped with it, so the next test's window does not inherit programs of this one.
struct GameShaders {
    Window window{{.size = {64, 64}, .offscreen = true}};
    ShaderLibrary library{BakedAssetsPath() / "shaders"};

    GameShaders() { ShaderLibrary::SetCurrent(&library); }
    ~GameShaders() {
        CardMaterials::Reset();
        ShaderLibrary::SetCurrent(nullptr);
    }
    GameShaders(const GameShaders&) = delete;
    GameShaders& operator=(const GameShaders&) = delete;
};
