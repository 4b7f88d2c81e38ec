/*
 * Chains 32-byte blocks through a cipher the caller has already keyed. Encrypt pads a copy of the
 * input and overwrites it block by block; Decrypt undoes the chain into a new buffer and strips
 * the padding last, so a round trip needs the same key and vector on both sides.
 */
#include "platform/crypto/cbc.h"

#include <algorithm>

namespace Cbc {

using Block = Rijndael256::Block;
constexpr std::size_t BlockSize = Rijndael256::BlockSize;

Bytes Encrypt(const Rijndael256& cipher, const Block& iv, ByteView plain) {
    // 40 bytes of input gain 24, and 32 bytes gain a full 32, so the last byte is a pad length
    // whatever the input.
    const std::size_t padding = BlockSize - plain.size() % BlockSize;
    Bytes out(plain.begin(), plain.end());
    out.insert(out.end(), padding, static_cast<std::uint8_t>(padding));

    Block chain = iv;
    for (std::size_t offset = 0; offset < out.size(); offset += BlockSize) {
        for (std::size_t i = 0; i < BlockSize; ++i) chain[i] ^= out[offset + i];
        cipher.EncryptBlock(chain);
        std::ranges::copy(chain, out.begin() + static_cast<std::ptrdiff_t>(offset));
    }
    return out;
}

std::optional<Bytes> Decrypt(const Rijndael256& cipher, const Block& iv, ByteView encrypted) {
    if (encrypted.empty() || encrypted.size() % BlockSize != 0) return std::nullopt;

    Bytes out(encrypted.size());
    Block previous = iv;
    for (std::size_t offset = 0; offset < encrypted.size(); offset += BlockSize) {
        Block block;
        std::copy_n(encrypted.begin() + static_cast<std::ptrdiff_t>(offset), BlockSize, block.begin());
        // DecryptBlock works in place, so the ciphertext is saved first: the next block is xored
        // with it.
        const Block received = block;
        cipher.DecryptBlock(block);
        for (std::size_t i = 0; i < BlockSize; ++i) out[offset + i] = block[i] ^ previous[i];
        previous = received;
    }

    // The empty check above guarantees a last byte, and the range test keeps the scan below inside
    // the final block.
    const std::uint8_t padding = out.back();
    if (padding == 0 || padding > BlockSize) return std::nullopt;
    const bool wellFormed = std::all_of(out.end() - padding, out.end(), [&](std::uint8_t b) { return b == padding; });
    if (!wellFormed) return std::nullopt;
    out.resize(out.size() - padding);
    return out;
}

}  // namespace Cbc
