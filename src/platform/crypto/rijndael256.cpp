#include "platform/crypto/rijndael256.h"

#include <algorithm>
#include <bit>

namespace {

using Block = Rijndael256::Block;
using State = Rijndael256::State;
using ByteTable = std::array<std::uint8_t, 256>;
using WordTable = std::array<std::uint32_t, 256>;

constexpr int Columns = Rijndael256::Columns;
constexpr int KeyWords = 8;
// With eight columns the rows move further than with four, so that each column spreads over the whole block.
constexpr std::array<int, 4> RowShifts{0, 1, 3, 4};

constexpr std::uint8_t Double(std::uint8_t a) { return static_cast<std::uint8_t>((a << 1) ^ ((a & 0x80) ? 0x1b : 0)); }

constexpr std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    for (; b != 0; b >>= 1, a = Double(a)) {
        if (b & 1) product ^= a;
    }
    return product;
}

constexpr std::uint8_t Inverse(std::uint8_t a) {
    // a^254 is the multiplicative inverse in GF(2^8); 0 maps to itself.
    std::uint8_t result = 1;
    for (int bit = 7; bit >= 0; --bit) {
        result = Multiply(result, result);
        if ((254 >> bit) & 1) result = Multiply(result, a);
    }
    return a == 0 ? 0 : result;
}

constexpr std::uint32_t Pack(std::uint8_t row0, std::uint8_t row1, std::uint8_t row2, std::uint8_t row3) {
    return std::uint32_t(row0) | std::uint32_t(row1) << 8 | std::uint32_t(row2) << 16 | std::uint32_t(row3) << 24;
}

constexpr std::uint8_t Row(std::uint32_t column, int row) { return static_cast<std::uint8_t>(column >> (8 * row)); }

/// For each row r, the substituted byte x multiplied into its place in a mixed column: in the forward direction
/// by the column (2, 1, 1, 3) turned down r rows, in the inverse by (14, 9, 13, 11). So a round is, for each
/// column, the xor of four look-ups and the round key.
struct Tables {
    ByteTable substitute{};
    ByteTable unsubstitute{};
    std::array<WordTable, 4> forward{};
    std::array<WordTable, 4> inverse{};
};

constexpr Tables MakeTables() {
    Tables tables;
    for (int i = 0; i < 256; ++i) {
        const auto a = static_cast<std::uint8_t>(i);
        const std::uint8_t inverse = Inverse(a);
        const auto s = static_cast<std::uint8_t>(inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^
                                                 std::rotl(inverse, 3) ^ std::rotl(inverse, 4) ^ 0x63);
        tables.substitute[i] = s;
        tables.unsubstitute[s] = a;
    }
    for (int i = 0; i < 256; ++i) {
        const std::uint8_t s = tables.substitute[i];
        const std::uint8_t u = tables.unsubstitute[i];
        const std::uint32_t forward = Pack(Multiply(s, 2), s, s, Multiply(s, 3));
        const std::uint32_t inverse = Pack(Multiply(u, 14), Multiply(u, 9), Multiply(u, 13), Multiply(u, 11));
        for (int row = 0; row < 4; ++row) {
            tables.forward[row][i] = std::rotl(forward, 8 * row);
            tables.inverse[row][i] = std::rotl(inverse, 8 * row);
        }
    }
    return tables;
}

constexpr Tables T = MakeTables();
static_assert(T.substitute[0x00] == 0x63 && T.substitute[0x53] == 0xed && T.unsubstitute[0x63] == 0x00);

State Load(const Block& block) {
    State state;
    for (int c = 0; c < Columns; ++c)
        state[c] = Pack(block[4 * c], block[4 * c + 1], block[4 * c + 2], block[4 * c + 3]);
    return state;
}

void Store(const State& state, Block& block) {
    for (int c = 0; c < Columns; ++c) {
        for (int row = 0; row < 4; ++row) block[4 * c + row] = Row(state[c], row);
    }
}

/// Row r of output column c comes from input column c + shift (forward, +1) or c - shift (inverse, -1).
template <int Direction>
constexpr std::array<std::array<int, 4>, Columns> Sources = [] {
    std::array<std::array<int, 4>, Columns> sources{};
    for (int c = 0; c < Columns; ++c) {
        for (int row = 0; row < 4; ++row) sources[c][row] = (c + Direction * RowShifts[row] + Columns) % Columns;
    }
    return sources;
}();

