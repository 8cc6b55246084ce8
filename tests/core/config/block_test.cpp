/*
 * Tests the block layer of the configuration file, where each block is a four-byte check followed
 * by its data, the check runs over every data byte except the last four, and the key scrambles the
 * check while the data bytes stay as they are. writeBlock and readBlock handle one block through a
 * sink or a source. sealBlocks and decodeBlocks work on a whole image described by block spans.
 * The last test checks that these image routines agree with the one-block routines, for sound
 * blocks and for a damaged one.
 */
#include <gtest/gtest.h>

#include "core/config/block.hpp"

using namespace vorta;

namespace {
// Encodes one block into a fresh in-memory sink and returns the bytes. A refused key shows up as a
// failed expectation and an empty result, because a refused write leaves the sink untouched.
std::vector<std::uint8_t> written(std::string_view key, const std::vector<std::uint8_t>& data) {
    VectorSink sink;
    EXPECT_TRUE(writeBlock(sink, key, data));
    return sink.bytes();
}
} // namespace

TEST(BlockCheck, StartsFromTheInitialValuesAndFollowsEveryByte) {
    // With no data the result is the starting value itself. A single zero byte changes all four
    // bytes, so every input byte is folded into the check.
    EXPECT_EQ(blockCheck({}), (std::array<std::uint8_t, 4>{56, 76, 5, 230}));
    const std::uint8_t zero[] = {0};
    EXPECT_EQ(blockCheck(zero), (std::array<std::uint8_t, 4>{61, 78, 254, 149}));
}

TEST(BlockScramble, KnownStreamForATwoByteKeyAndInverse) {
    // Scrambling zeros shows the key stream directly, and unscrambling must bring back the zeros
    // exactly.
    std::vector<std::uint8_t> b = {0, 0};
    blockScramble(b, "ab");
    EXPECT_EQ(b, (std::vector<std::uint8_t>{48, 59}));
    blockUnscramble(b, "ab");
    EXPECT_EQ(b, (std::vector<std::uint8_t>{0, 0}));
}

TEST(BlockScramble, UnscrambleInvertsForOddAndEvenKeys) {
    std::vector<std::uint8_t> plain(300);
    for (std::size_t i = 0; i < plain.size(); ++i)
        plain[i] = static_cast<std::uint8_t>(i * 7);
    // Uses keys of even and odd length and the program's fixed key, over a 300-byte buffer whose
    // bytes all differ within each run of 256.
    for (std::string_view key : {std::string_view("ab"), std::string_view("abc"), kFixedKey}) {
        auto b = plain;
        blockScramble(b, key);
        // The scrambled bytes must first differ from the plain ones, otherwise the inverse check
        // below would pass without doing anything.
        EXPECT_NE(b, plain) << key;
        blockUnscramble(b, key);
        EXPECT_EQ(b, plain) << key;
    }
}

TEST(Block, FourByteBlockCarriesTheInitialCheckScrambledAndItsBytesAsTheyAre) {
    const std::vector<std::uint8_t> data = {1, 2, 3, 4};
    // All four data bytes lie outside the check, so the check keeps its initial value, the same
    // bytes blockCheck gives for no data. With the empty key nothing is scrambled.
    const auto plain = written("", data);
    EXPECT_EQ(plain, (std::vector<std::uint8_t>{56, 76, 5, 230, 1, 2, 3, 4}));
    auto keyed = written(kFixedKey, data);
    ASSERT_EQ(keyed.size(), 8u);
    // The data bytes pass through as they are, and only the four-byte head carries the key.
    EXPECT_EQ(std::vector<std::uint8_t>(keyed.begin() + 4, keyed.end()), data);
    std::vector<std::uint8_t> head(keyed.begin(), keyed.begin() + 4);
    EXPECT_NE(head, (std::vector<std::uint8_t>{56, 76, 5, 230}));
    // Unscrambling the head on its own recovers the initial check, so the head is scrambled from
    // the start of the key stream.
    blockUnscramble(head, kFixedKey);
    EXPECT_EQ(head, (std::vector<std::uint8_t>{56, 76, 5, 230}));
}

TEST(Block, OnlyTheLastFourDataBytesAreOutsideTheCheck) {
    std::vector<std::uint8_t> data(12);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(10 + i);
    const auto good = written(kFixedKey, data);
    // Flips bit 0 of each data byte in turn, skipping the four head bytes. For bytes 0 to 7 the
    // check fails, while bytes 8 to 11, the last four of twelve, leave it intact. In every case
    // got stays 12 because the block is still complete.
    for (std::size_t pos = 0; pos < data.size(); ++pos) {
        auto bad = good;
        bad[4 + pos] ^= 0x01;
        ByteSource src(bad);
        std::vector<std::uint8_t> out;
        const auto r = readBlock(src, kFixedKey, data.size(), out);
        EXPECT_EQ(r.got, 12);
        EXPECT_EQ(r.checkOk, pos >= data.size() - 4) << "data byte " << pos;
    }
    ByteSource src(good);
    std::vector<std::uint8_t> out;
    EXPECT_TRUE(readBlock(src, kFixedKey, data.size(), out).checkOk);
    EXPECT_EQ(out, data);
}

