/*
 * Builds a cartridge image in memory, one hand-encoded instruction at a time, and writes it out as
 * a file. The constructor lays down the entry jump and header; after that the emitting methods
 * append at pc_ and add their cost to cycles_, while set() pokes bytes anywhere without moving
 * either. Higher-level steps are composed of these, and most of them overwrite A. Offsets are
 * checked by at(), so running past the image throws. The header checksum is left to write().
 */
#include "cartridge.h"

#include "layout.h"

#include <array>
#include <fstream>
#include <stdexcept>

namespace {

constexpr std::array<std::uint8_t, 48> kLogo = {
    0xCE, 0xED, 0x66, 0x66, 0xCC, 0x0D, 0x00, 0x0B, 0x03, 0x73, 0x00, 0x83, 0x00, 0x0C, 0x00, 0x0D,
    0x00, 0x08, 0x11, 0x1F, 0x88, 0x89, 0x00, 0x0E, 0xDC, 0xCC, 0x6E, 0xE6, 0xDD, 0xDD, 0xD9, 0x99,
    0xBB, 0xBB, 0x67, 0x63, 0x6E, 0x0E, 0xEC, 0xCC, 0xDD, 0xDC, 0x99, 0x9F, 0xBB, 0xB9, 0x33, 0x3E};

std::uint8_t low(std::uint16_t v) {
    return static_cast<std::uint8_t>(v & 0xFF);
}
std::uint8_t high(std::uint16_t v) {
    return static_cast<std::uint8_t>(v >> 8);
}

} // namespace

Cartridge::Cartridge(Header header) : rom_(header.rom_size, 0x00) {
    // 0100: NOP; JP 0150 (4 + 16 cycles from reset)
    const std::array<std::uint8_t, 4> entry = {0x00, 0xC3, 0x50, 0x01};
    for (std::size_t i = 0; i < entry.size(); ++i) rom_.at(0x100 + i) = entry.at(i);
    for (std::size_t i = 0; i < kLogo.size(); ++i) rom_.at(0x104 + i) = kLogo.at(i);
    const std::string title = "GBRUNTEST";
    for (std::size_t i = 0; i < title.size(); ++i) rom_.at(0x134 + i) = title.at(i);
    rom_.at(0x147) = header.type;
    // Header byte 0148 counts doublings of 32 KB: 0x8000 gives 0, 0x10000 gives 1, 0x800000 gives
    // 8.
    std::uint8_t size_code = 0;
    while ((0x8000u << size_code) < header.rom_size) ++size_code;
    rom_.at(0x148) = size_code;
    rom_.at(0x149) = header.ram_size;
    rom_.at(0x14A) = 0x01;
    cycles_ = 20;
}

void Cartridge::set(std::uint32_t offset, std::initializer_list<std::uint8_t> bytes) {
    for (std::uint8_t b : bytes) rom_.at(offset++) = b;
}

void Cartridge::emit(std::initializer_list<std::uint8_t> bytes, std::uint64_t cycles) {
    for (std::uint8_t b : bytes) rom_.at(pc_++) = b;
    cycles_ += cycles;
}

void Cartridge::store_a(std::uint16_t address) {
    emit({0xEA, low(address), high(address)}, 16);
}

void Cartridge::load_a(std::uint16_t address) {
    emit({0xFA, low(address), high(address)}, 16);
}

void Cartridge::select_rom_bank(std::uint16_t bank) {
    store(0x3000, high(bank));
    store(0x2000, low(bank));
}

void Cartridge::jr_nz(std::uint16_t target) {
    // The processor adds the offset to the address after the two-byte jump, hence the + 2.
    int offset = target - (pc_ + 2);
    if (offset < -128 || offset > 127) throw std::logic_error("jump too far");
    emit({0x20, static_cast<std::uint8_t>(offset)}, 0);
}

void Cartridge::jr_z(std::uint16_t target) {
    int offset = target - (pc_ + 2);
    if (offset < -128 || offset > 127) throw std::logic_error("jump too far");
    emit({0x28, static_cast<std::uint8_t>(offset)}, 0);
}

void Cartridge::fill(std::uint16_t address, std::uint8_t byte, std::uint16_t count) {
    emit({0x21, low(address), high(address)}, 12); // LD HL,address
    emit({0x01, low(count), high(count)}, 12);     // LD BC,count
    std::uint16_t loop = here();
    emit({0x3E, byte, 0x22, 0x0B}, 0); // LD A,byte; LD (HL+),A; DEC BC: 8 + 8 + 8
    emit({0x78, 0xB1}, 0);             // LD A,B; OR C: 4 + 4
    jr_nz(loop);                       // 12 taken, 8 not
    // Each pass costs 24 + 8 + 12 = 44 cycles, and the last is 4 shorter because its jump is not
    // taken. The OR is needed because DEC BC sets no flags.
    add_cycles(std::uint64_t{count} * 44 - 4);
}

void Cartridge::clear_screen() {
    emit({0xF3}, 4);        // DI
    emit({0xAF}, 4);        // XOR A
    emit({0xE0, 0x40}, 12); // LDH (40),A: screen off
    fill(0x9800, 0x20, 0x400);
}

void Cartridge::wait_until(std::uint8_t io, std::uint8_t mask, std::uint8_t value) {
    std::uint16_t loop = here();
    emit({0xF0, io, 0xE6, mask, 0xFE, value}, 0); // LDH A,(io); AND mask; CP value
    jr_nz(loop);
}

void Cartridge::exit_with(std::uint16_t value) {
    store(kit::layout::kExitValue + 1, high(value));
    store(kit::layout::kExitValue, low(value));
    store(kit::layout::kExitMark, kit::layout::kExitDone);
    loop_forever();
}

void Cartridge::exit_with_a() {
    // A must be saved first, since each store() below loads A with its own byte.
    store_a(kit::layout::kExitValue);
    store(kit::layout::kExitValue + 1, 0);
    store(kit::layout::kExitMark, kit::layout::kExitDone);
    loop_forever();
}

void Cartridge::exit_unless_a_is(std::uint8_t value, std::uint16_t exit_value) {
    emit({0xFE, value}, 8); // CP value
    const std::uint16_t jump = here();
    emit({0x28, 0x00}, 12); // JR Z over the exit, patched below
    // The exit code is emitted inline but skipped when A matches, so its cycles are taken back out
    // afterwards.
    const std::uint64_t on_the_way_on = cycles_;
    exit_with(exit_value);
    cycles_ = on_the_way_on;
    // The distance is known only now: three stores of 5 bytes, HALT and a 2-byte JR make 18, so
    // the jump's operand becomes 0x12.
    rom_.at(jump + 1) = static_cast<std::uint8_t>(here() - (jump + 2));
}

void Cartridge::loop_forever() {
    std::uint16_t halt = here();
    emit({0x76}, 0); // HALT
    // An interrupt can end HALT, so the jump returns to it: the offset is -3, or 0xFD.
    emit({0x18, static_cast<std::uint8_t>(halt - (here() + 2))}, 0);
}

void Cartridge::write(const std::string& path) const {
    std::vector<std::uint8_t> image = rom_;
    std::uint8_t x = 0;
    // The checksum covers 0134 to 014C and is worked out on a copy at writing time, so header
    // bytes changed through set() are included.
    for (std::size_t a = 0x134; a <= 0x14C; ++a) x = static_cast<std::uint8_t>(x - image.at(a) - 1);
    image.at(0x14D) = x;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(image.data()),
              static_cast<std::streamsize>(image.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}
