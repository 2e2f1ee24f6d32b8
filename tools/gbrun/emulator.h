// A GameBoy cartridge running in the emulator library, without a window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct mCore;

namespace gbrun {

inline constexpr unsigned kScreenWidth = 160;
inline constexpr unsigned kScreenHeight = 144;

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
    void step_instruction();
    void set_buttons(std::uint8_t buttons);
    // What the memory at address holds, whatever the video mode; registers as the CPU reads
    // them.
    std::uint8_t read(std::uint16_t address);

    // CPU clock cycles (4.194304 MHz) since reset.
    std::uint64_t cycles() const;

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