// The look-ups go through raw pointers: bounds checks here would cost more than the cipher, and a byte index
// into a 256-entry table can't go out of bounds.
template <int Direction>
State Round(const State& in, const State& key, const std::array<WordTable, 4>& tables) {
    const std::uint32_t *t0 = tables[0].data(), *t1 = tables[1].data(), *t2 = tables[2].data(), *t3 = tables[3].data();
    State out;
    for (int c = 0; c < Columns; ++c) {
        const auto& from = Sources<Direction>[c];
        out[c] = t0[Row(in[from[0]], 0)] ^ t1[Row(in[from[1]], 1)] ^ t2[Row(in[from[2]], 2)] ^ t3[Row(in[from[3]], 3)] ^
                 key[c];
    }
    return out;
}

/// The last round, which substitutes and shifts but does not mix.
template <int Direction>
State LastRound(const State& in, const State& key, const ByteTable& table) {
    const std::uint8_t* substitute = table.data();
    State out;
    for (int c = 0; c < Columns; ++c) {
        const auto& from = Sources<Direction>[c];
        out[c] = Pack(substitute[Row(in[from[0]], 0)], substitute[Row(in[from[1]], 1)], substitute[Row(in[from[2]], 2)],
                      substitute[Row(in[from[3]], 3)]) ^
                 key[c];
    }
    return out;
}

/// The inverse column mix alone: the inverse tables undo the substitution they apply first.
std::uint32_t UnmixColumn(std::uint32_t column) {
    std::uint32_t out = 0;
    for (int row = 0; row < 4; ++row) out ^= T.inverse[row][T.substitute[Row(column, row)]];
    return out;
}

void AddKey(State& state, const State& key) {
    for (int c = 0; c < Columns; ++c) state[c] ^= key[c];
}

}  // namespace

Rijndael256::Rijndael256(std::span<const std::uint8_t, KeySize> key) {
    std::array<std::uint32_t, Columns*(Rounds + 1)> words{};
    for (int i = 0; i < KeyWords; ++i) words[i] = Pack(key[4 * i], key[4 * i + 1], key[4 * i + 2], key[4 * i + 3]);

    const auto substituteWord = [](std::uint32_t word) {
        return Pack(T.substitute[Row(word, 0)], T.substitute[Row(word, 1)], T.substitute[Row(word, 2)],
                    T.substitute[Row(word, 3)]);
    };
    std::uint8_t roundConstant = 1;
    for (std::size_t i = KeyWords; i < words.size(); ++i) {
        std::uint32_t word = words[i - 1];
        if (i % KeyWords == 0) {
            // Rotating the word's bytes up by one row is a right rotation with row 0 in the low byte.
            word = substituteWord(std::rotr(word, 8)) ^ roundConstant;
            roundConstant = Double(roundConstant);
        } else if (i % KeyWords == 4) {
            word = substituteWord(word);
        }
        words[i] = words[i - KeyWords] ^ word;
    }

    for (int round = 0; round <= Rounds; ++round) {
        std::copy_n(words.begin() + round * Columns, Columns, _encryptKeys[round].begin());
    }
    for (int round = 0; round <= Rounds; ++round) {
        State& key = _decryptKeys[round];
        key = _encryptKeys[Rounds - round];
        if (round > 0 && round < Rounds) std::ranges::transform(key, key.begin(), UnmixColumn);
    }
}

void Rijndael256::EncryptBlock(Block& block) const {
    State state = Load(block);
    AddKey(state, _encryptKeys[0]);
    for (int round = 1; round < Rounds; ++round) state = Round<+1>(state, _encryptKeys[round], T.forward);
    Store(LastRound<+1>(state, _encryptKeys[Rounds], T.substitute), block);
}

void Rijndael256::DecryptBlock(Block& block) const {
    State state = Load(block);
    AddKey(state, _decryptKeys[0]);
    for (int round = 1; round < Rounds; ++round) state = Round<-1>(state, _decryptKeys[round], T.inverse);
    Store(LastRound<-1>(state, _decryptKeys[Rounds], T.unsubstitute), block);
}
