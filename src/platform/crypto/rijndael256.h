#pragma once

#include <array>
#include <cstdint>
#include <span>

/// Rijndael with a 256-bit block and a 256-bit key (eight columns of state, fourteen rounds). The round keys are
/// expanded once, when the cipher is made; a block is then transformed in place with no allocation.
class Rijndael256 {
public:
    static constexpr std::size_t BlockSize = 32;
    static constexpr std::size_t KeySize = 32;
    using Block = std::array<std::uint8_t, BlockSize>;

    explicit Rijndael256(std::span<const std::uint8_t, KeySize> key);

    void EncryptBlock(Block& block) const;
    void DecryptBlock(Block& block) const;

private:
    static constexpr int Rounds = 14;
    std::array<Block, Rounds + 1> _roundKeys{};
};
