#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "strategies.h"

// The jigsaw table as a patient player plays it. A piece is known by its picture: which card it was cut from and
// which corner it shows, as its name says ("Piece 2.3", the bottom-right corner of the level's third card). The
// player finishes one card at a time, the one with most corners already in the frame. Pieces lie in a pile, and a
// press takes whatever lies on top, so the wanted piece is first lifted off the pile onto a clear spot beside the
// frame and, once it shows there, dragged into its corner; a piece that lands in a corner not its own is taken out.
namespace {

constexpr int MostCards = 8;
constexpr int Corners = 4;
/// Screen fractions: how near a piece's centre lies to a slot's when it rests in it, and how far it must move to
/// count as lifted. A piece in a slot is carried by it, its centre on the slot's; one that came to rest on the table
/// beneath a slot, a little crooked, is not in it, and is lifted and put in like any other.
constexpr float InSlot = 0.002f, Moved = 0.02f;

struct Piece {
    int card = 0, corner = 0;
    glm::vec2 at{0.f};
};

struct Table {
    std::vector<Piece> pieces;
    std::vector<glm::vec2> slots;
    std::map<int, const Piece*> inSlot;  // slot -> the piece resting in it
};

struct JigsawPlayer {
    std::vector<glm::vec2> lastLook;
    int staging = 0;

    static std::string Name(int card, int corner) {
        return "Piece " + std::to_string(card) + "." + std::to_string(corner);
    }

    static Table Look(BotPlayer& player) {
        Table table;
        for (int slot = 0; slot < Corners; ++slot)
            if (const auto at = player.Where("Slot (" + std::to_string(slot) + ")")) table.slots.push_back(*at);
        for (int card = 0; card < MostCards; ++card)
            for (int corner = 0; corner < Corners; ++corner)
                if (const auto at = player.Where(Name(card, corner))) table.pieces.push_back({card, corner, *at});
        if (table.slots.size() != Corners) return table;
        for (const Piece& piece : table.pieces)
            for (int slot = 0; slot < Corners; ++slot)
                if (glm::distance(piece.at, table.slots[slot]) < InSlot) table.inSlot[slot] = &piece;
        return table;
    }

    /// Whether anything moved since the last look: falling pieces, a join, a celebration.
    bool Settled(const Table& table) {
        std::vector<glm::vec2> look;
        for (const Piece& piece : table.pieces) look.push_back(piece.at);
        const bool same =
            look.size() == lastLook.size() &&
            std::ranges::equal(look, lastLook, [](glm::vec2 a, glm::vec2 b) { return glm::distance(a, b) < 0.002f; });
        lastLook = look;
        return same;
    }

    /// The card to finish: the one with most corners in their slots, else the first still on the table.
    static std::optional<int> CardToFinish(const Table& table) {
        std::map<int, int> placed;
        for (const auto& [slot, piece] : table.inSlot)
            if (piece->corner == slot) ++placed[piece->card];
        const auto best = std::ranges::max_element(placed, {}, [](const auto& entry) { return entry.second; });
        if (best != placed.end()) return best->first;
        if (table.pieces.empty()) return std::nullopt;
        return std::ranges::min_element(table.pieces, {}, &Piece::card)->card;
    }

    /// A clear spot beside the frame, just beyond the zone it is dropped into; the two sides take turns.
    glm::vec2 StagingSpot(const Table& table) {
        const float top = std::max(table.slots[0].y, table.slots[1].y);
        return {(staging++ % 2) ? 0.78f : 0.22f, top + 0.16f};
    }

    bool Play(BotPlayer& player) {
        if (player.State() != "JigsawGameState") {
            lastLook.clear();
            return false;
        }
        const Table table = Look(player);
        if (table.slots.size() != Corners || table.pieces.empty()) return false;
        if (!Settled(table)) {
            player.Wait(0.25f);
            return true;
        }
        const std::optional<int> card = CardToFinish(table);
        if (!card) return false;
        // A piece in a corner that is not its own, or of another card, goes back beside the frame.
        for (const auto& [slot, piece] : table.inSlot)
            if (piece->card != *card || piece->corner != slot) {
                player.Drag(piece->at, StagingSpot(table), 0.5f);
                player.Wait(0.4f);
                lastLook.clear();
                return true;
            }
        for (int corner = 0; corner < Corners; ++corner) {
            if (table.inSlot.contains(corner)) continue;
            const auto piece = std::ranges::find_if(
                table.pieces, [&](const Piece& p) { return p.card == *card && p.corner == corner; });
            if (piece == table.pieces.end()) continue;
            Place(player, *piece, table);
            lastLook.clear();
            return true;
        }
        player.Wait(0.3f);
        return true;
    }

    /// Lifts the piece clear of the pile, and drags it into its corner once it shows where it was put.
    void Place(BotPlayer& player, const Piece& piece, const Table& table) {
        const glm::vec2 spot = StagingSpot(table);
        player.Drag(piece.at, spot, 0.5f);
        player.Wait(0.5f);
        const auto now = player.Where(Name(piece.card, piece.corner));
        if (!now || glm::distance(*now, piece.at) < Moved) return;  // another piece lay on top; it was lifted instead
        player.Drag(*now, table.slots[piece.corner], 0.6f);
        player.Wait(0.5f);
    }
};

}  // namespace

void AddJigsawStrategies(BotStrategies& strategies) {
    auto jigsaw = std::make_shared<JigsawPlayer>();
    strategies.push_back({"jigsaw: lift each piece clear, then into its corner",
                          [jigsaw](BotPlayer& player) { return jigsaw->Play(player); }});
}
