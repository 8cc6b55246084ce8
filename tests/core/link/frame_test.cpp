/*
 * Tests the link's framing layer. buildRequest and buildFrame produce the wire bytes,
 * recordAddress packs a record address, and scanFrame classifies a buffer against the pending
 * address. FrameAccumulator gathers bytes across reads: append stores them up to its capacity.
 * takeFrame(address, frame, marker, sumOk) copies out a found frame and returns its size, or
 * returns 0 and keeps only the bytes that may still begin the answer.
 */
#include <gtest/gtest.h>

#include "core/link/frame.hpp"

using namespace vorta;
using Bytes = std::vector<std::uint8_t>;

TEST(Frame, RequestCarriesLeadByteMarkerBodyAndSum) {
    const std::uint8_t body[] = {0x05, 0x02, 0x0E};
    // The leading 0x00 goes on the wire but is not summed: FF + FF + 05 + 02 + 0E = 0x213, whose
    // low byte is the final 0x13; for the converter DD + DD + 00 + 02 + 05 = 0x1C1 gives C1.
    EXPECT_EQ(buildRequest(Marker::Module, body), (Bytes{0x00, 0xFF, 0xFF, 0x05, 0x02, 0x0E, 0x13}));
    EXPECT_EQ(buildRequest(Marker::Converter, std::span<const std::uint8_t>(Bytes{0x00, 0x02, 0x05})),
              (Bytes{0x00, 0xDD, 0xDD, 0x00, 0x02, 0x05, 0xC1}));
}

TEST(Frame, RecordAddressPacksPageHighBitsWithTheIndex) {
    // Page 300 is 0x12C, so lo holds its low byte 0x2C and hi = 0x45 carries page bit 8 as 0x40
    // above index 5 in the low six bits.
    const RecordAddress ra = recordAddress(300, 5);
    EXPECT_EQ(ra.lo, 0x2C);
    EXPECT_EQ(ra.hi, 0x45);
    EXPECT_EQ(recordPage(0x2C, 0x45), 300);
    EXPECT_EQ(recordIndex(0x45), 5);
    // Page 1023 and index 63 fill all ten page bits and six index bits, so a round trip here shows
    // the two fields never overlap.
    const RecordAddress top = recordAddress(1023, 63);
    EXPECT_EQ(recordPage(top.lo, top.hi), 1023);
    EXPECT_EQ(recordIndex(top.hi), 63);
}

struct ScanCase {
    const char* what;
    Bytes bytes;
    ScanKind kind;
    int start;
    Marker marker;
};

