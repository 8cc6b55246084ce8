#pragma once
// The block routine that protects the configuration file and the program-access file: every block of n
// data bytes is stored as 4 check bytes and the n data bytes. The check covers the first n - 4 data
// bytes; with a key, the first n stored bytes (check and those data bytes) are scrambled with a keyed
// stream. The last 4 data bytes of a block are stored as they are.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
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

/// Where a block of a file image lies: its 4 check bytes at offset, then its size data bytes.
struct BlockSpan {
    std::size_t offset = 0;
    std::size_t size = 0;
};

/// Seals the blocks of an image whose data bytes are in place: computes each block's check into its first
/// 4 bytes and scrambles it, as writeBlock does. Each block restarts the keyed stream, so the blocks are
/// independent: with two cores half of them are sealed on a second thread.
void sealBlocks(std::span<std::uint8_t> image, std::span<const BlockSpan> blocks, std::string_view key);

/// Blocks of an image decoded as readBlock decodes them (on both cores where there are two): plain holds
/// the image with every block unscrambled, checkOk whether each block's check matches.
struct DecodedBlocks {
    std::span<const BlockSpan> blocks;
    std::vector<std::uint8_t> plain;
    std::vector<char> checkOk;
};
DecodedBlocks decodeBlocks(std::span<const std::uint8_t> image, std::span<const BlockSpan> blocks,
                           std::string_view key);

/// Runs work(first, last) over the blocks [0, n) split in two parts of about equal bytes, one of them on a
/// second thread when the machine has two cores or more.
void onBothCores(std::span<const BlockSpan> blocks,
                 const std::function<void(std::size_t first, std::size_t last)>& work);

} // namespace vorta
