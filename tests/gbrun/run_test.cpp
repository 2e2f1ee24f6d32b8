// gbrun run as a program over hand-made cartridges: exit statuses, screen text, dumps, joypad,
// cycle counts, screenshots and bad arguments.
#include "cartridge.h"
#include "run_fixture.h"

#include "layout.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <png.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

using namespace gbrun_test;

// Puts text on the screen and ends with main's value 42.
Cartridge screen_cartridge() {
    Cartridge c;
    c.clear_screen();
    c.store(0x9800, 'H');
    c.store(0x9801, 'I');
    c.store(0x9803, '!');
    c.store(0x9820, 0x01);               // row 1: not printable
    c.store(0x9821, 0x7E);               // '~', the last printable code
    c.store(0x9822, 0x7F);               // not printable
    c.store(0x9834, 'Z');                // row 1, column 20: outside the visible screen
    c.store(0x9800 + 32 * 17 + 19, 'X'); // last visible cell
    c.exit_with(42);
    return c;
}

const char* const kScreenText = "HI !\n"
                                "?~?\n"
                                "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n"
                                "                   X\n";

TEST_F(GbrunTest, PrintsScreenTextAndExitsWithMainsValue) {
    Result r = run({"--text", save(screen_cartridge())});
    EXPECT_EQ(r.status, 42);
    EXPECT_EQ(r.out, kScreenText);
    EXPECT_EQ(r.err, "");
}

TEST_F(GbrunTest, ExitStatusIsTheLowByteOfTheValue) {
    for (auto [value, status] : {std::pair{0x0000, 0}, {0x01FF, 255}, {0x0100, 0}, {0xFF07, 7}}) {
        Cartridge c;
        c.exit_with(static_cast<std::uint16_t>(value));
        EXPECT_EQ(run({save(c)}).status, status) << "value " << value;
    }
}

