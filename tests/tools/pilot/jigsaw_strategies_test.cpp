#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bot/bot.h"

namespace {

/// The jigsaw table as the bot sees it, laid out as the game lays it in a 540 x 1170 window: the four slots of the
/// frame by name and place, the pieces by name and centre. A press takes what lies on top there, a piece in the
/// frame before any on the table and the table's in the order listed, and a drop near a slot puts the piece in it.
class JigsawTable final : public BotPlayer {
public:
    struct Shown {
        std::string name;
        glm::vec2 at{0.f};
        int slot = -1;
    };

    static constexpr glm::vec2 PieceReach{0.078f, 0.052f};
    std::vector<glm::vec2> slots{{0.407f, 0.289f}, {0.593f, 0.289f}, {0.405f, 0.171f}, {0.595f, 0.171f}};
    std::vector<Shown> pieces;
    /// What each drag took: a piece's name, or "nothing"; and each piece dropped into a slot, in turn.
    std::vector<std::string> lifted, placed;

    void Lay(std::string name, glm::vec2 at) { pieces.push_back({std::move(name), at}); }
    void PutIn(std::string name, int slot) { pieces.push_back({std::move(name), slots[slot], slot}); }
    int SlotOf(std::string_view name) const { return Find(name)->slot; }

    std::string Goal() const override { return "levels"; }
    std::string State() const override { return "JigsawGameState"; }
    std::optional<glm::vec2> Control(std::string_view) const override { return std::nullopt; }
    std::optional<glm::vec2> Where(std::string_view name) const override {
        for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot)
            if (name == "Slot (" + std::to_string(slot) + ")") return slots[slot];
        if (const Shown* piece = Find(name)) return piece->at;
        return std::nullopt;
    }
    std::optional<float> Tilt(std::string_view name) const override {
        return Where(name) ? std::optional(0.f) : std::nullopt;
    }
    bool Shows(std::string_view) const override { return false; }
    std::vector<SeenText> TextsOnScreen() const override { return {}; }

    void Tap(glm::vec2) override {}
    void Drag(glm::vec2 from, glm::vec2 to, float) override {
        Shown* piece = OnTop(from);
        lifted.push_back(piece ? piece->name : "nothing");
        if (!piece) return;
        piece->at = to;
        piece->slot = -1;
        for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot)
            if (glm::distance(to, slots[slot]) < 0.03f) {
                piece->at = slots[slot];
                piece->slot = slot;
                placed.push_back(piece->name);
            }
    }
    void Wait(float) override {}

private:
    const Shown* Find(std::string_view name) const {
        const auto found = std::ranges::find(pieces, name, &Shown::name);
        return found == pieces.end() ? nullptr : &*found;
    }
    Shown* OnTop(glm::vec2 at) {
        const auto under = [&](const Shown& piece) {
            const glm::vec2 d = glm::abs(at - piece.at);
            return d.x < PieceReach.x && d.y < PieceReach.y;
        };
        for (const bool inFrame : {true, false})
            for (Shown& piece : pieces)
                if ((piece.slot != -1) == inFrame && under(piece)) return &piece;
        return nullptr;
    }
};

void Play(JigsawTable& table, int steps) {
    const auto& all = AllBotStrategies();
    const auto jigsaw = std::ranges::find_if(all, [](const BotStrategy& s) { return s.name.starts_with("jigsaw"); });
    ASSERT_NE(jigsaw, all.end());
    for (int i = 0; i < steps; ++i) jigsaw->play(table);
}

/// The first card's top corners in the frame and its other two on the pile, with a second card's four; then the
/// first card's bottom-left piece is moved to where it came to rest.
JigsawTable FirstCardHalfDone(glm::vec2 bottomLeftAt) {
    JigsawTable table;
    table.PutIn("Piece 0.0", 0);
    table.PutIn("Piece 0.1", 1);
    table.Lay("Piece 0.2", bottomLeftAt);
    table.Lay("Piece 0.3", {0.45f, 0.62f});
    for (int corner = 0; corner < 4; ++corner)
        table.Lay("Piece 1." + std::to_string(corner), {0.3f + 0.12f * static_cast<float>(corner), 0.72f});
    return table;
}

using Names = std::vector<std::string>;

TEST(JigsawStrategy, APieceHalfUnderTheFrameIsTakenByItsFreePartAndTheFrameKeepsItsPieces) {
    // Below the top-right slot, its upper half under the piece there: pressed at its centre, the frame's piece comes.
    JigsawTable table = FirstCardHalfDone({0.579f, 0.242f});
    Play(table, 10);
    for (int corner = 0; corner < 4; ++corner) EXPECT_EQ(table.SlotOf("Piece 0." + std::to_string(corner)), corner);
    EXPECT_EQ(table.placed, (Names{"Piece 0.2", "Piece 0.3"}));
    EXPECT_EQ(std::ranges::count(table.lifted, "Piece 0.1"), 0);
}

TEST(JigsawStrategy, APieceWhollyUnderTheFrameIsUncoveredAndGoesInBeforeThePieceOverItReturns) {
    JigsawTable table = FirstCardHalfDone({0.593f, 0.279f});
    Play(table, 12);
    for (int corner = 0; corner < 4; ++corner) EXPECT_EQ(table.SlotOf("Piece 0." + std::to_string(corner)), corner);
    EXPECT_EQ(table.lifted.front(), "Piece 0.1");
    EXPECT_EQ(table.placed, (Names{"Piece 0.2", "Piece 0.1", "Piece 0.3"}));
}

}  // namespace
