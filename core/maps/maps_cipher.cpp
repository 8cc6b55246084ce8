/*
 * Implements the chained DES cipher declared in maps_cipher.hpp. The constructor derives the key
 * and the starting chain value, and encipher, decipher and tail each advance the single chain held
 * in m_chain. Records must therefore be deciphered in the same order they were enciphered, with a
 * new object for each file.
 */
#include "core/maps/maps_cipher.hpp"

#include <algorithm>

#include <nettle/sha1.h>

namespace vorta::maps {

MapsCipher::MapsCipher(std::string_view passPhrase) {
    sha1_ctx sha{};
    sha1_init(&sha);
    sha1_update(&sha, passPhrase.size(), reinterpret_cast<const std::uint8_t*>(passPhrase.data()));
    std::array<std::uint8_t, SHA1_DIGEST_SIZE> digest{};
    sha1_digest(&sha, digest.size(), digest.data());
    // The key is the first 8 of the 20 SHA-1 digest bytes; the other 12 are unused.
    std::copy_n(digest.begin(), m_key.size(), m_key.begin());
    // The parity bits are ignored; a weak key would only make the cipher weaker, and this key is fixed.
    des_set_key(&m_des, m_key.data());
    const std::array<std::uint8_t, 8> zero{};
    // The chain starts as the DES encryption of eight zero bytes, not as zeros.
    des_encrypt(&m_des, zero.size(), m_chain.data(), zero.data());
}

void MapsCipher::tail(std::span<std::uint8_t> bytes) {
    std::array<std::uint8_t, 8> next{};
    // The chain value enciphered once more becomes the new chain, and the tail is XORed with its
    // first bytes. A 3-byte tail uses bytes 0..2. Because this is a plain XOR, encipher and
    // decipher share it.
    des_encrypt(&m_des, next.size(), next.data(), m_chain.data());
    m_chain = next;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] ^= m_chain[i];
}

void MapsCipher::encipher(std::span<std::uint8_t> record) {
    // Rounds down to whole blocks; a 29-byte record gives 24 block bytes and a 5-byte tail.
    const std::size_t whole = record.size() / 8 * 8;
    for (std::size_t at = 0; at < whole; at += 8) {
        std::uint8_t* block = &record[at];
        for (std::size_t i = 0; i < 8; ++i)
            block[i] ^= m_chain[i];
        des_encrypt(&m_des, 8, block, block);
        // Plain CBC: the ciphertext block becomes the chain value for the next block.
        std::copy_n(block, 8, m_chain.begin());
    }
    if (whole < record.size())
        tail(record.subspan(whole));
}

void MapsCipher::decipher(std::span<std::uint8_t> record) {
    const std::size_t whole = record.size() / 8 * 8;
    for (std::size_t at = 0; at < whole; at += 8) {
        std::uint8_t* block = &record[at];
        std::array<std::uint8_t, 8> cipherText{};
        // The ciphertext is saved first because deciphering in place overwrites it, and it is the
        // next chain value.
        std::copy_n(block, 8, cipherText.begin());
        des_decrypt(&m_des, 8, block, block);
        for (std::size_t i = 0; i < 8; ++i)
            block[i] ^= m_chain[i];
        m_chain = cipherText;
    }
    if (whole < record.size())
        tail(record.subspan(whole));
}

} // namespace vorta::maps
