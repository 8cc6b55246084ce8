#pragma once
// The block routine that protects the configuration file and the program-access file: every block of n
// data bytes is stored as 4 check bytes and the n data bytes. The check covers the first n - 4 data
// bytes; with a key, the first n stored bytes (check and those data bytes) are scrambled with a keyed
// stream. The last 4 data bytes of a block are stored as they are.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vorta {

/// The key used when no data encoding key applies ("dt.cf" and the fallback when reading).
inline constexpr std::string_view kFixedKey = "Wq#%LR58&*T(-=";
/// Largest block, check included.
inline constexpr std::size_t kMaxBlockSize = 262144;

/// The 4 check bytes over the given bytes (the caller passes the first n - 4 data bytes).
std::array<std::uint8_t, 4> blockCheck(std::span<const std::uint8_t> bytes);

/// A key the stream can use: empty (no scrambling) or at least two bytes.
bool isUsableKey(std::string_view key);

/// Scrambles / unscrambles bytes in place with the keyed stream; the key must have two bytes or more.
void blockScramble(std::span<std::uint8_t> bytes, std::string_view key);
void blockUnscramble(std::span<std::uint8_t> bytes, std::string_view key);

/// Where written blocks go. A sink that fails once stays failed.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual bool write(std::span<const std::uint8_t> bytes) = 0;
};

/// Collects the bytes in memory.
class VectorSink final : public ByteSink {
public:
    bool write(std::span<const std::uint8_t> bytes) override {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return true;
    }
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

/// Bytes read from memory with a cursor; never reads past the end.
class ByteSource {
public:
    explicit ByteSource(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
    std::size_t remaining() const { return m_bytes.size() - m_pos; }
    std::size_t position() const { return m_pos; }
    void seek(std::size_t pos) { m_pos = pos < m_bytes.size() ? pos : m_bytes.size(); }
    /// Up to n bytes; fewer at the end.
    std::span<const std::uint8_t> take(std::size_t n);

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_pos = 0;
};

/// Writes one block: check, scrambling (when the key is not empty), n + 4 bytes. False when the key
/// is unusable, the block is shorter than 4 or longer than the limit, or the sink fails.
bool writeBlock(ByteSink& sink, std::string_view key, std::span<const std::uint8_t> data);

struct BlockRead {
    long long got = -4;   ///< bytes read - 4: the data size of a complete block
    bool checkOk = false; ///< the stored check matches the data
};

/// Reads one block of `size` data bytes into `data` (resized to size when the block is complete).
/// An empty or unusable key refuses the block without reading anything.
BlockRead readBlock(ByteSource& src, std::string_view key, std::size_t size, std::vector<std::uint8_t>& data);

} // namespace vorta
