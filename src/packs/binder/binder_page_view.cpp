/*
 * Builds binder pages in code and hands them out through a factory whose pages share one kit of
 * meshes, materials and bend clips. A page is a root that turns about the hinge, a sheet inside
 * it, and three folds nested in one another, each carrying a column of three sleeves. The bend
 * clips find the folds by their path of object names, so names and nesting must match on both
 * sides. Parts are added before the components that look for them, and the finished sleeves and
 * glow are then wired into the page.
 */
#include <array>
#include <memory>
#include <string>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "collection/views/card_view_builder.h"
#include "collection/views/completed_card.h"
#include "engine/animation/animator_component.h"
#include "engine/animation/animator_controller.h"
#include "engine/particles/particle_component.h"
#include "engine/particles/particle_drawing.h"
#include "engine/particles/particle_presets.h"
#include "engine/physics/pickable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/props.h"
#include "engine/render/scene_components.h"
#include "engine/render/shader.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "packs/binder/binder.h"
#include "packs/binder/binder_card.h"
#include "packs/binder/binder_page.h"
#include "packs/binder/binder_views.h"
#include "packs/binder/card_rotator.h"
#include "packs/binder/page_completed_glow_prop_setter.h"
#include "ui/kit/icons.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

namespace BinderViews {

namespace {

using namespace PageShape;
using Kit::Theme::Hex;

// The fold paths, the bend angles and the width of the last column are written out for three
// columns, so this number cannot change alone.
constexpr int Columns = 3;
constexpr float PaperThickness = 0.08f;
// One world unit is 100 canvas pixels, so the marks can be laid out in pixels on a sleeve measured
// in world units.
constexpr float NumberUnitsPerPixel = 0.01f;

std::shared_ptr<Material> Textured(const char* sprite, glm::vec4 colour, bool transparent,
                                   const char* shader = "standard") {
    auto material = transparent ? std::make_shared<Material>(ShaderLibrary::Current().Get(shader),
                                                             RenderState::Transparent(BlendMode::Alpha))
                                : std::make_shared<Material>(ShaderLibrary::Current().Get(shader));
    // Without a sprite name, or when the picture does not load, the material has no texture set
    // and relies on its colour.
    if (sprite)
        if (const Sprite* picture = Sprite::Load(std::string("images/binder/") + sprite))
            material->SetTexture("_BaseMap", picture->SharedTexture());
    material->SetColor("_BaseColor", colour);
    material->SetFloat("_Smoothness", 0.15f);
    return material;
}

/// The shapes and finishes every page shares, made once per album.
struct PageKit {
    std::shared_ptr<const Mesh> box = std::make_shared<Mesh>(MeshBuilder::Box());
    std::shared_ptr<const Mesh> quad = std::make_shared<Mesh>(MeshBuilder::Quad());
    std::shared_ptr<Material> paper = Textured(nullptr, Kit::Theme::Cream, false);
    std::shared_ptr<Material> gutter = Textured("page_paper", Kit::Theme::White, false);
    std::shared_ptr<Material> sleeveBack = Textured("sleeve_back", Kit::Theme::White, true);
    std::shared_ptr<Material> sleeveTarget = Textured("sleeve_target", Kit::Theme::White, true, "standard:UNLIT");
    std::shared_ptr<Material> glow = Glow();
    // A plain pointer that may be null: a sleeve then gets no film picture and keeps the
    // renderer's own pixel scale.
    const Sprite* film = Sprite::Load("images/binder/sleeve_film");
    std::shared_ptr<const AnimatorController> bend = BendController();

    static std::shared_ptr<Material> Glow() {
        auto material = std::make_shared<Material>(ShaderLibrary::Current().Get("page_glow"),
                                                   RenderState::Transparent(BlendMode::Additive));
        if (const Sprite* rim = Sprite::Load("images/binder/page_glow"))
            material->SetTexture("_MainTex", rim->SharedTexture());
        return material;
    }