TEST(Frame, ScanFindsTheFrameOfThePendingAddress) {
    const Bytes answer = buildFrame(Marker::Module, 5, 0x03, {});
    const Bytes conv = buildFrame(Marker::Converter, 5, 0x0E, {});
    auto cat = [](std::initializer_list<Bytes> parts) {
        Bytes out;
        for (const auto& p : parts)
            out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    // Every case scans for address 5; start is the marker's offset, and only Frame rows check
    // start, marker and sum. A length byte of 5 needs nine bytes in all, so six bytes are
    // Incomplete rather than bad.
    const ScanCase cases[] = {
        {"noise before the marker", cat({{0x12, 0x00, 0xFF}, answer}), ScanKind::Frame, 3, Marker::Module},
        {"marker of another address only", buildFrame(Marker::Module, 6, 0x03, {}), ScanKind::NoMarker, 0,
         Marker::Module},
        {"earlier of both markers", cat({conv, answer}), ScanKind::Frame, 0, Marker::Converter},
        {"module marker first", cat({answer, conv}), ScanKind::Frame, 0, Marker::Module},
        {"fewer than six bytes", {0xFF, 0xFF, 0x05, 0x02, 0x03}, ScanKind::Incomplete, 0, Marker::Module},
        {"shorter than its length",
         {0xFF, 0xFF, 0x05, 0x05, 0x03, 0x01},
         ScanKind::Incomplete,
         0,
         Marker::Module},
        {"length below two", {0xFF, 0xFF, 0x05, 0x01, 0x03, 0x01}, ScanKind::BadLength, 0, Marker::Module},
        {"length 255 is noise", {0xFF, 0xFF, 0x05, 0xFF, 0x03, 0x01}, ScanKind::Noise, 0, Marker::Module},
    };
    for (const auto& c : cases) {
        const FrameScan r = scanFrame(c.bytes, 5);
        EXPECT_EQ(r.kind, c.kind) << c.what;
        if (c.kind == ScanKind::Frame) {
            EXPECT_EQ(r.start, c.start) << c.what;
            EXPECT_EQ(r.marker, c.marker) << c.what;
            EXPECT_TRUE(r.sumOk) << c.what;
        }
    }
}

// The accumulator drops 0x44 0x45, which cannot start a frame, but must keep the trailing 0xFF
// because it may be the first half of the module's marker.
TEST(Frame, AccumulatorKeepsAHalfMarkerAndFindsTheFrameWhenItsLastByteArrives) {
    FrameAccumulator acc;
    std::array<std::uint8_t, 258> frame{};
    Marker m{};
    bool ok = false;
    const Bytes answer = buildFrame(Marker::Module, 5, 0x03, {});
    const Bytes first = {0x44, 0x45, 0xFF};
    acc.append(first.data(), 3);
    EXPECT_EQ(acc.takeFrame(5, frame, m, ok), 0);
    EXPECT_EQ(acc.size(), 1); // the half marker stays
    // The kept 0xFF stands in for the answer's first byte, so the rest is appended from offset 1,
    // all but its last byte, and no frame may be reported yet.
    acc.append(answer.data() + 1, static_cast<int>(answer.size()) - 2);
    EXPECT_EQ(acc.takeFrame(5, frame, m, ok), 0);
    acc.append(&answer.back(), 1);
    EXPECT_EQ(acc.takeFrame(5, frame, m, ok), static_cast<int>(answer.size()));
    EXPECT_TRUE(ok);
    EXPECT_EQ(acc.size(), 0);
}

// The corrupted six-byte frame is still returned with ok false, and the trailing 0x77 is expected
// to be dropped as well, leaving the buffer empty.
TEST(Frame, AccumulatorReportsABadSumAndEmptiesItself) {
    FrameAccumulator acc;
    std::array<std::uint8_t, 258> frame{};
    Marker m{};
    bool ok = true;
    Bytes answer = buildFrame(Marker::Module, 5, 0x03, {});
    answer.back() ^= 1;
    answer.push_back(0x77);
    acc.append(answer.data(), static_cast<int>(answer.size()));
    EXPECT_EQ(acc.takeFrame(5, frame, m, ok), 6);
    EXPECT_FALSE(ok);
    EXPECT_EQ(acc.size(), 0);
}

// append returns how many bytes it took: 255 of 300, then 0 once the accumulator is full.
TEST(Frame, AccumulatorNeverHoldsMoreThan255Bytes) {
    FrameAccumulator acc;
    const Bytes big(300, 0x11);
    EXPECT_EQ(acc.append(big.data(), 300), 255);
    EXPECT_EQ(acc.size(), 255);
    EXPECT_TRUE(acc.full());
    EXPECT_EQ(acc.append(big.data(), 1), 0);
}

namespace {
// Feeds the pieces one after the other; the frame's size when the search reports it after the last
// piece and never before, otherwise -1.
int feedPieces(FrameAccumulator& acc, std::uint8_t address, const std::vector<Bytes>& pieces,
               std::array<std::uint8_t, 258>& frame, Marker& marker, bool& sumOk) {
    // A frame reported before the last piece means a partial answer was accepted, so that counts
    // as failure (-1) just like never finding one.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        acc.append(pieces[i].data(), static_cast<int>(pieces[i].size()));
        const int size = acc.takeFrame(address, frame, marker, sumOk);
        if (size != 0)
            return i + 1 == pieces.size() ? size : -1;
    }
    return -1;
}
} // namespace

TEST(Frame, AnswerInPiecesIsFoundWhenItsLastByteArrivesWhereverItIsCut) {
    struct Case {
        const char* what;
        Bytes lead; // bytes that arrive in front of the answer
        Bytes answer;
        std::uint8_t address;
    };
    // Payload of the block answer: the record address bytes 2C 45 followed by 128 bytes of 0x5A,
    // 130 bytes in all.
    Bytes block = {0x2C, 0x45};
    block.resize(130, 0x5A);
    // Lead bytes and payloads are made of marker-like bytes, so a scan that anchors on the first
    // FF or DD, or resyncs inside the payload, misaligns. With address 255 the lead FF and the FF
    // FF FF at the frame's start have three possible alignments.
    const Case cases[] = {
        {"short module answer", {}, buildFrame(Marker::Module, 5, 0x04, {}), 5},
        {"converter answer", {}, buildFrame(Marker::Converter, 0, 0x05, {'V', 'L', 'C', '1'}), 0},
        {"block answer after noise", {0x12, 0x34}, buildFrame(Marker::Module, 9, 0x23, block), 9},
        {"a false half marker first", {0x31, 0xFF}, buildFrame(Marker::Module, 7, 0x19, Bytes(9, 0xFF)), 7},
        {"a false whole marker first",
         {0xDD, 0xDD},
         buildFrame(Marker::Converter, 0, 0x0E, Bytes(6, 0xDD)),
         0},
        {"address 255", {0xFF}, buildFrame(Marker::Module, 255, 0x0A, Bytes(10, 0xFF)), 255},
    };
    for (const Case& c : cases) {
        Bytes all = c.lead;
        all.insert(all.end(), c.answer.begin(), c.answer.end());
        // Each two-piece cut at every offset, plus a byte-at-a-time feed, so the frame's end
        // arrives in every possible position.
        std::vector<std::vector<Bytes>> cuts;
        for (std::size_t at = 1; at < all.size(); ++at)
            cuts.push_back({Bytes(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(at)),
                            Bytes(all.begin() + static_cast<std::ptrdiff_t>(at), all.end())});
        std::vector<Bytes> single;
        for (std::uint8_t b : all)
            single.push_back({b});
        cuts.push_back(single);
        for (std::size_t k = 0; k < cuts.size(); ++k) {
            FrameAccumulator acc;
            std::array<std::uint8_t, 258> frame{};
            Marker m{};
            bool ok = false;
            const int size = feedPieces(acc, c.address, cuts[k], frame, m, ok);
            const std::string where = std::string(c.what) + ", pieces " + std::to_string(cuts[k].size()) +
                                      ", first " + std::to_string(cuts[k][0].size());
            ASSERT_EQ(size, static_cast<int>(c.answer.size())) << where;
            EXPECT_TRUE(ok) << where;
            EXPECT_EQ(Bytes(frame.begin(), frame.begin() + size), c.answer) << where;
            EXPECT_EQ(acc.size(), 0) << where;
        }
    }
}