TEST_F(GbrunTest, TimesOutWithoutAnExitRecord) {
    Cartridge c;
    c.clear_screen();
    c.store(0x9800, 'W');
    c.loop_forever();
    std::string cart = save(c);
    Result r = run({"--frames", "5", "--text", "--cycles", cart});
    EXPECT_EQ(r.status, 124);
    EXPECT_EQ(r.out.substr(0, 2), "W\n"); // the screen is still printed
    EXPECT_NE(r.out.find("frames: 5\n"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("no exit record"), std::string::npos) << r.err;

    // Without --frames the run gives up after the default 3000 frames.
    r = run({"--cycles", cart});
    EXPECT_EQ(r.status, 124);
    EXPECT_NE(r.out.find("frames: 3000\n"), std::string::npos) << r.out;
}

TEST_F(GbrunTest, PrintsTextThenDumpsThenCycles) {
    Cartridge c = screen_cartridge();
    // The exit record: the mark, then 42.
    const auto mark = static_cast<unsigned>(kit::layout::kExitMark);
    std::array<char, 32> record{};
    std::snprintf(record.data(), record.size(), "%04X: %02x 2a 00\n", mark,
                  static_cast<unsigned>(kit::layout::kExitDone));
    std::array<char, 16> record_dump{};
    std::snprintf(record_dump.data(), record_dump.size(), "0x%04X:0x3", mark);
    Result r =
        run({"--cycles", "--dump", record_dump.data(), "--text", "--dump", "103:12", save(c)});
    EXPECT_EQ(r.status, 42);
    std::string expected = std::string(kScreenText) + record.data() +
                           "0103: 01 ce ed 66 66 cc 0d 00 0b 03 73 00 83 00 0c 00\n"
                           "0113: 0d 00\n"
                           "cycles: " +
                           std::to_string(c.cycles()) + "\nframes: 1\n";
    EXPECT_EQ(r.out, expected);
}

// A delay of about six frames: C times an inner loop of 256 rounds.
void delay_frames(Cartridge& c) {
    c.emit({0x0E, 100}, 8); // LD C,100
    std::uint16_t outer = c.here();
    c.emit({0x06, 0x00}, 0); // LD B,0
    std::uint16_t inner = c.here();
    c.emit({0x05}, 0); // DEC B
    c.jr_nz(inner);
    c.emit({0x0D}, 0); // DEC C
    c.jr_nz(outer);
    const std::uint64_t inner_loop = 256 * 16 - 4;         // DEC B 4, JR 12 taken, 8 not
    const std::uint64_t outer_round = 8 + inner_loop + 16; // LD B, DEC C, JR taken
    c.add_cycles(100 * outer_round - 4);
}

TEST_F(GbrunTest, CountsCyclesExactlyUpToTheExitRecord) {
    for (int frames_of_delay : {0, 1}) {
        for (int nops : {0, 1, 7}) {
            Cartridge c;
            if (frames_of_delay) delay_frames(c);
            for (int i = 0; i < nops; ++i) c.nop();
            c.exit_with(3);
            Result r = run({"--cycles", save(c)});
            EXPECT_EQ(r.status, 3);
            std::uint64_t frames = c.cycles() < 65720 ? 1 : 2 + (c.cycles() - 65720) / 70224;
            EXPECT_EQ(r.out, "cycles: " + std::to_string(c.cycles()) +
                                 "\nframes: " + std::to_string(frames) + "\n")
                << "delay " << frames_of_delay << ", " << nops << " NOPs";
        }
    }
}

TEST_F(GbrunTest, CountsCyclesByDifferenceAcrossInterrupts) {
    // Waits for four screen interrupts in HALT, then some NOPs: the runs differ by 4 a NOP.
    std::vector<std::uint64_t> counts;
    for (int nops : {0, 1, 2}) {
        Cartridge c;
        c.set(0x0040, 0xD9);                 // RETI
        c.emit({0x3E, 0x01, 0xE0, 0xFF}, 0); // IE = screen interrupt
        c.emit({0xAF, 0xE0, 0x0F, 0xFB}, 0); // IF = 0; EI
        c.emit({0x76, 0x76, 0x76, 0x76}, 0); // HALT four times
        for (int i = 0; i < nops; ++i) c.nop();
        c.exit_with(9);
        Result r = run({"--cycles", save(c)});
        ASSERT_EQ(r.status, 9);
        ASSERT_EQ(r.out.rfind("cycles: ", 0), 0u) << r.out;
        counts.push_back(std::stoull(r.out.substr(8)));
    }
    EXPECT_GT(counts[0], 3 * 70224u);
    EXPECT_EQ(counts[1] - counts[0], 4u);
    EXPECT_EQ(counts[2] - counts[1], 4u);
}

// Waits until a button is down, then until every button is up; ends with the buttons seen as
// bits: A 1, B 2, SELECT 4, START 8, RIGHT 16, LEFT 32, UP 64, DOWN 128.
Cartridge joypad_cartridge() {
    Cartridge c;
    c.emit({0xF3}, 0); // DI
    auto read_pad = [&c]() {
        c.emit({0x3E, 0x20, 0xE0, 0x00, 0xF0, 0x00, 0xF0, 0x00}, 0); // directions
        c.emit({0xE6, 0x0F, 0xCB, 0x37, 0x47}, 0);                   // AND 0F; SWAP A; LD B,A
        c.emit({0x3E, 0x10, 0xE0, 0x00, 0xF0, 0x00, 0xF0, 0x00}, 0); // buttons
        c.emit({0xE6, 0x0F, 0xB0, 0x2F, 0xB7}, 0);                   // AND 0F; OR B; CPL; OR A
    };
    std::uint16_t wait_down = c.here();
    read_pad();
    c.jr_z(wait_down);
    c.emit({0x4F}, 0); // LD C,A
    std::uint16_t wait_up = c.here();
    read_pad();
    c.jr_nz(wait_up);
    // LD A,C; LDH (value),A; XOR A; LDH (value+1),A; LD A,done; LDH (mark),A
    const auto value = static_cast<std::uint8_t>(kit::layout::kExitValue & 0xFF);
    const auto mark = static_cast<std::uint8_t>(kit::layout::kExitMark & 0xFF);
    c.emit({0x79, 0xE0, value, 0xAF, 0xE0, static_cast<std::uint8_t>(value + 1), 0x3E,
            kit::layout::kExitDone, 0xE0, mark},
           0);
    c.loop_forever();
    return c;
}

TEST_F(GbrunTest, PressesButtons) {
    std::string cart = save(joypad_cartridge());
    const std::vector<std::pair<std::string, int>> cases = {
        {"A@2", 1},         {"B@2", 2},
        {"SELECT@2", 4},    {"START@2", 8},
        {"RIGHT@2", 16},    {"LEFT@0", 32},
        {"UP@2:1", 64},     {"DOWN@30:3", 128},
        {"START+B@3", 10},  {"A+B+SELECT+START@5", 15},
        {"RIGHT+UP@5", 80}, {"RIGHT+LEFT+UP+DOWN@5", 240},
    };
    for (const auto& [press, status] : cases) {
        EXPECT_EQ(run({"--frames", "60", "--press", press, cart}).status, status) << press;
    }
    // Presses given separately that overlap in time are seen together.
    EXPECT_EQ(run({"--press", "A@4:6", "--press", "B@4", cart}).status, 3);
    // Held past the last frame: never released, so no exit record.
    EXPECT_EQ(run({"--frames", "40", "--press", "A@2:100", cart}).status, 124);
    // Pressed only after the last frame.
    EXPECT_EQ(run({"--frames", "40", "--press", "A@40", cart}).status, 124);
}

// The screenshot's pixels as 0xRRGGBB, row after row; empty when it is no 160 by 144 PNG.
std::vector<std::uint32_t> read_screenshot(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr) || image.width != 160 ||
        image.height != 144) {
        return {};
    }
    std::vector<std::uint32_t> pixels;
    for (std::size_t i = 0; i + 2 < bytes.size(); i += 3) {
        pixels.push_back(std::uint32_t{bytes[i]} << 16 | std::uint32_t{bytes[i + 1]} << 8 |
                         bytes[i + 2]);
    }
    return pixels;
}

