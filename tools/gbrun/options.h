// The command line of gbrun.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gbrun {

inline constexpr std::uint32_t kDefaultFrames = 3000;
inline constexpr std::uint32_t kDefaultHold = 10;

struct Dump {
    std::uint16_t address = 0;
    std::uint32_t length = 0; // address + length never passes 0x10000
    // A dump of a symbol of the cartridge's .sym file: the name as given, and once the symbols
    // are read, its address and its bank (read there whatever bank is switched in).
    std::string symbol;
    std::uint16_t bank = 0;
};

// A dump taken once frame frames have run.
struct TimedDump {
    std::uint32_t frame = 0;
    Dump dump;
};

// The longest --trace: four bytes a program counter and its bank.
inline constexpr std::uint32_t kMaxTrace = 1000000;

struct Press {
    std::uint8_t buttons = 0; // bit n: the button of ButtonBit n
    std::uint32_t frame = 0;  // first frame (counted from 0 at reset) the buttons are held in
    std::uint32_t hold = kDefaultHold;
};

struct Options {
    std::string cartridge;
    std::uint32_t frames = kDefaultFrames;
    bool text = false;
    bool cycles = false;
    std::string png_path;
    std::string wav_path;
    std::string battery_path;        // the cartridge's RAM kept here between runs; empty for none
    std::string vram_path;           // the picture of video memory at the end; empty for none
    bool registers = false;          // --regs
    std::uint32_t trace = 0;         // program counters to print at the end; 0 for none
    std::vector<std::string> breaks; // --break FILE:LINE, as the line table names them
    std::vector<Dump> dumps;
    std::vector<TimedDump> timed_dumps; // in the order given
    std::vector<Press> presses;
};

struct ParseResult {
    bool ok = false;
    bool help = false;
    std::string error; // when not ok
};

ParseResult parse_options(const std::vector<std::string_view>& args, Options& options);

// The joypad buttons down in the given frame.
std::uint8_t buttons_in_frame(const std::vector<Press>& presses, std::uint32_t frame);

} // namespace gbrun
