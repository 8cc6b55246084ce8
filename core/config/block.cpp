/*
 * Computes a 4-byte check over a block's leading data bytes and runs a keyed byte stream that
 * scrambles or unscrambles bytes in place. writeBlock and readBlock handle one block at a time
 * through ByteSink and ByteSource; sealBlocks and decodeBlocks handle every block of a whole
 * image, split over two threads by onBothCores. A KeyStream is built afresh for each block and fed
 * every plain byte with its 1-based position, so scrambling and unscrambling must walk the same
 * bytes in the same order from the block's first byte.
 */
#include "core/config/block.hpp"

#include <algorithm>
#include <thread>

namespace vorta {

namespace {

/// The keyed stream's state; one per block.
class KeyStream {
public:
    // Reads the key's first two and last two bytes, so the key needs at least two bytes; every
    // caller returns before building a stream for a shorter key. The view is kept, not copied, so
    // the key's characters must outlive the stream.
    explicit KeyStream(std::string_view key) : m_key(key) {
        const auto len = key.size();
        unsigned sum = 0;
        for (char ch : key)
            sum += static_cast<std::uint8_t>(ch);
        m_p = at(len - 1);
        m_q = at(len - 2);
        m_r = static_cast<std::uint8_t>(199 + sum);
        m_s = static_cast<std::uint8_t>(m_p ^ m_q ^ m_r ^ 197);
        m_x = static_cast<std::uint8_t>(at(0) ^ 133);
        m_y = static_cast<std::uint8_t>(at(1) ^ 51);
    }

    // The byte added to the next plain byte when scrambling and subtracted when unscrambling; it
    // depends only on the state, so both directions get the same value at the same position.
    std::uint8_t mask() const { return static_cast<std::uint8_t>(m_s + m_x); }

    /// Moves the state on after position i (1-based) whose plain byte was v.
    void advance(std::size_t i, std::uint8_t v) {
        // The state is fed the plain byte v, not the stored one, so a change in one byte alters
        // every later mask in the block; unscrambling must recover v before it can advance.
        const auto len = static_cast<std::uint8_t>(m_key.size());
        m_x = static_cast<std::uint8_t>(m_x + m_y);
        m_y = static_cast<std::uint8_t>(m_y + v);
        m_p = static_cast<std::uint8_t>(next() + m_p + m_s / 8 + m_y);
        m_q = static_cast<std::uint8_t>((next() ^ len) + (m_q ^ m_r) + 79);
        m_r = static_cast<std::uint8_t>((next() ^ m_p) + m_r + m_q + (i & 63));
        m_s = static_cast<std::uint8_t>(m_s + m_p + m_q + next() + m_r);
        // The four next() calls above move the cursor four places; an even-length key takes a
        // fifth, so with such a key the cursor moves an odd number of places per byte.
        if (m_key.size() % 2 == 0)
            next();
    }

private:
    std::uint8_t at(std::size_t i) const { return static_cast<std::uint8_t>(m_key[i]); }
    std::uint8_t next() {
        const std::uint8_t b = at(m_cursor);
        // Wraps to 0 after the last key byte: a 3-byte key gives cursor 0, 1, 2, 0, 1, ...
        m_cursor = m_cursor + 1 == m_key.size() ? 0 : m_cursor + 1;
        return b;
    }

    std::string_view m_key;
    std::size_t m_cursor = 0;
    std::uint8_t m_p = 0, m_q = 0, m_r = 0, m_s = 0, m_x = 0, m_y = 0;
};

} // namespace

// Four running bytes are mixed with each input byte, all arithmetic wrapping modulo 256 through
// the casts; an empty span returns the starting values unchanged.
std::array<std::uint8_t, 4> blockCheck(std::span<const std::uint8_t> bytes) {
    std::uint8_t a = 56, b = 76, c = 5, d = 230;
    for (std::uint8_t x : bytes) {
        a = static_cast<std::uint8_t>(a + c + x);
        b = static_cast<std::uint8_t>((b + (a & 31)) ^ 39);
        c = static_cast<std::uint8_t>(((c - b) ^ a ^ d) + (a ^ 175));
        d = static_cast<std::uint8_t>(d - (c & 15) - (b & 7) - (a | 5) - (x & 63));
    }
    return {a, b, c, d};
}

bool isUsableKey(std::string_view key) { return key.empty() || key.size() >= 2; }

void blockScramble(std::span<std::uint8_t> bytes, std::string_view key) {
    // A key shorter than two bytes leaves the bytes as they are; this is how an empty key means no
    // scrambling.
    if (key.size() < 2)
        return;
    KeyStream ks(key);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // mask() is read before advance, so byte i uses the state left by byte i - 1.
        const std::uint8_t v = bytes[i];
        bytes[i] = static_cast<std::uint8_t>(v + ks.mask());
        ks.advance(i + 1, v);
    }
}

void blockUnscramble(std::span<std::uint8_t> bytes, std::string_view key) {
    if (key.size() < 2)
        return;
    KeyStream ks(key);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The plain byte is recovered first and is what advance receives, mirroring blockScramble
        // step for step.
        const auto v = static_cast<std::uint8_t>(bytes[i] - ks.mask());
        bytes[i] = v;
        ks.advance(i + 1, v);
    }
}

std::span<const std::uint8_t> ByteSource::take(std::size_t n) {
    // Clamped to what remains, so the span can be shorter than n and the cursor never passes the
    // end.
    const std::size_t k = std::min(n, remaining());
    auto part = m_bytes.subspan(m_pos, k);
    m_pos += k;
    return part;
}