TEST_F(GbrunTest, WritesAScreenshot) {
    std::string cart = save(screen_cartridge());
    std::string shot = path("shot.png");
    Result r = run({"--png", shot, cart});
    EXPECT_EQ(r.status, 42);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(read_screenshot(shot).size(), 160u * 144u);

    r = run({"--png", path("no/such/dir/shot.png"), cart});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("shot.png"), std::string::npos) << r.err;
}

TEST_F(GbrunTest, NeverWritesItsScreenshotOverTheCartridge) {
    std::string cart = save(screen_cartridge());
    const std::string image = slurp(cart);
    fs::create_symlink(cart, path("link.gb"));
    fs::create_hard_link(cart, path("hard.gb"));
    const std::vector<std::pair<std::string, std::string>> cases = {
        {cart, cart},
        {path("./cart.gb"), cart},
        {path("link.gb"), cart},
        {cart, path("link.gb")},
        {path("hard.gb"), cart},
    };
    for (const auto& [png, cartridge] : cases) {
        Result r = run({"--text", "--png", png, cartridge});
        EXPECT_EQ(r.status, 2) << png << " " << cartridge;
        EXPECT_EQ(r.out, "") << png;
        EXPECT_NE(r.err.find("would overwrite the cartridge"), std::string::npos) << r.err;
        EXPECT_EQ(slurp(cart), image) << png;
    }
    EXPECT_TRUE(fs::is_symlink(path("link.gb")));
}

TEST_F(GbrunTest, AReportThatCannotBeWrittenIsAnError) {
    std::string cart = save(screen_cartridge());
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--text", cart},
                                                 {"--dump", "C000:10", cart},
                                                 {"--cycles", cart},
                                                 {"--help"}}) {
        Result r = run(args, "/dev/full");
        EXPECT_EQ(r.status, 2) << args.front();
        EXPECT_NE(r.err.find("No space left on device"), std::string::npos) << r.err;
    }
    EXPECT_EQ(run({cart}, "/dev/full").status, 42); // nothing to write: nothing lost
}

TEST_F(GbrunTest, AScreenshotThatCannotBeWrittenLeavesThePreviousOne) {
    std::string cart = save(screen_cartridge());
    std::ofstream(path("shot.png")) << "an earlier screenshot";
    Result r = run({"--png", path("shot.png"), cart}, {}, "trap '' XFSZ; ulimit -f 0; ");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(slurp(path("shot.png")), "an earlier screenshot");
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(dir_)) files += entry.is_regular_file();
    EXPECT_EQ(files, 4u) << "cart.gb, shot.png, out and err, no temporary";

    r = run({"--png", "/dev/full", cart});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// Turns the screen on over a blank map whose tile is all colour 0, shown white, waits for
