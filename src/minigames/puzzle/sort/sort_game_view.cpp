#include "minigames/puzzle/sort/sort_game_view.h"

#include <memory>
#include <string>

#include "collection/views/card_view_builder.h"
#include "collection/views/completed_card.h"
#include "core/camera/virtual_camera.h"
#include "core/l10n/localized_label.h"
#include "core/services/audio/audio_data.h"
#include "engine/data/resources.h"
#include "engine/particles/particle_component.h"
#include "engine/physics/pickable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/scene_components.h"
#include "engine/render/shader.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "minigames/framework/click_target.h"
#include "minigames/framework/minigame_table_view.h"
#include "minigames/puzzle/sort/sort_audio_player.h"
#include "minigames/puzzle/sort/sort_game_card.h"
#include "minigames/puzzle/sort/sort_game_stack.h"
#include "minigames/puzzle/sort/sort_game_state.h"
#include "minigames/puzzle/sort/sort_tutorial.h"
#include "ui/kit/anchor.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

namespace {

/// Room for three rows of three stacks, with the deck before them.
constexpr glm::vec2 ClothSize{44, 66};
/// Sort's camera looks low across the table: the felt runs on this far beyond the grid.
constexpr float FarReach = 48;

struct StackKit {
    std::shared_ptr<const Mesh> tray =
        std::make_shared<Mesh>(MeshBuilder::Card({.size = {1, 1}, .thickness = 1, .cornerRadius = 0.09f}));
    std::shared_ptr<const Mesh> box = std::make_shared<Mesh>(MeshBuilder::Box());
    std::shared_ptr<Material> rim = Lit(Kit::Theme::GoldShade, 0.6f);
    std::shared_ptr<Material> well = Lit(Kit::Theme::LeafShade * glm::vec4(0.42f, 0.5f, 0.5f, 1), 0.05f);
    std::shared_ptr<Material> glow = Glow(Kit::Theme::Gold * glm::vec4(1, 1, 1, 0.2f));
    std::shared_ptr<Material> halo = Glow(Kit::Theme::Gold * glm::vec4(1, 1, 1, 0.12f));

    static std::shared_ptr<Material> Lit(glm::vec4 colour, float smoothness) {
        auto material = std::make_shared<Material>(ShaderLibrary::Current().Get("standard"));
        material->SetColor("_BaseColor", colour);
        material->SetFloat("_Smoothness", smoothness);
        return material;
    }
    static std::shared_ptr<Material> Glow(glm::vec4 colour) {
        auto material = std::make_shared<Material>(ShaderLibrary::Current().Get("standard:UNLIT"),
                                                   RenderState::Transparent(BlendMode::Additive));
        material->SetColor("_BaseColor", colour);
        return material;
    }
};

const StackKit& Parts() {
    static const StackKit kit;
    return kit;
}

/// A frame of light around the selected run, one unit high before the stack stretches it over the run.
Object& Outline(Object& stack, const char* name, glm::vec2 size, const std::shared_ptr<Material>& material) {
    Object& outline = stack.AddChild(name);
    MiniGameTable::Shape(outline, "Glow", Parts().box, material, {0, 0, 0}, {size.x, 1, size.y}, {0, 0, 0}, false);
    return outline;
}

SortGame::SortGameStack& BuildStack(Object& table) {
    const StackKit& kit = Parts();
    Object& root = table.AddChild("Stack");
    auto& stack = root.Add<SortGame::SortGameStack>();
    // A gold-rimmed well sunk into the felt: where a stack stands, and what a tap on an empty stack lands on.
    MiniGameTable::Shape(root, "Rim", kit.tray, kit.rim, {0, -0.16f, 0}, {7.4f, 9.9f, 0.3f}, {90, 0, 0}, false);
    MiniGameTable::Shape(root, "Well", kit.tray, kit.well, {0, -0.1f, 0}, {6.8f, 9.3f, 0.3f}, {90, 0, 0}, false);
    Object& target = root.AddChild("Click Target");
    target.Add<Pickable>().size = {1, 1, 1};
    target.Add<ClickTarget>().onMouseUp.Add(&stack, &SortGame::SortGameStack::Click);
    stack.clickTarget = &target;
    stack.selectedOutline1 = &Outline(root, "Outline 1", {6.9f, 9.4f}, kit.glow);
    stack.selectedOutline2 = &Outline(root, "Outline 2", {7.6f, 10.1f}, kit.halo);
    return stack;
}

SortGameCard& BuildCard(Object& table) {
    Object& root = table.AddChild("Card");
    auto& card = root.Add<SortGameCard>();
    // The card view faces -z; turned onto its back it lies face up on the cloth.
    CompletedCard& view = CardViews::BuildCompletedCard(root, "View");
    view.GetTransform().SetLocalEulerAngles({90, 0, 0});
    card.view = &view;
    card.particles = &MiniGameTable::SparkleBurst(root, "Vanish Burst", 11);
    return card;
}

void BuildGuide(Object& overlay) {
    Object& guide = Kit::Rect(overlay, "Sort Tutorial", Anchor::Stretch, {0, 0});
    auto& tutorial = guide.Add<SortGame::SortTutorial>();
    tutorial.tutorialText = &MiniGameTable::GuideText(guide);
}

constexpr auto Sound = &Audio::Data::AudioData::Named;

}  // namespace

void BuildSortGame(Scene& scene, Object& overlay) {
    Object& root = MiniGameTable::GameRoot(scene, "Sort Game", SortTableCentre, ClothSize, FarReach);

    Object& stateObject = root.AddChild("Sort State");
    auto& state = stateObject.Add<SortGameState>();
    Object& pieces = stateObject.AddChild("Stacks");
    state.table = &pieces;

    Object& pose = MiniGameTable::CameraPose(root, "Sort Camera", state.cameraOffset, SortTableCentre, "SortGame");
    state.cameraPose = &pose;

    // On the player's side of the table, below the grid and out of view however the grid is framed: the cards are
    // dealt in from there. Nearer, the larger grids left a sliver of it at the corner under the banner.
    state.spawnPoint = &MiniGameTable::Deck(root, {-12, 0, -40});
    state.cardPrefab = [](Object& parent) -> SortGameCard& { return BuildCard(parent); };
    state.sortGameStackPrefab = [](Object& parent) -> SortGame::SortGameStack& { return BuildStack(parent); };
    BuildGuide(overlay);

    auto& sounds = root.AddChild("Sort Sounds").Add<SortAudioPlayer>();
    sounds.stackSelectedAudio = Sound("Tap");
    sounds.cardsMovedAudio = Sound("Swipe");
    sounds.cardDestroyedAudio = Sound("Coin");
}