TEST(Block, EmptyKeyWritesPlainButNeverReads) {
    std::vector<std::uint8_t> data = {9, 8, 7, 6, 5, 4};
    auto plain = written("", data);
    EXPECT_EQ(std::vector<std::uint8_t>(plain.begin() + 4, plain.end()), data);
    ByteSource src(plain);
    std::vector<std::uint8_t> out;
    const auto r = readBlock(src, "", data.size(), out);
    EXPECT_FALSE(r.checkOk);
    // The empty key is refused before anything is consumed, so the source is still at position 0.
    EXPECT_EQ(src.position(), 0u);
}

TEST(Block, AnotherKeyFailsTheCheckAndAOneByteKeyIsRefused) {
    std::vector<std::uint8_t> data(40, 0x5A);
    auto b = written(kFixedKey, data);
    ByteSource src(b);
    std::vector<std::uint8_t> out;
    EXPECT_FALSE(readBlock(src, "other key", data.size(), out).checkOk);
    VectorSink sink;
    // A one-character key is refused on write, which leaves the sink empty, and it is also refused
    // on read.
    EXPECT_FALSE(writeBlock(sink, "x", data));
    EXPECT_TRUE(sink.bytes().empty());
    ByteSource src2(b);
    EXPECT_FALSE(readBlock(src2, "x", data.size(), out).checkOk);
}

TEST(Block, ShortBlockReportsTheBytesRead) {
    std::vector<std::uint8_t> data(20, 1);
    auto b = written(kFixedKey, data);
    // Cutting the block to 10 bytes leaves 4 head bytes and 6 data bytes, so got reports 6 of the
    // 20 data bytes and the check fails.
    b.resize(10);
    ByteSource src(b);
    std::vector<std::uint8_t> out;
    const auto r = readBlock(src, kFixedKey, data.size(), out);
    EXPECT_EQ(r.got, 6);
    EXPECT_FALSE(r.checkOk);
}

TEST(Block, ImagesSealedAndDecodedBlockByBlockOnBothCoresEqualTheOneBlockRoutines) {
    // Blocks of every size the file has, over two megabytes, so that the second thread takes part.
    std::vector<std::uint8_t> image, oneByOne;
    std::vector<BlockSpan> blocks;
    // The sizes cycle in this order, and the loop stops once the image passes two megabytes.
    const std::size_t sizes[] = {21104, 230, 495, 106, 80, 757, 297, 297, 96, 70, 4, 4};
    for (std::size_t i = 0; image.size() < (2u << 20); ++i) {
        std::vector<std::uint8_t> data(sizes[i % std::size(sizes)]);
        for (std::size_t j = 0; j < data.size(); ++j)
            data[j] = static_cast<std::uint8_t>(i * 31 + j * 7);
        // Each span's offset points at the block's head, not its data, and size counts only the
        // data.
        blocks.push_back({image.size(), data.size()});
        // A zeroed four-byte head is left for sealBlocks to fill in.
        image.insert(image.end(), 4, 0);
        image.insert(image.end(), data.begin(), data.end());
        const auto w = written(kFixedKey, data);
        oneByOne.insert(oneByOne.end(), w.begin(), w.end());
    }
    sealBlocks(image, blocks, kFixedKey);
    ASSERT_EQ(image, oneByOne);
    // Offset + 9 is data byte 5 of block 7, a 297-byte block, well before its last four bytes.
    // Only that block's check should fail.
    image[blocks[7].offset + 9] ^= 1; // a damaged block among sound ones
    const DecodedBlocks d = decodeBlocks(image, blocks, kFixedKey);
    ByteSource src(image);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        std::vector<std::uint8_t> data;
        const BlockRead r = readBlock(src, kFixedKey, blocks[i].size, data);
        // For every block, decodeBlocks must give the same check result as readBlock and the same
        // plain bytes, which sit at offset + 4 in d.plain.
        ASSERT_EQ(d.checkOk[i] != 0, r.checkOk) << i;
        ASSERT_TRUE(std::equal(data.begin(), data.end(), d.plain.begin() + blocks[i].offset + 4)) << i;
    }
    EXPECT_FALSE(d.checkOk[7]);
}
