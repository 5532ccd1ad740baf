// The shared little-endian reader at the end of its data: what each read
// gives, where the position goes and when the reader counts as cut short.
#include <gtest/gtest.h>

#include <cstdint>

#include "common/ByteReader.h"

namespace {

TEST(ByteReader, ReadsLittleEndianValuesInOrder) {
    const uint8_t data[] = {0x78, 0x56, 0x34, 0x12, 0xFE, 0x34, 0x12, 0xFF};
    ByteReader r(data, sizeof data);
    EXPECT_EQ(r.I32(), 0x12345678);
    EXPECT_EQ(r.I8(), -2);
    int16_t h = 0;
    r.Field(&h);
    EXPECT_EQ(h, 0x1234);
    EXPECT_EQ(r.Byte(), 0xFF);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_FALSE(r.Cut());
}

TEST(ByteReader, PastTheEndReadsAsMissingAndCuts) {
    const uint8_t data[] = {0x01, 0x02};
    {
        ByteReader r(data, sizeof data);
        EXPECT_EQ(r.I32(), 0x0201);  // the missing high bytes count as 0
        EXPECT_TRUE(r.Cut());
        EXPECT_EQ(r.Byte(), -1);
        EXPECT_EQ(r.U8(), 0);
    }
    {
        // A field cut short keeps the high bytes it had.
        ByteReader r(data, sizeof data);
        uint32_t v = 0xAABBCCDD;
        r.Field(&v);
        EXPECT_EQ(v, 0xAABB0201u);
        EXPECT_EQ(r.Position(), 4u);  // moved by the whole field
        int8_t k = -7;
        r.Field(&k);
        EXPECT_EQ(k, -7);
    }
    {
        ByteReader r(data, sizeof data);
        uint8_t out[4] = {9, 9, 9, 9};
        r.Bytes(out, 4);
        EXPECT_EQ(out[0], 1);
        EXPECT_EQ(out[1], 2);
        EXPECT_EQ(out[2], 9);  // nothing written past what the data holds
        EXPECT_TRUE(r.Cut());
        EXPECT_TRUE(r.AtEnd());
    }
    {
        ByteReader r(data, sizeof data);
        EXPECT_TRUE(r.Has(2));
        EXPECT_FALSE(r.Has(3));
        r.SkipToEnd();
        EXPECT_TRUE(r.Cut());
        EXPECT_FALSE(r.Has(1));
        EXPECT_EQ(r.Byte(), -1);
    }
}

TEST(ByteReader, EmptyDataIsAtItsEnd) {
    ByteReader r(nullptr, 0);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_FALSE(r.Has(1));
    EXPECT_EQ(r.I32(), 0);
    EXPECT_TRUE(r.Cut());
}

}  // namespace