// After a search that finds nothing for address 5, only a suffix that could still grow into that
// address's frame survives: a marker, part of a marker, or a header with the right address.
TEST(Frame, BetweenPiecesOnlyBytesThatMayBeginTheAnswerStay) {
    struct Case {
        Bytes bytes;
        Bytes kept;
    };
    const Case cases[] = {
        {{0x11, 0x22, 0xFF, 0xFF}, {0xFF, 0xFF}},                   // a whole marker without its address
        {{0x11, 0xDD, 0xDD}, {0xDD, 0xDD}},                         // the converter's marker
        {{0x11, 0xDD}, {0xDD}},                                     // half a marker
        {{0x11, 0xFF, 0xDD}, {0xDD}},                               // no marker mixes both bytes
        {{0xFF, 0xFF, 0x06, 0x02}, {}},                             // the marker of another address
        {{0x42, 0x43}, {}},                                         // plain noise
        {{0x01, 0xFF, 0xFF, 0x05, 0x04}, {0xFF, 0xFF, 0x05, 0x04}}, // a header, the rest still to come
    };
    for (const Case& c : cases) {
        FrameAccumulator acc;
        std::array<std::uint8_t, 258> frame{};
        Marker m{};
        bool ok = false;
        acc.append(c.bytes.data(), static_cast<int>(c.bytes.size()));
        EXPECT_EQ(acc.takeFrame(5, frame, m, ok), 0);
        EXPECT_EQ(Bytes(acc.bytes().begin(), acc.bytes().end()), c.kept);
    }
}

TEST(Frame, LengthThatCouldNeverFitTheAccumulatorIsNoise) {
    // L = 252 needs 256 bytes: kept as a frame in progress it would fill the accumulator for good.
    FrameAccumulator acc;
    std::array<std::uint8_t, 258> frame{};
    Marker m{};
    bool ok = false;
    Bytes bytes = {0xFF, 0xFF, 0x05, 0xFC, 0x04, 0x00};
    const Bytes answer = buildFrame(Marker::Module, 5, 0x04, {});
    bytes.insert(bytes.end(), answer.begin(), answer.end());
    acc.append(bytes.data(), static_cast<int>(bytes.size()));
    // The header with L = 252 would need 4 + 252 = 256 bytes, more than the 255 the accumulator
    // holds. It is discarded, and the search goes on to the genuine six-byte answer after it.
    EXPECT_EQ(acc.takeFrame(5, frame, m, ok), 6);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Bytes(frame.begin(), frame.begin() + 6), answer);
}

TEST(Frame, LengthNoiseDropsOneByteAndTheSearchGoesOn) {
    FrameAccumulator acc;
    std::array<std::uint8_t, 258> frame{};
    Marker m{};
    bool ok = false;
    Bytes bytes = {0xFF, 0xFF, 0x05, 0xFF, 0x00, 0x00};
    const Bytes answer = buildFrame(Marker::Module, 5, 0x03, {});
    bytes.insert(bytes.end(), answer.begin(), answer.end());
    acc.append(bytes.data(), static_cast<int>(bytes.size()));
    // Length 255 marks the header as noise; dropping one byte lets the search reach the real
    // answer, whose size is 6.
    EXPECT_EQ(acc.takeFrame(5, frame, m, ok), 6);
    EXPECT_TRUE(ok);
    // Byte 4 is the command code, so 0x03 proves the copied frame is the genuine answer rather
    // than the noise header, whose byte 4 is 0x00.
    EXPECT_EQ(frame[4], 0x03);
}