// line 72 and there makes colour 0 black, then ends with 5: the frame it ends in is white
// above, black below.
Cartridge half_frame_cartridge() {
    Cartridge c;
    c.clear_screen();
    c.fill(0x8200, 0x00, 16); // the blank's tile
    c.store(0xFF47, 0x00);    // every colour white
    c.store(0xFF40, 0x91);    // screen on
    c.wait_until(0x44, 0xFF, 72);
    c.store(0xFF47, 0x03); // colour 0 black
    c.exit_with(5);
    return c;
}

TEST_F(GbrunTest, ScreenshotIsAWholeFrameAfterTheExitRecord) {
    std::string cart = save(half_frame_cartridge());
    Result plain = run({"--cycles", cart});
    ASSERT_EQ(plain.status, 5);
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{}, std::vector<std::string>{"--cycles"}}) {
        std::vector<std::string> args = options;
        args.insert(args.end(), {"--png", path("shot.png"), cart});
        Result r = run(args);
        EXPECT_EQ(r.status, 5);
        // The count still ends at the exit record.
        EXPECT_EQ(r.out, options.empty() ? "" : plain.out);
        std::vector<std::uint32_t> pixels = read_screenshot(path("shot.png"));
        ASSERT_EQ(pixels.size(), 160u * 144u);
        for (std::size_t row = 0; row < 144; ++row) {
            EXPECT_EQ(pixels.at(row * 160), 0x000000u) << "row " << row;
            EXPECT_EQ(pixels.at(row * 160 + 159), 0x000000u) << "row " << row;
        }
    }
}

// Writes text with the screen off, turns it on and writes the exit record while a line is
// being drawn, when the bus reads video memory as FF.
Cartridge mode_three_cartridge() {
    Cartridge c;
    c.clear_screen();
    const std::string text = "DRAWN";
    for (std::size_t i = 0; i < text.size(); ++i) {
        c.store(static_cast<std::uint16_t>(0x9800 + 32 * 17 + i), text.at(i));
    }
    c.store(0xFE00, 0x5A);       // the sprite table
    c.store(0xFF40, 0x91);       // screen on
    c.wait_until(0x44, 0xFF, 1); // a line into the frame
    c.wait_until(0x41, 0x03, 3); // drawing the line
    c.exit_with(7);
    return c;
}

TEST_F(GbrunTest, ReadsVideoMemoryWhereverTheRunStopped) {
    std::string cart = save(mode_three_cartridge());
    const std::string expected = std::string(17, '\n') + "DRAWN\n" +
                                 "9A1D: 20 20 20 44 52 41 57 4e 20 20 20\n"
                                 "FE00: 5a\n";
    Result timed = run({"--cycles", "--text", "--dump", "9A1D:B", "--dump", "FE00:1", cart});
    EXPECT_EQ(timed.status, 7);
    EXPECT_EQ(timed.out.substr(0, expected.size()), expected);
    EXPECT_EQ(timed.out.find("cycles: ", expected.size()), expected.size()) << timed.out;
    Result untimed = run({"--text", "--dump", "9A1D:B", "--dump", "FE00:1", cart});
    EXPECT_EQ(untimed.status, 7);
    EXPECT_EQ(untimed.out, expected);
}

TEST_F(GbrunTest, RefusesWhatItCannotLoad) {
    std::ofstream(path("empty.gb")).close();
    std::ofstream zeros(path("zeros.gb"), std::ios::binary);
    zeros << std::string(0x8000, '\0');
    zeros.close();
    fs::create_directory(path("dir.gb"));
    for (std::string name : {"missing.gb", "empty.gb", "zeros.gb", "dir.gb"}) {
        Result r = run({"--text", path(name)});
        EXPECT_EQ(r.status, 2) << name;
        EXPECT_EQ(r.out, "") << name;
        EXPECT_NE(r.err.find(name), std::string::npos) << r.err;
    }
}

