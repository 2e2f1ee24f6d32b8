// Cartridges beyond 32 KB: the memory bank numbers, the controllers the kit supports, and the
// area names that say where a module's bytes go. The compiler and assembler write these names,
// the linker places by them, the driver reads them to choose the cartridge, and the image
// maker and gbrun use the controllers' facts.
//
// ROM bank 0 lies at 0000-3FFF and is always mapped; bank n (1..511) appears in the window
// 4000-7FFF and lies at n * 0x4000 in the image. Cartridge RAM bank n (0..15) appears at
// A000-BFFF.
//
// Area names (exactly as written, letter case counts):
//   "_HOME"               a module that declares it is a home module: its "_CODE" and "_DATA"
//                         stay in bank 0. Every other module is placeable: in a banked link
//                         its "_CODE" and "_DATA" move together into one switchable bank.
//   "_CODE_3", "_DATA_3"  code and constant data of ROM bank 3 (1..511, decimal, no leading
//                         zero: "_CODE_03", "_CODE_0" and "_CODE_512" are ordinary names).
//   "_SRAM", "_SRAM_2"    storage in cartridge RAM bank 0 and bank 2 (1..15 after the '_').
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kit::banks {

// The switchable ROM window and the size of every ROM bank.
inline constexpr std::uint16_t kWindowStart = 0x4000;
inline constexpr std::uint32_t kWindowEnd = 0x8000; // one past the window's last byte
inline constexpr std::uint32_t kRomBankSize = 0x4000;

// ROM banks are numbered 0..kRomBanks-1; bank 0 is the fixed one.
inline constexpr unsigned kRomBanks = 512;
inline constexpr unsigned kLastRomBank = kRomBanks - 1;

// Cartridge RAM: its window and its banks of 8 KB.
inline constexpr std::uint16_t kRamStart = 0xA000;
inline constexpr std::uint32_t kRamBankSize = 0x2000;
inline constexpr unsigned kRamBanks = 16;
inline constexpr unsigned kLastRamBank = kRamBanks - 1;

// The physical image offset of a logical address in ROM bank `bank`: bank 0 as it stands,
// bank n's 4000-7FFF at n * 0x4000 (bank 2's 4123 is 0x8123).
inline std::uint32_t rom_offset(unsigned bank, std::uint16_t address) {
    return bank == 0 ? address : bank * kRomBankSize + (address - kWindowStart);
}

// --- Controllers.
enum class Controller { none, mbc3, mbc5 };

struct ControllerFacts {
    Controller kind;
    std::string_view name; // as the options take it: "none", "mbc3", "mbc5"
    unsigned rom_banks;    // the most ROM banks it addresses, bank 0 included
    unsigned ram_banks;    // the most 8 KB RAM banks; 0 when it has no RAM
    std::uint8_t type;     // header byte 0147 without RAM
    std::uint8_t type_ram; // with RAM (0 when it has none)
    std::uint8_t type_ram_battery;
};

// none: the 32 KB cartridge of two fixed banks and no RAM. mbc3: 2 MB of ROM and 32 KB of RAM
// (its clock is not used). mbc5: 8 MB of ROM and 128 KB of RAM.
inline constexpr ControllerFacts kControllers[] = {
    {Controller::none, "none", 2, 0, 0x00, 0x00, 0x00},
    {Controller::mbc3, "mbc3", 128, 4, 0x11, 0x12, 0x13},
    {Controller::mbc5, "mbc5", 512, 16, 0x19, 0x1A, 0x1B},
};

// The controller chosen when the program needs banks or cartridge RAM and the user named none.
inline constexpr Controller kDefaultController = Controller::mbc5;

const ControllerFacts& facts(Controller controller);

// The controller of that name ("mbc5"), or none when no controller has it.
const ControllerFacts* controller_named(std::string_view name);

// Header byte 0147 for the controller with or without RAM and a battery; nothing when the
// combination does not exist (RAM on "none", a battery without RAM).
std::optional<std::uint8_t> header_type(Controller controller, bool ram, bool battery);

// Header byte 0148 for a ROM of `kilobytes` (32 -> 0, 64 -> 1, ... 8192 -> 8); nothing when
// the size is not a power of two from 32 KB to 8 MB.
std::optional<std::uint8_t> rom_size_code(unsigned kilobytes);

// Header byte 0149 for a cartridge RAM of `kilobytes` (0 -> 0, 8 -> 2, 32 -> 3, 128 -> 4,
// 64 -> 5); nothing for any other size.
std::optional<std::uint8_t> ram_size_code(unsigned kilobytes);

// --- The header's text fields.
// The title holds 15 characters (0134-0142; 0143 is the colour flag); the new licensee code
// two (0144-0145).
inline constexpr std::size_t kTitleLength = 15;
inline constexpr std::size_t kLicenseeLength = 2;

// Whether every character of a header text is printable ASCII (space to '~').
bool printable_header_text(std::string_view text);

// --- Area names.
inline constexpr std::string_view kCodeArea = "_CODE";
inline constexpr std::string_view kDataArea = "_DATA";
inline constexpr std::string_view kHomeArea = "_HOME";
inline constexpr std::string_view kSramArea = "_SRAM";
// The ROM areas a banked link lays in bank 0, in this order from the _CODE base (the home
// modules' _CODE and _DATA, everyone's initial values and _HOME), then the trampolines.
inline constexpr std::string_view kBankZeroAreas[] = {"_CODE", "_DATA", "_INITIALIZER", "_INITEND",
                                                      "_HOME"};
// The area the linker makes for the trampolines of calls into switchable banks (bank 0).
inline constexpr std::string_view kTrampolineArea = "_BANKCALLS";
// The run-time's routine every trampoline jumps to, with DE = bank, HL = target.
inline constexpr std::string_view kBankCallRoutine = ".bank_call";
// A trampoline's symbol is its target's name and this ("_f" -> "_f.far").
inline constexpr std::string_view kTrampolineSuffix = ".far";
// Bytes of one trampoline: LD DE,#bank; LD HL,#target; JP .bank_call.
inline constexpr unsigned kTrampolineSize = 9;
// A CALL from code of one switchable bank into a function of another gets a stub of its own
// in _BANKCALLS (the caller's bank and the return are known at link time), named after the
// trampoline and its number among the function's call sites: "_f" -> "_f.far.0003".
std::string site_stub_suffix(unsigned number);
// The run-time's variable of the mapped ROM bank (2 bytes, low first) that every switch
// writes before the controller.
inline constexpr std::string_view kRomBankVariable = ".rom_bank";
// The controller's registers that select the ROM bank: the high bit (bank >> 8) first, then
// the low byte.
inline constexpr std::uint16_t kRomBankHighRegister = 0x3000;
inline constexpr std::uint16_t kRomBankLowRegister = 0x2000;

// Whether the area marks its module as a home module: "_HOME".
bool is_home_marker(std::string_view area);

// Code or constant data: the two kinds of ROM content a bank holds.
enum class Content { code, data };

// A module's placeable area: "_CODE" is code, "_DATA" is data, any other name is not
// placeable ("_INITIALIZER", "_CODE_3" and "_HOME" are not).
std::optional<Content> placeable_content(std::string_view area);

struct RomBankArea {
    unsigned bank; // 1..511
    Content content;
};

// The ROM bank an area name places its content in: "_CODE_3" -> bank 3 code, "_DATA_12" ->
// bank 12 data; nothing for "_CODE", "_CODE_0", "_CODE_03", "_CODE_512", "_CODE_x".
std::optional<RomBankArea> rom_bank_of_area(std::string_view area);

// The cartridge RAM bank of an area name: "_SRAM" -> 0, "_SRAM_2" -> 2; nothing for
// "_SRAM_0", "_SRAM_02", "_SRAM_16" or any other name.
std::optional<unsigned> ram_bank_of_area(std::string_view area);

// The names of bank n's areas: code_area(3) is "_CODE_3", data_area(3) "_DATA_3";
// sram_area(0) is "_SRAM", sram_area(2) "_SRAM_2".
std::string code_area(unsigned bank);
std::string data_area(unsigned bank);
std::string sram_area(unsigned bank);

// A banked address as the map and the symbol file write it: the bank in hex, two digits or
// three past FF, a colon and the logical address: "03:4000", "1FF:7FFF".
std::string bank_address(unsigned bank, std::uint16_t address);

struct BankAddress {
    unsigned bank;
    std::uint16_t address;
};

// The reverse of bank_address, for readers of those files: "03:4000" -> bank 3, 0x4000;
// nothing when the text is not two or three hex digits, ':', four hex digits.
std::optional<BankAddress> parse_bank_address(std::string_view text);

} // namespace kit::banks
