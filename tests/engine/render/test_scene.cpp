/*
 * Builds a fixed scene once in the constructor and then draws it for a given time. The constructor
 * fills _items with entries that point at meshes, materials and property blocks owned by the
 * member vectors, and makes the UI textures from the TestArt pictures. DrawFrame begins the frame,
 * replaces the pose of the floating card, draws the 3D items and then calls DrawUi, which lays
 * sprites and text over them through _batch. Motion comes only from the time argument, so a test
 * can ask for the same moment again.
 */
#include "engine/render/test_scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_builders.h"
#include "engine/render/test_art.h"

namespace {

glm::vec4 Hex(unsigned rgb, float alpha = 1.f) {
    return {float((rgb >> 16) & 255) / 255.f, float((rgb >> 8) & 255) / 255.f, float(rgb & 255) / 255.f, alpha};
}

// An x angle of 90 lays an upright shape flat: its +y turns to world +z and its -z side faces up.
// The y angle then turns it on the table, since it is applied last.
glm::mat4 Pose(glm::vec3 position, glm::vec3 degrees) {
    // Euler angles apply z, then x, then y.
    glm::mat4 m = glm::translate(glm::mat4(1.f), position);
    m = glm::rotate(m, glm::radians(degrees.y), {0, 1, 0});
    m = glm::rotate(m, glm::radians(degrees.x), {1, 0, 0});
    return glm::rotate(m, glm::radians(degrees.z), {0, 0, 1});
}

/// Letters of the test alphabet side by side at a size, outlined and dropped in the house style.
std::vector<GlyphDraw> Word(std::string_view word, glm::vec2 origin, float size) {
    std::vector<GlyphDraw> glyphs;
    const std::string letters = TestArt::GlyphLetters;
    const float cellUv = 1.f / float(letters.size());
    for (std::size_t i = 0; i < word.size(); ++i) {
        // The word may hold only letters of GlyphLetters. For another character find returns npos,
        // and the cell would lie far outside the atlas.
        const auto index = float(letters.find(word[i]));
        // The step of 0.62 is narrower than the square cell, so neighbouring quads overlap: at
        // size 76 letters start about 47 apart.
        const glm::vec2 at = origin + glm::vec2(float(i) * size * 0.62f, 0.f);
        // One cell is a quarter of the atlas, so I, at index 2, takes u from 0.5 to 0.75. Outline
        // and shadow scale with size to keep the same look.
        glyphs.push_back({.rect = {at, at + size, {index * cellUv, 0.f}, {(index + 1.f) * cellUv, 1.f}},
                          .color = Hex(0xFFFFFF),
                          .outlineColor = Hex(0x2B1238),
                          .outlineWidth = size * 0.11f,
                          .shadowColor = Hex(0x2B1238),
                          .shadowOffset = {0.f, -size * 0.075f}});
    }
    return glyphs;
}

}  // namespace