TEST_F(GbrunTest, RefusesBadArguments) {
    std::string cart = save(screen_cartridge());
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--text"},
        {cart, cart},
        {"--bogus", cart},
        {cart, "--frames"},
        {"--frames", "-1", cart},
        {"--frames", "12x", cart},
        {"--frames", "99999999999", cart},
        {"--dump", "100", cart},
        {"--dump", "100:0", cart},
        {"--dump", "FFFF:2", cart},
        {"--dump", "10000:1", cart},
        {"--dump", "zz:1", cart},
        {"--dump", ":1", cart},
        {"--press", "X@1", cart},
        {"--press", "A", cart},
        {"--press", "A@", cart},
        {"--press", "A@1:", cart},
        {"--press", "A+@1", cart},
        {"--press", "a@1", cart},
        {"--png", "", cart},
        {"--trace", "0", cart},
        {"--trace", "x", cart},
        {"--trace", "1000001", cart},
        {"--trace", "-3", cart},
        {cart, "--trace"},
        {"--dump-at", "1:100", cart},
        {"--dump-at", "x:100:1", cart},
        {"--dump-at", "1:FFFF:2", cart},
        {"--dump-at", "0x10:C000:1", cart},
        {"--dump-at", "C000:1", cart},
        {"--wav", "", cart},
        {cart, "--wav"},
        {"--battery", "", cart},
        {cart, "--battery"},
        {"--vram", "", cart},
        {cart, "--vram"},
        {"--dump", "1st:1", cart},
    };
    for (const auto& args : cases) {
        Result r = run(args);
        std::string shown;
        for (const auto& a : args) shown += a + " ";
        EXPECT_EQ(r.status, 2) << shown;
        EXPECT_EQ(r.out, "") << shown;
        EXPECT_EQ(r.err.rfind("gbrun: ", 0), 0u) << shown << ": " << r.err;
    }
}

// NOPs from 0150, then a jump to itself at 0154: the run stops there.
Cartridge spinning_cartridge() {
    Cartridge c;
    for (int i = 0; i < 4; ++i) c.nop();
    c.emit({0x18, 0xFE}, 0); // JR to itself
    return c;
}

const char* const kSymbols = "; written by hand, as the linker writes them\n"
                             "00:0100 _start\n"
                             "00:0150 _main\n"
                             "00:0153 _update\n"
                             "00:C000 _BSS\n";

TEST_F(GbrunTest, SaysWhereATimedOutRunStopped) {
    std::string cart = save(spinning_cartridge());
    Result r = run({"--frames", "5", cart});
    EXPECT_EQ(r.status, 124);
    EXPECT_EQ(r.err, "gbrun: no exit record: stopped at 00:0154 after 5 frames\n");

    std::ofstream(path("cart.sym")) << kSymbols;
    r = run({"--frames", "1", cart});
    EXPECT_EQ(r.status, 124);
    EXPECT_EQ(r.err, "gbrun: no exit record: stopped at 00:0154 _update+0001 after 1 frame\n");

    // A symbol file that cannot be used is said and passed over.
    std::ofstream(path("cart.sym")) << kSymbols << "00:0200\n";
    r = run({"--frames", "5", cart});
    EXPECT_EQ(r.status, 124);
    EXPECT_EQ(r.err, "gbrun: " + path("cart.sym") +
                         " line 6: expected BB:AAAA NAME; symbols not used\n"
                         "gbrun: no exit record: stopped at 00:0154 after 5 frames\n");
    fs::remove(path("cart.sym"));
    fs::create_directory(path("cart.sym"));
    r = run({"--frames", "5", cart});
    EXPECT_EQ(r.status, 124);
    EXPECT_NE(r.err.find("cart.sym is not a regular file"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("stopped at 00:0154 after"), std::string::npos) << r.err;
}

TEST_F(GbrunTest, TracesTheLastInstructionsUpToTheExitRecord) {
    Cartridge c;
    c.ld_a(1);
    c.nop();
    std::vector<std::uint16_t> stores;
    const std::uint16_t exit_code = c.here();
    c.exit_with(5);
    // exit_with is three LD A,n (2 bytes) and LD (nn),A (3 bytes) pairs.
    for (std::uint16_t at = exit_code; at < exit_code + 15; at += 5) {
        stores.push_back(at);
        stores.push_back(static_cast<std::uint16_t>(at + 2));
    }
    std::string cart = save(c);
    Result r = run({"--trace", "3", "--dump", "C000:1", cart});
    EXPECT_EQ(r.status, 5);
    auto line = [](std::uint16_t at, const std::string& where) {
        std::array<char, 8> hex{};
        std::snprintf(hex.data(), hex.size(), "00:%04X", static_cast<unsigned>(at));
        return std::string(hex.data()) + where + "\n";
    };
    EXPECT_EQ(r.out.substr(r.out.find('\n') + 1),
              line(stores[3], "") + line(stores[4], "") + line(stores[5], ""));

    std::ofstream(path("cart.sym")) << kSymbols;
    r = run({"--trace", "4", cart});
    EXPECT_EQ(r.status, 5);
    auto where = [](std::uint16_t at) {
        std::array<char, 16> text{};
        std::snprintf(text.data(), text.size(), " _update+%04X", static_cast<unsigned>(at - 0x153));
        return std::string(text.data());
    };
    EXPECT_EQ(r.out, line(stores[2], where(stores[2])) + line(stores[3], where(stores[3])) +
                         line(stores[4], where(stores[4])) + line(stores[5], where(stores[5])));

    // From reset: the entry at 0100 first, and a short run gives fewer lines than asked for.
    r = run({"--trace", "1000", cart});
    EXPECT_EQ(r.out.substr(0, 2 * 20), "00:0100 _start+0000\n00:0101 _start+0001\n");
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 2 + 2 + 6);
}

