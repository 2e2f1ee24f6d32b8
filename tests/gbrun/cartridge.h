// Hand-made test cartridges: a valid header and a few hand-encoded instructions from 0150.
// The cartridge is 32 KB without a memory bank controller unless the header is given.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// Header bytes 0147 (the cartridge's type), 0149 (its RAM size) and the size of the image, a
// power of two from 32 KB (0148 follows from it).
struct Header {
    std::uint32_t rom_size = 0x8000;
    std::uint8_t type = 0x00;
    std::uint8_t ram_size = 0x00;
};

class Cartridge {
public:
    explicit Cartridge(Header header = {});

    // Cycles taken from reset up to the end of what was emitted, for straight-line code; loops
    // add theirs with add_cycles.
    std::uint64_t cycles() const { return cycles_; }
    void add_cycles(std::uint64_t n) { cycles_ += n; }
    std::uint16_t here() const { return pc_; }

    void emit(std::initializer_list<std::uint8_t> bytes, std::uint64_t cycles);
    // A byte of the image, by its offset (bank n's 4000 lies at n * 0x4000).
    void set(std::uint32_t offset, std::uint8_t byte) { rom_.at(offset) = byte; }
    void set(std::uint32_t offset, std::initializer_list<std::uint8_t> bytes);
    void nop() { emit({0x00}, 4); }
    void ld_a(std::uint8_t n) { emit({0x3E, n}, 8); }
    void store_a(std::uint16_t address); // LD (nn),A
    void load_a(std::uint16_t address);  // LD A,(nn)
    void store(std::uint16_t address, std::uint8_t byte) {
        ld_a(byte);
        store_a(address);
    }
    void jr_nz(std::uint16_t target); // cycles not counted: depend on the loop
    void jr_z(std::uint16_t target);

    // Switches ROM bank n in at 4000 as the kit does: n >> 8 to 3000 first, then n & FF to
    // 2000 (on MBC3 the second write wins).
    void select_rom_bank(std::uint16_t bank);
    // Cartridge RAM: enabled by 0A at 0000, disabled by 00, bank n by n at 4000.
    void enable_ram() { store(0x0000, 0x0A); }
    void disable_ram() { store(0x0000, 0x00); }
    void select_ram_bank(std::uint8_t bank) { store(0x4000, bank); }

    // count bytes from address (count at least 1).
    void fill(std::uint16_t address, std::uint8_t byte, std::uint16_t count);
    // Turns the screen off, so video memory can be written at any time, and fills the map with
    // blanks.
    void clear_screen();
    // Loops until the register FF00 + io, masked, equals value; cycles not counted.
    void wait_until(std::uint8_t io, std::uint8_t mask, std::uint8_t value);
    // Writes the exit record, value high byte first, mark last, then halts for good.
    void exit_with(std::uint16_t value);
    // The same with the value in A.
    void exit_with_a();
    // Compares A with value and ends with exit_value unless they are equal (cycles counted for
    // the way on).
    void exit_unless_a_is(std::uint8_t value, std::uint16_t exit_value);
    void loop_forever();

    void write(const std::string& path) const;

private:
    std::vector<std::uint8_t> rom_;
    std::uint16_t pc_ = 0x0150;
    std::uint64_t cycles_ = 0;
};
