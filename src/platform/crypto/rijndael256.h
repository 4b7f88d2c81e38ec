#pragma once

#include <array>
#include <cstdint>
#include <span>

/// Rijndael with a 256-bit block and a 256-bit key (eight columns of state, fourteen rounds). The round keys are
/// expanded once, when the cipher is made, for both directions; a block is then transformed in place with no
/// allocation, a round costing four table look-ups a column.
class Rijndael256 {
public:
    static constexpr std::size_t BlockSize = 32;
    static constexpr std::size_t KeySize = 32;
    using Block = std::array<std::uint8_t, BlockSize>;

    explicit Rijndael256(std::span<const std::uint8_t, KeySize> key);

    void EncryptBlock(Block& block) const;
    void DecryptBlock(Block& block) const;

    static constexpr int Rounds = 14;
    static constexpr int Columns = 8;
    /// One column of the state, row 0 in the low byte.
    using State = std::array<std::uint32_t, Columns>;

private:
    std::array<State, Rounds + 1> _encryptKeys{};
    /// The same keys, last first, passed through the inverse column mix so decryption runs rounds of the same shape.
    std::array<State, Rounds + 1> _decryptKeys{};
};