TEST_F(GbrunTest, TracesInterruptHandlersWithoutTheirEntry) {
    Cartridge c;
    c.set(0x0040, 0xD9);                 // RETI
    c.emit({0x3E, 0x01, 0xE0, 0xFF}, 0); // IE = screen interrupt
    c.emit({0xAF, 0xE0, 0x0F, 0xFB}, 0); // IF = 0; EI
    const std::uint16_t halts = c.here();
    c.emit({0x76, 0x76, 0x76}, 0); // HALT three times
    c.exit_with(9);
    std::string cart = save(c);
    Result traced = run({"--cycles", "--trace", "12", cart});
    Result untraced = run({"--cycles", cart});
    EXPECT_EQ(traced.status, 9);
    std::string expected = untraced.out;
    for (std::uint16_t at : {halts, std::uint16_t{0x40}, std::uint16_t(halts + 1),
                             std::uint16_t{0x40}, std::uint16_t(halts + 2), std::uint16_t{0x40}}) {
        std::array<char, 8> hex{};
        std::snprintf(hex.data(), hex.size(), "00:%04X", static_cast<unsigned>(at));
        expected += std::string(hex.data()) + "\n";
    }
    // The run is the same traced or not: the cycle counts agree.
    EXPECT_EQ(traced.out.substr(0, expected.size()), expected);
    EXPECT_EQ(std::count(traced.out.begin(), traced.out.end(), '\n'), 2 + 12);
}

// Sets C000 and C001, then about six frames later C000 again, and ends with 4.
Cartridge changing_cartridge() {
    Cartridge c;
    c.store(0xC000, 0x01);
    c.store(0xC001, 0x07);
    delay_frames(c);
    c.store(0xC000, 0x02);
    c.exit_with(4);
    return c;
}

TEST_F(GbrunTest, DumpsMemoryAtTheFramesAskedForThenAtTheEnd) {
    std::string cart = save(changing_cartridge());
    Result r = run({"--dump", "C000:2", "--dump-at", "2:C000:1", "--dump-at", "1:C001:1",
                    "--dump-at", "3:0xC000:0x2", "--dump-at", "900:C000:1", cart});
    EXPECT_EQ(r.status, 4);
    EXPECT_EQ(r.out, "C001: 07\nC000: 01\nC000: 01 07\nC000: 02 07\n");
    EXPECT_EQ(r.err, "gbrun: no dump at frame 900: the run ended after 6 frames\n");

    // At reset, before the first instruction: the entry's NOP and JP.
    r = run({"--dump-at", "0:100:4", cart});
    EXPECT_EQ(r.out, "0100: 00 c3 50 01\n");

    // At the frame the run ends in, as at the end.
    r = run({"--dump-at", "6:C000:1", "--dump", "C000:1", cart});
    EXPECT_EQ(r.out, "C000: 02\nC000: 02\n");
    EXPECT_EQ(r.err, "");
}

struct Wav {
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bits = 0;
    std::vector<std::int16_t> samples;
};