bool writeBlock(ByteSink& sink, std::string_view key, std::span<const std::uint8_t> data) {
    const std::size_t n = data.size();
    // The checks come first because data.first(n - 4) needs n of at least 4 and the stored block
    // is n + 4 bytes.
    if (!isUsableKey(key) || n < 4 || n + 4 > kMaxBlockSize)
        return false;
    // One scratch buffer per thread: the file writers emit hundreds of thousands of small blocks.
    thread_local std::vector<std::uint8_t> block;
    // resize reuses the thread's capacity. The sink receives a view of this buffer, which the next
    // call on the thread overwrites, so a sink must copy what it keeps, as VectorSink does.
    block.resize(n + 4);
    // For n = 10: the check covers data[0..6), the block is 14 bytes, and the first 10 (check plus
    // 6 data bytes) are scrambled while data[6..10) stay plain.
    const auto check = blockCheck(data.first(n - 4));
    std::copy(check.begin(), check.end(), block.begin());
    std::copy(data.begin(), data.end(), block.begin() + 4);
    blockScramble(std::span(block).first(n), key);
    return sink.write(block);
}

void onBothCores(std::span<const BlockSpan> blocks,
                 const std::function<void(std::size_t first, std::size_t last)>& work) {
    const std::size_t n = blocks.size();
    std::size_t bytes = 0;
    for (const BlockSpan& b : blocks)
        bytes += b.size;
    // Small images and one core: no thread is worth its start.
    if (std::thread::hardware_concurrency() < 2 || bytes < (1u << 20)) {
        work(0, n);
        return;
    }
    // Takes blocks until half the bytes are reached: sizes 300000, 300000 and 600000 give half
    // 600000 after two blocks, so the second thread works [2, 3) and this one [0, 2).
    std::size_t half = 0, split = 0;
    while (split < n && half < bytes / 2)
        half += blocks[split++].size;
    // The lambda captures split and work by reference; the join before returning keeps them alive.
    // Both ranges run at once, so work must touch only its own blocks.
    std::thread second([&] { work(split, n); });
    work(0, split);
    second.join();
}

void sealBlocks(std::span<std::uint8_t> image, std::span<const BlockSpan> blocks, std::string_view key) {
    onBothCores(blocks, [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i) {
            const BlockSpan& b = blocks[i];
            // The data bytes are already at offset + 4; the check goes into the 4 bytes before
            // them and the same first b.size bytes as in writeBlock are scrambled, so a sealed
            // block matches what writeBlock emits for the same data.
            const auto block = image.subspan(b.offset, b.size + 4);
            const auto check = blockCheck(block.subspan(4, b.size - 4));
            std::copy(check.begin(), check.end(), block.begin());
            blockScramble(block.first(b.size), key);
        }
    });
}

DecodedBlocks decodeBlocks(std::span<const std::uint8_t> image, std::span<const BlockSpan> blocks,
                           std::string_view key) {
    DecodedBlocks d;
    // A view of the caller's spans: they must outlive the result.
    d.blocks = blocks;
    // The whole image is copied, so bytes outside every block stay as they were; only block ranges
    // are unscrambled in place.
    d.plain.assign(image.begin(), image.end());
    // One char per block rather than vector<bool>: bool flags would be packed into shared words
    // and the two threads' writes to neighbouring flags could collide.
    d.checkOk.assign(blocks.size(), 0);
    onBothCores(blocks, [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i) {
            const BlockSpan& b = blocks[i];
            const auto block = std::span(d.plain).subspan(b.offset, b.size + 4);
            blockUnscramble(block.first(b.size), key);
            const auto check = blockCheck(block.subspan(4, b.size - 4));
            d.checkOk[i] = std::equal(check.begin(), check.end(), block.begin()) ? 1 : 0;
        }
    });
    return d;
}

BlockRead readBlock(ByteSource& src, std::string_view key, std::size_t size,
                    std::vector<std::uint8_t>& data) {
    BlockRead res;
    if (key.size() < 2 || size < 4 || size + 4 > kMaxBlockSize)
        return res;
    const auto raw = src.take(size + 4);
    // The data-size count: a complete block gives size, a short tail less, and fewer than 4 bytes
    // a negative number (2 bytes available give -2).
    res.got = static_cast<long long>(raw.size()) - 4;
    if (raw.size() != size + 4)
        return res;
    // The stream runs over the 4 check bytes and then the first size - 4 data bytes.
    std::array<std::uint8_t, 4> stored;
    // raw is a read-only view into the source, so the check and the data are copied out before
    // being unscrambled.
    std::copy_n(raw.begin(), 4, stored.begin());
    data.assign(raw.begin() + 4, raw.end());
    KeyStream ks(key);
    std::size_t pos = 0;
    auto unscramble = [&](std::span<std::uint8_t> bytes) {
        for (auto& b : bytes) {
            const auto v = static_cast<std::uint8_t>(b - ks.mask());
            b = v;
            // ++pos runs on across both calls: check bytes are positions 1..4 and data 5..size,
            // the positions blockScramble gave the block's first size bytes.
            ks.advance(++pos, v);
        }
    };
    unscramble(stored);
    unscramble(std::span(data).first(size - 4));
    const auto check = blockCheck(std::span(data).first(size - 4));
    // The last 4 data bytes were never scrambled and lie outside the check, so they are taken as
    // stored.
    res.checkOk = check == stored;
    return res;
}

} // namespace vorta
