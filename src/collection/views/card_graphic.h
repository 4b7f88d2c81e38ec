#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "core/services/caches/asset_reference.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CardData;
class CardMatPropSetter;
class CardOutlinePropSetter;
class MeshRenderer;
class Object;

/// Draws a card on its 3D face through the card and outline writers: the whole card in its rarity's frame, or one
/// quarter of it for the jigsaw. It keeps the renderer it draws and the parallax layer it spawned, and nothing
/// else; it never writes saved data.
///
/// Order: set `cardData`, `state`, `x`, `y` and `blackAndWhite`, then `SetGraphic`, which redraws everything.
/// Failure: art missing from the caches leaves that property as it was (logged by the cache); a parallax layer
/// whose picture is missing is not spawned; no card draws nothing.
class CardGraphic : public Component {
public:
    enum class State : int32_t { PartialFull, PartialJoined, Completed, CompletedNoLayout };

    CardData* cardData = nullptr;
    /// The quarter's column and row: x 0 is the left half, y 0 the bottom half of the art.
    int x = 0, y = 0;
    State state = State::Completed;
    /// The grey-out, 0 (in colour) to 1 (grey).
    float blackAndWhite = 0;

    Ref<CardMatPropSetter> cardMatPropSetter;
    Ref<CardOutlinePropSetter> cardOutlineMatPropSetter;
    /// How much darker than the card's colour its outline is.
    float outlineDarkness = 0.6f;
    AssetReference cardTemplateFull, cardTemplateJoin, cardTemplateCompleted;
    /// The cut-out layer over the face that an evolved card's creature breaks its frame with; hidden otherwise.
    Ref<MeshRenderer> overlayRenderer;
    /// Where the parallax layer stands off the face, in the card's own space (towards the viewer is -z).
    glm::vec3 parallaxPosition{0, 0.1f, -0.45f};

    void SetGraphic();
    void SetBlackAndWhite();
    /// Tints the whole card (battle effects).
    void SetFilterColor(glm::vec4 color);

    MeshRenderer* Renderer() const { return rend.Get(); }
    Object* Parallax3D() const { return parallax3D.Get(); }

private:
    void ChooseMaterial(const CardData& card);
    void WriteCard(const CardData& card);
    void WriteLayout();
    void SpawnParallax(const CardData& card);

    Ref<MeshRenderer> rend;
    Ref<Object> parallax3D;
};