// The WAV file as gbrun writes it: the 44-byte header, then the samples; nothing when the
// file is not that.
std::optional<Wav> read_wav(const std::string& path) {
    const std::string bytes = slurp(path);
    auto u16 = [&](std::size_t at) {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes.at(at)) |
                                          static_cast<unsigned char>(bytes.at(at + 1)) << 8);
    };
    auto u32 = [&](std::size_t at) { return u16(at) | std::uint32_t{u16(at + 2)} << 16; };
    if (bytes.size() < 44 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 8) != "WAVEfmt " ||
        bytes.substr(36, 4) != "data" || u32(4) != bytes.size() - 8 || u32(16) != 16 ||
        u32(40) != bytes.size() - 44) {
        return std::nullopt;
    }
    Wav wav;
    wav.format = u16(20);
    wav.channels = u16(22);
    wav.rate = u32(24);
    wav.bits = u16(34);
    if (u32(28) != wav.rate * wav.channels * 2 || u16(32) != wav.channels * 2) return std::nullopt;
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
        wav.samples.push_back(static_cast<std::int16_t>(u16(at)));
    }
    return wav;
}

// Plays a square wave on channel 2 at full volume on both sides, or nothing, for six frames.
Cartridge sound_cartridge(bool tone) {
    Cartridge c;
    if (tone) {
        c.store(0xFF26, 0x80); // sound on
        c.store(0xFF24, 0x77); // both sides at full volume
        c.store(0xFF25, 0xFF); // every channel on both sides
        c.store(0xFF16, 0x80); // half duty
        c.store(0xFF17, 0xF0); // volume 15, no envelope
        c.store(0xFF18, 0x00);
        c.store(0xFF19, 0x87); // start, about 1 kHz
    }
    delay_frames(c);
    c.exit_with(1);
    return c;
}

TEST_F(GbrunTest, RecordsTheSoundPlayed) {
    for (bool tone : {true, false}) {
        std::string cart = save(sound_cartridge(tone));
        std::string wav_path = path(tone ? "tone.wav" : "silence.wav");
        Result r = run({"--wav", wav_path, cart});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "");
        std::optional<Wav> wav = read_wav(wav_path);
        ASSERT_TRUE(wav.has_value()) << wav_path;
        EXPECT_EQ(wav->format, 1);
        EXPECT_EQ(wav->channels, 2);
        EXPECT_EQ(wav->rate, 44100u);
        EXPECT_EQ(wav->bits, 16);
        // Six frames of 1/59.73 s.
        EXPECT_GT(wav->samples.size(), 2u * 6 * 700) << wav_path;
        EXPECT_LT(wav->samples.size(), 2u * 6 * 780) << wav_path;
        int loudest = 0;
        std::size_t changes = 0;
        for (std::size_t i = 0; i < wav->samples.size(); ++i) {
            loudest = std::max(loudest, std::abs(int{wav->samples[i]}));
            if (i >= 2 && (wav->samples[i] > 0) != (wav->samples[i - 2] > 0)) ++changes;
        }
        // Recording changes nothing in the run.
        EXPECT_EQ(run({"--cycles", "--wav", path("again.wav"), cart}).out,
                  run({"--cycles", cart}).out);
        if (tone) {
            EXPECT_GT(loudest, 4000);
            EXPECT_GT(changes, 100u) << "a tone goes up and down";
        } else {
            EXPECT_EQ(loudest, 0) << "silence from the first sample on";
        }
    }
}

TEST_F(GbrunTest, ARecordingReplacesItsFileOnlyWhenComplete) {
    std::string cart = save(sound_cartridge(true));
    const std::string image = slurp(cart);
    Result r = run({"--wav", path("./cart.gb"), cart});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("would overwrite the cartridge"), std::string::npos) << r.err;
    EXPECT_EQ(slurp(cart), image);

    r = run({"--png", path("both"), "--wav", path("./both"), cart});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("would both be"), std::string::npos) << r.err;

    r = run({"--wav", path("no/such/dir/x.wav"), cart});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("x.wav"), std::string::npos) << r.err;

    std::ofstream(path("old.wav")) << "an earlier recording";
    r = run({"--wav", path("old.wav"), cart}, {}, "trap '' XFSZ; ulimit -f 0; ");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(slurp(path("old.wav")), "an earlier recording");
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(dir_)) files += entry.is_regular_file();
    EXPECT_EQ(files, 4u) << "cart.gb, old.wav, out and err, no temporary";
}

} // namespace