TestScene::TestScene(Renderer& renderer, ShaderLibrary& shaders) : _renderer(renderer), _batch(renderer, shaders) {
    // These helpers return raw pointers that the items keep. The objects sit behind unique_ptr, so
    // the pointers stay valid when the vectors grow.
    const auto mesh = [&](const MeshData& data) { return _meshes.emplace_back(std::make_unique<Mesh>(data)).get(); };
    const auto material = [&](const char* shader, RenderState state = {}) {
        return _materials.emplace_back(std::make_unique<Material>(shaders.Get(shader), state)).get();
    };
    const auto block = [&]() { return _blocks.emplace_back(std::make_unique<PropertyBlock>()).get(); };
    const TextureSettings repeat{.wrap = TextureWrap::Repeat};

    auto* table = material("standard");
    table->SetTexture("_BaseMap", Texture::FromImage(TestArt::Wood(), repeat)).SetFloat("_Smoothness", 0.35f);
    auto* tableMesh = mesh([] {
        auto data = MeshBuilder::Box({60.f, 2.f, 80.f});
        // Coordinates stretched past 1 depend on the Repeat wrap set on the wood texture.
        for (auto& uv : data.uvs) uv *= 5.f;
        return data;
    }());
    _items.push_back({.world = glm::translate(glm::mat4(1.f), {0.f, -1.f, 10.f}),
                      .mesh = tableMesh,
                      .material = table,
                      .castsShadows = false});

    auto* cardMesh = mesh(MeshBuilder::Card());
    const auto frame = Texture::FromImage(TestArt::CardFrame());
    // The two face materials differ only in the SHINY keyword. What varies from card to card goes
    // into a property block, so five cards share these two.
    auto* face = material("card");
    face->SetTexture("_Template_Texture", frame);
    auto* shinyFace = material("card:SHINY");
    shinyFace->SetTexture("_Template_Texture", frame);
    auto* back = material("card");
    back->SetTexture("_MainTex", Texture::FromImage(TestArt::CardBack()));
    auto* rim = material("standard");
    rim->SetColor("_BaseColor", Hex(0xF3DDB4));

    // The frame colour goes to _Color, shiny above 0 also selects the SHINY material, and grey
    // goes to _BlackAndWhite.
    struct Card {
        glm::mat4 pose;
        glm::vec4 sky, ground, body, frame;
        float shiny;
        float grey;
    };
    const Card cards[] = {
        {Pose({-6.6f, 0.03f, 1.f}, {90, 10, 0}), Hex(0x8FD3FF), Hex(0x3BA7FF), Hex(0x9FD8FF), Hex(0x3BA7FF), 0, 0},
        {Pose({0.f, 0.03f, -0.5f}, {90, -3, 0}), Hex(0xFFC38A), Hex(0xFF5A45), Hex(0xFF8F24), Hex(0xFF5A45), 0, 0},
        {Pose({6.6f, 0.03f, 1.2f}, {90, -9, 0}), Hex(0xC9F0B0), Hex(0x5ECB4A), Hex(0x8FE07A), Hex(0x5ECB4A), 0, 0.9f},
        {Pose({-5.6f, 3.f, 12.5f}, {58, 16, 0}), Hex(0xE7D0FF), Hex(0x6B3FC4), Hex(0xB48CFF), Hex(0x7A55D6), 1, 0},
        {Pose({0.8f, 6.f, 7.5f}, {52, 0, 0}), Hex(0xFFE9A8), Hex(0xF09A1A), Hex(0xFFD23F), Hex(0xFFD23F), 1, 0},
    };
    for (const auto& card : cards) {
        auto* properties = block();
        properties->SetTexture("_MainTex", Texture::FromImage(TestArt::CardArt(card.sky, card.ground, card.body)));
        properties->SetColor("_Color", card.frame);
        properties->SetFloat("_Shiny_Value_1", card.shiny);
        properties->SetFloat("_Shiny_Value_2", 2.f);
        properties->SetFloat("_BlackAndWhite", card.grey);
        // Each card adds three items with one pose, for the face, the back and the rim. DrawFrame
        // relies on these three being next to each other.
        _items.push_back({.world = card.pose,
                          .mesh = cardMesh,
                          .material = card.shiny > 0.f ? shinyFace : face,
                          .properties = properties,
                          .subMesh = 0});
        _items.push_back({.world = card.pose, .mesh = cardMesh, .material = back, .subMesh = 1});
        _items.push_back({.world = card.pose, .mesh = cardMesh, .material = rim, .subMesh = 2});
    }
    // Must run right after the loop, before the pack and the glow are added. With the table and
    // five cards there are 16 items, so this is 13 and the floating card owns 13 to 15. The card
    // that floats is thus the last one in cards.
    _floating = _items.size() - 3;

    auto* pack = material("standard");
    pack->SetTexture("_BaseMap", Texture::FromImage(TestArt::CardArt(Hex(0xFF8FB8), Hex(0xF0428A), Hex(0xFFD23F))));
    pack->SetFloat("_Smoothness", 0.8f);
    _items.push_back(
        {.world = Pose({8.5f, 0.6f, 13.f}, {90, 25, 0}), .mesh = mesh(MeshBuilder::Pack()), .material = pack});

    auto* glow = material("glow", RenderState::Transparent(BlendMode::Additive));
    glow->SetColor("_Color", Hex(0xFFD96A, 0.9f)).SetFloat("_Falloff", 0.9f).SetFloat("_Intensity", 1.6f);
    // Tilted like the floating card and half a unit behind its resting place. DrawFrame does not
    // move it, so the card sways in front of a still glow.
    _items.push_back({.world = Pose({0.8f, 5.6f, 7.8f}, {52, 0, 0}) * glm::scale(glm::mat4(1.f), glm::vec3(15.f)),
                      .mesh = mesh(MeshBuilder::Quad()),
                      .material = glow,
                      .castsShadows = false,
                      .receivesShadows = false});

    _panel = Texture::FromImage(TestArt::Panel(), {.mipmaps = false});
    _button = Texture::FromImage(TestArt::Button(), {.mipmaps = false});
    _disc = Texture::FromImage(TestArt::Disc());
    _vignette = Texture::FromImage(TestArt::Vignette());
    _art = Texture::FromImage(TestArt::CardArt(Hex(0x8FD3FF), Hex(0x3BA7FF), Hex(0x9FD8FF)));
    const auto atlas = TestArt::Glyphs();
    // The texels are one byte each and already start at the bottom row, so they go in without a
    // flip.
    _glyphs = std::make_shared<Texture>(atlas.size, TextureFormat::R8, atlas.texels, TextureSettings{.mipmaps = false});

    camera.worldToCamera = CameraView::LookAt({0.f, 46.f, -19.f}, {0.f, 0.f, 3.5f});
    camera.fieldOfView = 36.f;
    // The warm light comes from the player's upper left, so shadows fall down and right on the screen.
    renderer.light.direction = glm::normalize(glm::vec3(0.5f, -0.85f, -0.12f));
    camera.clearColor = Hex(0x1B1040);
}

