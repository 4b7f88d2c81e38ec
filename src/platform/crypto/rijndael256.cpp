#include "platform/crypto/rijndael256.h"

#include <algorithm>

namespace {

using Block = Rijndael256::Block;
using Table = std::array<std::uint8_t, 256>;

constexpr int Columns = 8;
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

constexpr std::uint8_t RotateLeft(std::uint8_t a, int bits) {
    return static_cast<std::uint8_t>((a << bits) | (a >> (8 - bits)));
}

struct Tables {
    Table substitute{};
    Table unsubstitute{};
    Table times2{}, times3{}, times9{}, times11{}, times13{}, times14{};
};

constexpr Tables MakeTables() {
    Tables tables;
    for (int i = 0; i < 256; ++i) {
        const auto a = static_cast<std::uint8_t>(i);
        const std::uint8_t inverse = Inverse(a);
        const auto s = static_cast<std::uint8_t>(inverse ^ RotateLeft(inverse, 1) ^ RotateLeft(inverse, 2) ^
                                                 RotateLeft(inverse, 3) ^ RotateLeft(inverse, 4) ^ 0x63);
        tables.substitute[i] = s;
        tables.unsubstitute[s] = a;
        tables.times2[i] = Multiply(a, 2);
        tables.times3[i] = Multiply(a, 3);
        tables.times9[i] = Multiply(a, 9);
        tables.times11[i] = Multiply(a, 11);
        tables.times13[i] = Multiply(a, 13);
        tables.times14[i] = Multiply(a, 14);
    }
    return tables;
}

constexpr Tables T = MakeTables();
static_assert(T.substitute[0x00] == 0x63 && T.substitute[0x53] == 0xed && T.unsubstitute[0x63] == 0x00);

// The state is stored column by column: row r of column c is byte r + 4c, as the block arrives.
constexpr int At(int row, int column) { return row + 4 * column; }

void AddRoundKey(Block& state, const Block& key) {
    for (std::size_t i = 0; i < state.size(); ++i) state[i] ^= key[i];
}

void SubstituteAndShift(Block& state) {
    const Block in = state;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < Columns; ++column) {
            state[At(row, column)] = T.substitute[in[At(row, (column + RowShifts[row]) % Columns)]];
        }
    }
}

void UnshiftAndUnsubstitute(Block& state) {
    const Block in = state;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < Columns; ++column) {
            state[At(row, (column + RowShifts[row]) % Columns)] = T.unsubstitute[in[At(row, column)]];
        }
    }
}

void MixColumns(Block& state) {
    for (int column = 0; column < Columns; ++column) {
        std::uint8_t* c = &state[At(0, column)];
        const std::uint8_t a0 = c[0], a1 = c[1], a2 = c[2], a3 = c[3];
        c[0] = T.times2[a0] ^ T.times3[a1] ^ a2 ^ a3;
        c[1] = a0 ^ T.times2[a1] ^ T.times3[a2] ^ a3;
        c[2] = a0 ^ a1 ^ T.times2[a2] ^ T.times3[a3];
        c[3] = T.times3[a0] ^ a1 ^ a2 ^ T.times2[a3];
    }
}

void UnmixColumns(Block& state) {
    for (int column = 0; column < Columns; ++column) {
        std::uint8_t* c = &state[At(0, column)];
        const std::uint8_t a0 = c[0], a1 = c[1], a2 = c[2], a3 = c[3];
        c[0] = T.times14[a0] ^ T.times11[a1] ^ T.times13[a2] ^ T.times9[a3];
        c[1] = T.times9[a0] ^ T.times14[a1] ^ T.times11[a2] ^ T.times13[a3];
        c[2] = T.times13[a0] ^ T.times9[a1] ^ T.times14[a2] ^ T.times11[a3];
        c[3] = T.times11[a0] ^ T.times13[a1] ^ T.times9[a2] ^ T.times14[a3];
    }
}

}  // namespace

Rijndael256::Rijndael256(std::span<const std::uint8_t, KeySize> key) {
    // The schedule is a run of 4-byte words; round r takes words 8r to 8r + 7, which lie in memory as a block.
    using Word = std::array<std::uint8_t, 4>;
    std::array<Word, Columns*(Rounds + 1)> words{};
    for (int i = 0; i < KeyWords; ++i) std::copy_n(key.begin() + 4 * i, 4, words[i].begin());

    std::uint8_t roundConstant = 1;
    for (std::size_t i = KeyWords; i < words.size(); ++i) {
        Word word = words[i - 1];
        if (i % KeyWords == 0) {
            std::rotate(word.begin(), word.begin() + 1, word.end());
            for (auto& byte : word) byte = T.substitute[byte];
            word[0] ^= roundConstant;
            roundConstant = Double(roundConstant);
        } else if (i % KeyWords == 4) {
            for (auto& byte : word) byte = T.substitute[byte];
        }
        for (int b = 0; b < 4; ++b) words[i][b] = words[i - KeyWords][b] ^ word[b];
    }

    for (int round = 0; round <= Rounds; ++round) {
        for (int column = 0; column < Columns; ++column) {
            std::copy_n(words[round * Columns + column].begin(), 4, _roundKeys[round].begin() + 4 * column);
        }
    }
}

void Rijndael256::EncryptBlock(Block& block) const {
    AddRoundKey(block, _roundKeys[0]);
    for (int round = 1; round < Rounds; ++round) {
        SubstituteAndShift(block);
        MixColumns(block);
        AddRoundKey(block, _roundKeys[round]);
    }
    SubstituteAndShift(block);
    AddRoundKey(block, _roundKeys[Rounds]);
}

void Rijndael256::DecryptBlock(Block& block) const {
    AddRoundKey(block, _roundKeys[Rounds]);
    for (int round = Rounds - 1; round > 0; --round) {
        UnshiftAndUnsubstitute(block);
        AddRoundKey(block, _roundKeys[round]);
        UnmixColumns(block);
    }
    UnshiftAndUnsubstitute(block);
    AddRoundKey(block, _roundKeys[0]);
}
