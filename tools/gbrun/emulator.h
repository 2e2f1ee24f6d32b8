// A GameBoy cartridge running in the emulator library, without a window.
#pragma once

#include "place.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct mCore;

namespace gbrun {

inline constexpr unsigned kScreenWidth = 160;
inline constexpr unsigned kScreenHeight = 144;

// The processor's registers, and whether interrupts are enabled and the processor halted.
struct Registers {
    std::uint16_t af = 0, bc = 0, de = 0, hl = 0, sp = 0, pc = 0;
    bool interrupts_enabled = false;
    bool halted = false;
};

class Emulator {
public:
    Emulator() = default;
    ~Emulator();
    Emulator(const Emulator&) = delete;
    Emulator& operator=(const Emulator&) = delete;

    // Loads the cartridge and resets the machine; false (and a message in error) when the file
    // cannot be read or is no GameBoy cartridge.
    bool load(const std::string& path, std::string& error);

    void run_frame();
    // Runs one frame an instruction at a time, calling after_each with the place of each
    // instruction (its bank as it was fetched) once it has run (not for the entry into an
    // interrupt, nor while halted); the frame stops early when after_each gives false.
    void run_frame_by_instruction(const std::function<bool(Place)>& after_each);
    void step_instruction();
    // The address of the next instruction.
    std::uint16_t pc() const;
    // The address with the bank mapped there now.
    Place place_of(std::uint16_t address) const;
    void set_buttons(std::uint8_t buttons);
    // What the memory at address holds, whatever the video mode and whether cartridge RAM is
    // enabled (4000-7FFF and A000-BFFF in the banks switched in); registers as the CPU reads
    // them.
    std::uint8_t read(std::uint16_t address);
    // The same, but 4000-7FFF from ROM bank place.bank and A000-BFFF from cartridge RAM bank
    // place.bank whichever is switched in (FF past the cartridge's ROM or RAM).
    std::uint8_t read_in_bank(Place place);
    Registers registers() const;

    // CPU clock cycles (4.194304 MHz) since reset.
    std::uint64_t cycles() const;

    // From now on keeps the sound played, at rate samples a second, for take_sound. The output
    // starts settled, as after the boot ROM on the hardware, rather than with the click of a
    // machine switched on at that moment.
    void start_sound(unsigned rate);
    // Appends the sound played since the last call, left and right samples in turn.
    void take_sound(std::vector<std::int16_t>& stereo);

    // The cartridge's RAM, all its banks (none for a cartridge without RAM); set_cartridge_ram
    // takes exactly as many bytes.
    std::size_t cartridge_ram_size() const;
    std::vector<std::uint8_t> cartridge_ram() const;
    void set_cartridge_ram(const std::vector<std::uint8_t>& bytes);

    // The machine and the cartridge's RAM.
    std::vector<std::uint8_t> save_state();
    bool restore_state(const std::vector<std::uint8_t>& state);

    // The last picture, as 0xRRGGBB values row after row.
    std::vector<std::uint32_t> picture() const;

private:
    mCore* core_ = nullptr;
    bool config_ready_ = false;
    std::vector<std::uint32_t> video_;
    std::size_t stride_ = 0;
    std::uint64_t reset_time_ = 0;
    std::uint64_t time_scale_ = 1;
};

} // namespace gbrun