void TestScene::DrawFrame(glm::ivec2 screen, float time) {
    _renderer.BeginFrame(screen, time);
    // At time 0 this equals the card's pose in the constructor. The height swings between 5.7 and
    // 6.3. Pose cannot build the sway, because it applies x before y, while here the card turns
    // about its own y axis first and is tilted afterwards.
    _items[_floating].world = _items[_floating + 1].world = _items[_floating + 2].world =
        glm::translate(glm::mat4(1.f), {0.8f, 6.f + 0.3f * std::sin(time * 2.f), 7.5f}) *
        glm::rotate(glm::mat4(1.f), glm::radians(52.f), {1, 0, 0}) *
        glm::rotate(glm::mat4(1.f), glm::radians(12.f * std::sin(time)), {0, 1, 0});
    // Copied on every frame, so callers change renderScale on the scene; a value set on the camera
    // itself is overwritten here.
    camera.renderScale = renderScale;
    _renderer.Draw(camera, _items);
    DrawUi(screen, time);
}

void TestScene::DrawUi(glm::vec2 screen, float time) {
    // A 1080-wide reference canvas, scaled to the screen's width.
    const float scale = screen.x / 1080.f;
    // The canvas is 1080 wide on any screen and only its height varies: 540x1170 pixels give
    // 1080x2340. Positions taken from canvas.y stay at the top, plain ones at the bottom.
    const glm::vec2 canvas = screen / scale;
    _batch.Begin(glm::orthoLH(0.f, canvas.x, 0.f, canvas.y, -1.f, 1.f));

    // The first border is in canvas units, the second a fraction of the texture. 96 and 80 are the
    // sizes of the images from Panel and Button and must change with them.
    const NineSlice panelSlice{glm::vec4(float(TestArt::PanelBorder)), glm::vec4(float(TestArt::PanelBorder) / 96.f)};
    const NineSlice buttonSlice{glm::vec4(float(TestArt::ButtonBorder)),
                                glm::vec4(float(TestArt::ButtonBorder) / 80.f)};

    // Drawn first, so it darkens the 3D scene but not the rest of the UI.
    _batch.Draw({.rect = {{0.f, 0.f}, canvas}, .texture = _vignette.get()});

    // The top bar, a counter pill and a radial timer.
    _batch.Draw({.rect = {{0.f, canvas.y - 150.f}, canvas}, .color = Hex(0x46297F, 0.94f)});
    _batch.Draw({.rect = {{0.f, canvas.y - 158.f}, {canvas.x, canvas.y - 150.f}}, .color = Hex(0x1B1040, 0.6f)});
    _batch.Draw({.rect = {{40.f, canvas.y - 120.f}, {440.f, canvas.y - 40.f}},
                 .color = Hex(0x1B1040),
                 .texture = _button.get()},
                buttonSlice);
    _batch.DrawText(Word("FOIL", {70.f, canvas.y - 118.f}, 76.f), *_glyphs, TestArt::GlyphSpread);
    _batch.Draw({.rect = {{910.f, canvas.y - 130.f}, {1030.f, canvas.y - 10.f}},
                 .color = Hex(0x2B1238),
                 .texture = _disc.get()});
    // Ten units smaller on each side than the dark disc beneath, which stays visible as a rim and
    // as the unfilled 30%.
    _batch.Draw({.rect = {{920.f, canvas.y - 120.f}, {1020.f, canvas.y - 20.f}},
                 .color = Hex(0xFFD23F),
                 .texture = _disc.get()},
                Fill{.method = FillMethod::Radial360, .amount = 0.7f, .origin = FillOrigin::Top});

    // A cream panel with a clipped, scrolled row of cards and a progress bar.
    const glm::vec2 panelMin{60.f, 330.f}, panelMax{1020.f, 800.f};
    _batch.Draw({.rect = {panelMin, panelMax}, .texture = _panel.get()}, panelSlice);
    // Text on cream goes without outline or drop.
    auto title = Word("FOIL", {110.f, 716.f}, 44.f);
    // Assigning a new value with only rect and colour puts outline and shadow back to their
    // defaults.
    for (auto& glyph : title) glyph = {.rect = glyph.rect, .color = Hex(0x2B1238)};
    _batch.DrawText(title, *_glyphs, TestArt::GlyphSpread);
    _batch.PushClip(panelMin + 44.f, {panelMax.x - 44.f, panelMax.y - 44.f});
    // The row moves 60 units a second and wraps after 200, the distance between cards, so each
    // card jumps to where its neighbour was and the loop has no seam. Six cards are needed: just
    // before the wrap the fifth ends near 880, short of the clip's edge at 976.
    const float scroll = std::fmod(time * 60.f, 200.f);
    for (int i = 0; i < 6; ++i) {
        const glm::vec2 at{110.f + float(i) * 200.f - scroll, 458.f};
        _batch.Draw({.rect = {at, at + glm::vec2(170.f, 236.f)}, .texture = _art.get()});
    }
    _batch.PopClip();
    _batch.Draw({.rect = {{110.f, 390.f}, {970.f, 430.f}}, .color = Hex(0x2B1238)});
    // Inset by 6 within the dark bar. The fill covers 0.66 of the 848 units, about 560.
    _batch.Draw({.rect = {{116.f, 396.f}, {964.f, 424.f}}, .color = Hex(0x43C43F)},
                Fill{.method = FillMethod::Horizontal, .amount = 0.66f});

    // A button, half faded in.
    _batch.PushAlpha(0.95f);
    // The face and its label lie between one PushAlpha and PopAlpha, so they fade together.
    _batch.Draw({.rect = {{290.f, 130.f}, {790.f, 290.f}}, .texture = _button.get()}, buttonSlice);
    _batch.DrawText(Word("FOIL", {410.f, 155.f}, 100.f), *_glyphs, TestArt::GlyphSpread);
    _batch.PopAlpha();
    _batch.End();
}
