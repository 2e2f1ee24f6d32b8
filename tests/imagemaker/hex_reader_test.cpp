// Reading Intel hex: the extended address records, the record types refused, and the
// addresses the records reach.
#include "hex_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ruskan::HexStatus;

struct Loaded {
    ruskan::HexResult result;
    ruskan::Image image;
};

Loaded load(const std::string& text, std::uint32_t capacity = 0x800000) {
    Loaded loaded{{}, ruskan::Image(capacity)};
    EXPECT_FALSE(loaded.image.allocate());
    ruskan::ByteSource source(text);
    loaded.result = ruskan::read_hex(source, loaded.image);
    return loaded;
}

TEST(HexReader, LinearAddressesRunPastTheirOffset) {
    // Upper address 0001, then two bytes at offset FFFF: 1FFFF and 20000.
    Loaded l = load(":020000040001F9\n:02FFFF00AABB9B\n:00000001FF\n");
    ASSERT_EQ(l.result.status, HexStatus::Ok);
    EXPECT_EQ(l.image.at(0x1FFFF), 0xAA);
    EXPECT_EQ(l.image.at(0x20000), 0xBB);
    EXPECT_EQ(l.image.data_end(), 0x20001u);
}

TEST(HexReader, SegmentOffsetsWrapWithinTheSegment) {
    // Segment 1000 (base 10000), two bytes at offset FFFF: 1FFFF and 10000.
    Loaded l = load(":020000021000EC\n:02FFFF00AABB9B\n:00000001FF\n");
    ASSERT_EQ(l.result.status, HexStatus::Ok);
    EXPECT_EQ(l.image.at(0x1FFFF), 0xAA);
    EXPECT_EQ(l.image.at(0x10000), 0xBB);
    EXPECT_EQ(l.image.at(0x20000), 0x00);

    // The highest address a segment reaches: FFFF0 + FFFF.
    Loaded top = load(":02000002FFFFFE\n:01FFFF000100\n:00000001FF\n", 0x100000);
    EXPECT_EQ(top.result.status, HexStatus::BeyondImage);
    EXPECT_EQ(top.result.address, 0x10FFEFu);
}

TEST(HexReader, TheLastAddressRecordCounts) {
    Loaded l = load(":020000021000EC\n:020000040002F8\n:01000100CC32\n"
                    ":020000040000FA\n:01000100DD21\n:00000001FF\n");
    ASSERT_EQ(l.result.status, HexStatus::Ok);
    EXPECT_EQ(l.image.at(0x20001), 0xCC);
    EXPECT_EQ(l.image.at(0x00001), 0xDD);
    EXPECT_EQ(l.image.at(0x10001), 0x00);
}

TEST(HexReader, RefusedRecords) {
    struct Case {
        const char* text;
        HexStatus status;
        std::uint8_t type;
        std::uint32_t address;
    } cases[] = {
        {":0400000300000200F7\n:00000001FF\n", HexStatus::UnsupportedType, 0x03, 0},
        {":0400000500000200F5\n:00000001FF\n", HexStatus::UnsupportedType, 0x05, 0},
        {":01000006AA4F\n:00000001FF\n", HexStatus::UnsupportedType, 0x06, 0},
        {":0100000400FB\n:00000001FF\n", HexStatus::BadAddressRecord, 0x04, 0},
        {":03000002000000FB\n:00000001FF\n", HexStatus::BadAddressRecord, 0x02, 0},
        // A checksum is tested before the type.
        {":0400000300000200F8\n:00000001FF\n", HexStatus::WrongChecksum, 0, 0},
        {":020000040001FA\n:00000001FF\n", HexStatus::WrongChecksum, 0, 0},
        // An end record with data is no proper end record.
        {":0100000101FD\n:00000001FF\n", HexStatus::Garbage, 0, 0},
        // Past the image: the first address outside it.
        {":020000040080 7A\n", HexStatus::WrongChecksum, 0, 0},
        {":02000004007F7B\n:02FFFF000102FD\n:00000001FF\n", HexStatus::BeyondImage, 0, 0x800000},
        {":02000004FFFFFC\n:01FFFF0001 00\n", HexStatus::WrongChecksum, 0, 0},
        {":02000004FFFFFC\n:01FFFF000100\n:00000001FF\n", HexStatus::BeyondImage, 0, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Loaded l = load(c.text);
        EXPECT_EQ(l.result.status, c.status);
        EXPECT_EQ(l.result.type, c.type);
        EXPECT_EQ(l.result.address, c.address);
    }
}

TEST(HexReader, ThePlainImageEndsAt8000) {
    Loaded l = load(":020000040000FA\n:027FFF00AABB1B\n:00000001FF\n", ruskan::kImageSize);
    EXPECT_EQ(l.result.status, HexStatus::BeyondImage);
    EXPECT_EQ(l.result.address, 0x8000u);
    EXPECT_EQ(l.image.at(0x7FFF), 0xAA);
}

} // namespace
