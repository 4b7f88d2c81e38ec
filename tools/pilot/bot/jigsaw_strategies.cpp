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
// The frame's pieces lie above the table, so a piece that came to rest beneath the frame is taken by a part of it
// that none of them covers, and before the corners around it are filled over it.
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
    /// Half the step from slot to slot while the slots lie apart: a piece, in a slot or on the table, reaches about
    /// this far from its centre.
    glm::vec2 reach{0.f};

    /// Whether a piece resting in the frame covers this point.
    bool Covered(glm::vec2 at) const {
        return std::ranges::any_of(inSlot, [&](const auto& entry) { return Within(at, slots[entry.first]); });
    }
    /// Whether this point lies under the frame, in a slot's reach.
    bool UnderFrame(glm::vec2 at) const {
        return std::ranges::any_of(slots, [&](glm::vec2 slot) { return Within(at, slot); });
    }
    bool Within(glm::vec2 at, glm::vec2 centre) const {
        const glm::vec2 d = glm::abs(at - centre);
        return d.x < reach.x && d.y < reach.y;
    }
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
        const std::vector<glm::vec2>& slot = table.slots;
        table.reach = glm::vec2(std::max(std::abs(slot[1].x - slot[0].x), std::abs(slot[3].x - slot[2].x)),
                                std::max(std::abs(slot[0].y - slot[2].y), std::abs(slot[1].y - slot[3].y))) *
                      0.5f;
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
        if (const Piece* piece = NextPiece(table, *card)) {
            Place(player, *piece, table);
            lastLook.clear();
            return true;
        }
        player.Wait(0.3f);
        return true;
    }

    /// The card's next piece for an empty corner: one lying beneath the frame first, while it can still be reached.
    static const Piece* NextPiece(const Table& table, int card) {
        const Piece* next = nullptr;
        for (int corner = 0; corner < Corners; ++corner) {
            if (table.inSlot.contains(corner)) continue;
            const auto piece = std::ranges::find_if(
                table.pieces, [&](const Piece& p) { return p.card == card && p.corner == corner; });
            if (piece == table.pieces.end()) continue;
            if (table.UnderFrame(piece->at)) return &*piece;
            if (!next) next = &*piece;
        }
        return next;
    }

    /// A point of the piece that no piece in the frame covers: its centre, else one halfway to an edge, which lies on
    /// the piece whichever way it turns. None when the frame covers all of them.
    static std::optional<glm::vec2> Grip(const Table& table, const Piece& piece) {
        constexpr glm::vec2 Towards[] = {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}};
        for (const glm::vec2& towards : Towards)
            if (const glm::vec2 at = piece.at + towards * table.reach * 0.5f; !table.Covered(at)) return at;
        return std::nullopt;
    }

    /// Lifts the piece clear of the pile, and drags it into its corner once it shows where it was put. A piece that
    /// the frame's pieces hide is uncovered first: the piece over its centre goes beside the frame.
    void Place(BotPlayer& player, const Piece& piece, const Table& table) {
        const glm::vec2 spot = StagingSpot(table);
        const std::optional<glm::vec2> grip = Grip(table, piece);
        if (!grip) {
            const auto over = std::ranges::find_if(
                table.inSlot, [&](const auto& entry) { return table.Within(piece.at, table.slots[entry.first]); });
            player.Drag(over->second->at, spot, 0.5f);
            player.Wait(0.4f);
            return;
        }
        player.Drag(*grip, spot, 0.5f);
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