    /// A fold's angle about the page's up axis over a flip, as (normalised time, degrees) keys.
    static Curve Keys(std::initializer_list<std::pair<float, float>> keys) {
        Curve curve;
        for (auto [time, value] : keys) curve.keys.push_back({time, value, 0, 0});
        return curve;
    }

    /// The page bends in three folds, one per column: the free edge peels up as the page lifts, trails as it
    /// swings over and settles flat as it lands.
    static std::shared_ptr<const AnimatorController> BendController() {
        auto controller = std::make_shared<AnimatorController>();
        // These paths start at the page's root and must match the names given in `BuildPage`, or
        // the clips have no fold to turn.
        const char* folds[] = {"Sheet/Fold 1", "Sheet/Fold 1/Fold 2", "Sheet/Fold 1/Fold 2/Fold 3"};
        // The folds are nested and turn about the same axis, so their angles add up: at the peel
        // the outer column stands at 4 + 8 + 14 = 26 degrees to the sheet, and at the trail at
        // -36.
        const float peel[] = {4, 8, 14}, trail[] = {-6, -12, -18}, settle[] = {2, 3, 4};
        // A length of one lets the page set its flip time through the animator's speed alone.
        AnimationClip next{.name = "Next Page", .length = 1}, previous{.name = "Previous Page", .length = 1};
        AnimationClip idle{.name = "Idle", .length = 1, .loop = true};
        for (int i = 0; i < 3; ++i) {
            // The first and last keys are zero, so a flip starts from and ends in the flat pose of
            // "Idle" without a jump.
            next.curves.push_back({folds[i], "localEulerAngles.y",
                                   Keys({{0, 0}, {0.3f, peel[i]}, {0.5f, trail[i]}, {0.75f, settle[i]}, {1, 0}})});
            // Same timing with the signs reversed, because the page swings the other way and its
            // free edge must trail on the opposite side.
            previous.curves.push_back(
                {folds[i], "localEulerAngles.y",
                 Keys({{0, 0}, {0.3f, -peel[i]}, {0.5f, -trail[i]}, {0.75f, -settle[i]}, {1, 0}})});
            idle.curves.push_back({folds[i], "localEulerAngles.y", Curve::Constant(0)});
        }
        controller->clips = {idle, next, previous};
        // `BinderPage` plays these states by name, so the three names must stay the same in both
        // places.
        for (const char* name : {"Idle", "Next Page", "Previous Page"})
            controller->states.push_back({.name = name, .clip = name});
        controller->defaultState = "Idle";
        return controller;
    }
};

MeshRenderer& Mesh3D(Object& parent, std::string name, std::shared_ptr<const Mesh> mesh,
                     std::shared_ptr<const Material> material, glm::vec3 position, glm::vec3 scale) {
    return Props::Piece(parent, std::move(name), std::move(mesh), std::move(material), position, scale, false);
}

ParticleEmitter& SleeveSparkles(Object& parent) {
    ParticleSettings settings = ParticlePresets::SparkleRing();
    // The sparkles stay quiet when the page is built and burst once when they are played.
    settings.playOnAwake = false;
    settings.looping = false;
    Object& holder = parent.AddChild("Sparkles");
    holder.transform.SetLocalPosition({0, 0, -0.3f});
    holder.transform.SetLocalScale(glm::vec3(0.85f));
    auto& emitter = holder.Add<ParticleEmitter>(settings, 23);
    emitter.texture = ParticleArt::Sparkle();
    return emitter;
}

/// The sleeve's number and the missing-card hint, written on the sleeve's back.
std::pair<Label*, Image*> SleeveMarks(Object& slot) {
    Object& marks = slot.AddChild("Marks");
    marks.transform.SetLocalPosition({0, 0, -0.01f});
    marks.transform.SetLocalScale(glm::vec3(NumberUnitsPerPixel));
    auto& canvas = marks.Add<Canvas>();
    canvas.mode = Canvas::Mode::World;
    // Dividing by the scale makes the canvas cover the sleeve exactly once it is shrunk to world
    // units.
    marks.transform.MakeRect().sizeDelta = SleeveSize / NumberUnitsPerPixel;
    Label& number = Kit::BodyText(marks, "Number", "", Kit::Theme::Text::Title, Anchor::Centre, {600, 200}, {0, -140});
    number.color = Hex(0x8A5E30);
    Image& hint = Kit::SpriteImage(marks, "Missing Info", "badge", Anchor::BottomRight, {150, 150}, {-40, 40});
    hint.color = Kit::Theme::Utility;
    Kit::DisplayText(hint.GetObject(), "Mark", "?", Kit::Theme::Text::Button, Anchor::Centre, {150, 150});
    return {&number, &hint};
}

BinderCard& Sleeve(Object& fold, const PageKit& kit, int index, glm::vec2 at) {
    Object& slot = fold.AddChild("Slot " + std::to_string(index + 1));
    // Half the paper's 0.08 plus 0.01 puts the slot 0.05 in front of the sheet's middle, just
    // clear of the paper. Negative z points to the player, and the parts inside are layered that
    // way: back at 0, marks at -0.01, highlight at -0.02, card at -0.04, film at -0.14, sparkles
    // at -0.3.
    slot.transform.SetLocalPosition({at, -PaperThickness / 2 - 0.01f});
    slot.Add<Pickable>().size = glm::vec3(SleeveSize, 0);

    Mesh3D(slot, "Sleeve Back", kit.quad, kit.sleeveBack, {0, 0, 0}, glm::vec3(SleeveSize, 1));
    const auto [number, hint] = SleeveMarks(slot);
    Object& target =
        Mesh3D(slot, "Waiting Sleeve", kit.quad, kit.sleeveTarget, {0, 0, -0.02f}, glm::vec3(SleeveSize, 1))
            .GetObject();
    target.SetActive(false);
    // Card and film share this parent, so they can be moved together, while `graphic` inside it
    // moves the card and its sparkles without the film.
    Object& cardAndPlastic = slot.AddChild("Card And Plastic");
    Object& graphic = cardAndPlastic.AddChild("Graphic");
    Object& rest = graphic.AddChild("Card Parent");
    rest.transform.SetLocalPosition({0, -0.1f, -0.04f});
    CompletedCard& view = CardViews::BuildCompletedCard(rest);
    view.GetObject().Add<CardRotator>();
    ParticleEmitter& sparkles = SleeveSparkles(graphic);
    Object& film = cardAndPlastic.AddChild("Plastic");
    film.transform.SetLocalPosition({0, 0, -0.14f});
    auto& plastic = film.Add<SpriteRenderer>();
    plastic.sprite = kit.film;
    // Scales the film to the sleeve's width: a picture 400 pixels wide on a sleeve 2 units wide
    // would give 200 pixels per unit. Its height follows from the picture's proportions.
    if (kit.film) plastic.pixelsPerUnit = kit.film->size.x / SleeveSize.x;

    // Pages are built while the album wakes, when each part wakes as it is added: the slot comes once the card view
    // it looks for is there.
    auto& card = slot.Add<BinderCard>();
    card.basePlasticAlpha = 0.45f;
    card.insertPlasticAlpha = 0.9f;
    card.numberText = number;
    card.missingCardInfoImage = hint;
    card.cardAndPlastic = &cardAndPlastic;
    card.graphic = &graphic;
    card.completedCardParent = &rest;
    card.particles = &sparkles;
    card.plasticRend = &plastic;
    card.targetHighlight = &target;
    // Has to follow the assignment of `basePlasticAlpha` above, or the film would start at the
    // component's default of 0.05.
    plastic.color = {1, 1, 1, card.basePlasticAlpha};
    return card;
}

std::pair<Object*, PageCompletedGlowPropSetter*> CompletionGlow(Object& sheet, const PageKit& kit) {
    // The quad is centred on the page and reaches 0.8 units past each edge. It hangs from the
    // sheet rather than from a fold, so it does not bend, and at -0.5 it lies in front of the
    // sleeves and their sparkles.
    MeshRenderer& glow =
        Mesh3D(sheet, "Completed Glow", kit.quad, kit.glow, {Width / 2, 0, -0.5f}, {Width + 1.6f, Height + 1.6f, 1});
    auto& setter = glow.GetObject().Add<PageCompletedGlowPropSetter>();
    setter.renderers.emplace_back(&glow);
    return {&glow.GetObject(), &setter};
}

BinderPage& BuildPage(Object& parent, const PageKit& kit) {
    Object& root = parent.AddChild("Page");
    // Inside the hinge frame the sheet lies as the player sees it: x to the right of the rings, y up.
    Object& sheet = root.AddChild("Sheet");
    sheet.transform.SetLocalRotation(glm::inverse(HingeFrame()));
    // The strip beside the rings belongs to the sheet itself and stays stiff while the folds bend.
    Mesh3D(sheet, "Gutter", kit.box, kit.gutter, {Gutter / 2, 0, 0}, {Gutter, Height, PaperThickness});
    std::array<Ref<BinderCard>, Binder::CardsPerPage> slots;
    Object* foldParent = &sheet;
    for (int column = 0; column < Columns; ++column) {
        Object& fold = foldParent->AddChild("Fold " + std::to_string(column + 1));
        // The position is relative to the parent fold, so the offsets add up: the third fold
        // starts at the gutter plus two column pitches, and each fold pivots on its left edge.
        fold.transform.SetLocalPosition({column == 0 ? Gutter : ColumnPitch, 0, 0});
        // The last column takes whatever width is left, so the paper ends exactly at `Width`.
        const float width = column == Columns - 1 ? Width - Gutter - 2 * ColumnPitch : ColumnPitch;
        Mesh3D(fold, "Paper", kit.box, kit.paper, {width / 2, 0, 0}, {width, Height, PaperThickness});
        for (int row = 0; row < 3; ++row) {
            // Sleeves are built column by column but numbered row by row from the top left: row 2,
            // column 1 is index 7, named "Slot 8".
            const int index = row * Columns + column;
            slots[index] = &Sleeve(fold, kit, index, {ColumnPitch / 2, TopRowY - row * RowPitch});
        }
        // The next fold hangs from this one, so bending a column carries the columns outside it
        // along.
        foldParent = &fold;
    }
    auto [glow, setter] = CompletionGlow(sheet, kit);
    // The animator must be there before the page component, whose `Awake` looks it up on the same
    // object.
    root.Add<AnimatorComponent>(kit.bend);
    auto& page = root.Add<BinderPage>();
    page.rotDurationPercentage = 0.3f;
    page.cards = slots;
    page.pageCompletedVfx = glow;
    page.pageCompletedGlow = setter;
    // Hidden here as well, since a page that wakes as it is added runs `Awake` before
    // `pageCompletedVfx` is set.
    glow->SetActive(false);
    return page;
}

}  // namespace

// A page turns about its own x axis and lifts along its own y axis. This frame makes those the
// line of the rings and the direction of the player.
glm::quat HingeFrame() {
    // Columns: where the page's x, y and z axes point on the binder (up the rings, towards the player, leftwards).
    return glm::quat_cast(glm::mat3(glm::vec3(0, 1, 0), glm::vec3(0, 0, -1), glm::vec3(-1, 0, 0)));
}

std::function<BinderPage&(Object&)> BinderPagePrefab() {
    // The factory keeps the kit alive. Every call of this function makes a new kit, so keep one
    // factory and build the pages from it, and expect a change to a kit material to show on all of
    // its pages.
    auto kit = std::make_shared<PageKit>();
    return [kit](Object& parent) -> BinderPage& { return BuildPage(parent, *kit); };
}

}  // namespace BinderViews
