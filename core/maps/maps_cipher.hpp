#pragma once
// The cipher of the map file: DES in CBC mode under the first 8 bytes of the SHA-1 digest of the pass
// phrase, the chain starting with the DES encryption of eight zero bytes. One chain runs through the whole
// file in record order and is never reset; each record is one call: its whole blocks in plain CBC, then a
// tail of 1..7 bytes XORed with the chain value enciphered once more (the same in both directions), which
// becomes the chain value.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include <nettle/des.h>

namespace vorta::maps {

class MapsCipher {
public:
    explicit MapsCipher(std::string_view passPhrase);

    void encipher(std::span<std::uint8_t> record);
    void decipher(std::span<std::uint8_t> record);

    const std::array<std::uint8_t, 8>& key() const { return m_key; }
    const std::array<std::uint8_t, 8>& chain() const { return m_chain; }

private:
    void tail(std::span<std::uint8_t> bytes);

    des_ctx m_des{};
    std::array<std::uint8_t, 8> m_key{};
    std::array<std::uint8_t, 8> m_chain{};
};

} // namespace vorta::maps
