#include <gtest/gtest.h>

#include "core/link/frame.hpp"

using namespace vorta;
using Bytes = std::vector<std::uint8_t>;

TEST(Frame, RequestCarriesLeadByteMarkerBodyAndSum) {
    const std::uint8_t body[] = {0x05, 0x02, 0x0E};
    EXPECT_EQ(buildRequest(Marker::Module, body), (Bytes{0x00, 0xFF, 0xFF, 0x05, 0x02, 0x0E, 0x13}));
    EXPECT_EQ(buildRequest(Marker::Converter, std::span<const std::uint8_t>(Bytes{0x00, 0x02, 0x05})),
              (Bytes{0x00, 0xDD, 0xDD, 0x00, 0x02, 0x05, 0xC1}));
}

TEST(Frame, RecordAddressPacksPageHighBitsWithTheIndex) {
    const RecordAddress ra = recordAddress(300, 5);
    EXPECT_EQ(ra.lo, 0x2C);
    EXPECT_EQ(ra.hi, 0x45);
    EXPECT_EQ(recordPage(0x2C, 0x45), 300);
    EXPECT_EQ(recordIndex(0x45), 5);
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
    acc.append(answer.data() + 1, static_cast<int>(answer.size()) - 2);
    EXPECT_EQ(acc.takeFrame(5, frame, m, ok), 0);
    acc.append(&answer.back(), 1);
    EXPECT_EQ(acc.takeFrame(5, frame, m, ok), static_cast<int>(answer.size()));
    EXPECT_TRUE(ok);
    EXPECT_EQ(acc.size(), 0);
}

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

TEST(Frame, AccumulatorNeverHoldsMoreThan255Bytes) {
    FrameAccumulator acc;
    const Bytes big(300, 0x11);
    EXPECT_TRUE(acc.append(big.data(), 300));
    EXPECT_EQ(acc.size(), 255);
    EXPECT_FALSE(acc.append(big.data(), 1));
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
    EXPECT_EQ(acc.takeFrame(5, frame, m, ok), 6);
    EXPECT_TRUE(ok);
    EXPECT_EQ(frame[4], 0x03);
}
