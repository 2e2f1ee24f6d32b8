// Hand-made test cartridges: a valid header and a few hand-encoded instructions from 0150.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class Cartridge {
public:
    Cartridge();

    // Cycles taken from reset up to the end of what was emitted, for straight-line code; loops
    // add theirs with add_cycles.
    std::uint64_t cycles() const { return cycles_; }
    void add_cycles(std::uint64_t n) { cycles_ += n; }
    std::uint16_t here() const { return pc_; }

    void emit(std::initializer_list<std::uint8_t> bytes, std::uint64_t cycles);
    void set(std::uint16_t address, std::uint8_t byte) { rom_.at(address) = byte; }
    void nop() { emit({0x00}, 4); }
    void ld_a(std::uint8_t n) { emit({0x3E, n}, 8); }
    void store_a(std::uint16_t address); // LD (nn),A
    void store(std::uint16_t address, std::uint8_t byte) {
        ld_a(byte);
        store_a(address);
    }
    void jr_nz(std::uint16_t target); // cycles not counted: depend on the loop
    void jr_z(std::uint16_t target);

    // count bytes from address (count at least 1).
    void fill(std::uint16_t address, std::uint8_t byte, std::uint16_t count);
    // Turns the screen off, so video memory can be written at any time, and fills the map with
    // blanks.
    void clear_screen();
    // Loops until the register FF00 + io, masked, equals value; cycles not counted.
    void wait_until(std::uint8_t io, std::uint8_t mask, std::uint8_t value);
    // Writes the exit record, value high byte first, mark last, then halts for good.
    void exit_with(std::uint16_t value);
    void loop_forever();

    void write(const std::string& path) const;

private:
    std::vector<std::uint8_t> rom_;
    std::uint16_t pc_ = 0x0150;
    std::uint64_t cycles_ = 0;
};
