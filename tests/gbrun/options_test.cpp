// Which frames the buttons of --press are held in.
#include "options.h"

#include <gtest/gtest.h>

namespace {

// A hold counts frames from the first one: A@3:2 covers 3 and 4. In frame 4 A (01) joins UP and B
// (42), giving 43; the default hold then keeps 42 through frame 13.
TEST(Press, HeldFromItsFrameForItsHold) {
    gbrun::Options options;
    ASSERT_TRUE(
        gbrun::parse_options({"--press", "A@3:2", "--press", "UP+B@4", "x.gb"}, options).ok);
    ASSERT_EQ(options.presses.size(), 2u);
    EXPECT_EQ(options.presses[1].hold, gbrun::kDefaultHold);
    const std::vector<std::pair<std::uint32_t, std::uint8_t>> frames = {
        {2, 0x00}, {3, 0x01}, {4, 0x43}, {5, 0x42}, {13, 0x42}, {14, 0x00}};
    for (auto [frame, buttons] : frames) {
        EXPECT_EQ(gbrun::buttons_in_frame(options.presses, frame), buttons) << frame;
    }
}

// The end is start plus hold, exclusive: 2147483647 twice gives 4294967294, which still fits 32
// unsigned bits, so 4294967293 is the last frame held.
TEST(Press, HoldOfZeroAndHugeFramesDoNotWrap) {
    gbrun::Options options;
    ASSERT_TRUE(gbrun::parse_options(
                    {"--press", "A@5:0", "--press", "B@2147483647:2147483647", "x.gb"}, options)
                    .ok);
    EXPECT_EQ(gbrun::buttons_in_frame(options.presses, 5), 0);
    EXPECT_EQ(gbrun::buttons_in_frame(options.presses, 4294967293u), 0x02);
    EXPECT_EQ(gbrun::buttons_in_frame(options.presses, 4294967294u), 0);
    EXPECT_EQ(gbrun::buttons_in_frame(options.presses, 0), 0);
}

} // namespace
