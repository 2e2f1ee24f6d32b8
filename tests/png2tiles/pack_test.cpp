// The packed form: every input comes back whole through a decoder written from the format's
// description (README, "Packed data"), which also holds each command to its block; and the
// packer finds the short forms.
#include "pack.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

namespace png2tiles {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The bytes unpacked, or nothing for a form that breaks a rule: a command past the data or
// across a block's end, a copy from before its block, a size that disagrees with the header,
// bytes after the end.
std::optional<Bytes> unpack(const Bytes& packed) {
    if (packed.size() < 3) return std::nullopt;
    const std::size_t size = packed[0] | packed[1] << 8;
    Bytes out;
    std::size_t at = 2;
    for (;;) {
        if (at >= packed.size()) return std::nullopt;
        const std::uint8_t c = packed[at++];
        if (c == 0) break;
        const std::size_t block_start = out.size() / 128 * 128;
        std::size_t n = 0;
        if (c < 0x80) {
            n = c;
            if (at + n > packed.size()) return std::nullopt;
            out.insert(out.end(), packed.begin() + at, packed.begin() + at + n);
            at += n;
        } else {
            if (at >= packed.size()) return std::nullopt;
            const std::uint8_t operand = packed[at++];
            n = c < 0xC0 ? c - 0x7E : c - 0xBE;
            if (c < 0xC0) {
                out.insert(out.end(), n, operand);
            } else {
                const std::size_t distance = operand + 1u;
                if (distance > out.size() - block_start) return std::nullopt;
                for (std::size_t k = 0; k < n; ++k) out.push_back(out[out.size() - distance]);
            }
        }
        if ((out.size() - 1) / 128 * 128 != block_start) return std::nullopt;
    }
    if (at != packed.size() || out.size() != size) return std::nullopt;
    return out;
}

Bytes random_bytes(std::size_t n, unsigned seed, unsigned values) {
    std::mt19937 generator(seed);
    Bytes bytes(n);
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(generator() % values);
    return bytes;
}

// Tiles as a picture gives them: rows repeated, the two bit planes often alike, runs of 0.
Bytes tile_like(std::size_t tiles) {
    std::mt19937 generator(7);
    Bytes bytes;
    for (std::size_t t = 0; t < tiles; ++t) {
        const std::uint8_t row = static_cast<std::uint8_t>(generator());
        for (int r = 0; r < 8; ++r) {
            const bool blank = generator() % 3 == 0;
            bytes.push_back(blank ? 0 : row);
            bytes.push_back(blank ? 0 : static_cast<std::uint8_t>(row ^ (r & 1 ? 0xFF : 0)));
        }
    }
    return bytes;
}

TEST(Pack, EveryInputComesBackWhole) {
    struct Case {
        std::string what;
        Bytes bytes;
    };
    const std::vector<Case> cases = {
        {"nothing", {}},
        {"one byte", {0x42}},
        {"a block of one value and one more", Bytes(129, 0xAA)},
        {"a run across blocks", Bytes(1000, 0)},
        {"noise", random_bytes(4096, 1, 256)},
        {"few values", random_bytes(3000, 2, 3)},
        {"tiles", tile_like(256)},
        {"the largest", random_bytes(kPackMostBytes, 3, 4)},
    };
    for (const Case& c : cases) {
        const Bytes packed = pack(c.bytes);
        const std::optional<Bytes> back = unpack(packed);
        ASSERT_TRUE(back) << c.what;
        EXPECT_EQ(*back, c.bytes) << c.what;
        // At worst a literal command for each 127 bytes and each block's part of one.
        const std::size_t blocks = (c.bytes.size() + 127) / 128;
        EXPECT_LE(packed.size(), 3 + c.bytes.size() + c.bytes.size() / 127 + blocks) << c.what;
    }
}

TEST(Pack, FindsTheShortForms) {
    struct Case {
        std::string what;
        Bytes bytes;
        Bytes packed;
    };
    Bytes pattern;
    for (int k = 0; k < 8; ++k) pattern.insert(pattern.end(), {0x3C, 0x7E});
    Bytes run_130(130, 0);
    const std::vector<Case> cases = {
        {"empty", {}, {0, 0, 0}},
        {"a literal", {1, 2, 3}, {3, 0, 3, 1, 2, 3, 0}},
        {"a run", {5, 5, 5, 5}, {4, 0, 0x82, 5, 0}},
        {"two alike: a run, a byte shorter than a literal", {9, 9}, {2, 0, 0x80, 9, 0}},
        {"a pair repeated: a copy over what it writes",
         pattern,
         {16, 0, 2, 0x3C, 0x7E, 0xCC, 1, 0}},
        {"a run cut at the block's end", run_130, {130, 0, 0xBD, 0, 0xBF, 0, 0x80, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(pack(c.bytes), c.packed) << c.what;
}

TEST(Pack, CopiesStayInTheirBlock) {
    // The second block repeats the first: a copy would save bytes but may not reach back.
    Bytes bytes = random_bytes(128, 4, 256);
    const Bytes first = bytes;
    bytes.insert(bytes.end(), first.begin(), first.end());
    const Bytes packed = pack(bytes);
    ASSERT_TRUE(unpack(packed));
    EXPECT_GE(packed.size(), 2 + 2 * (128 + 2) + 1);
}

} // namespace
} // namespace png2tiles
