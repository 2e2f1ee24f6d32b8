/*
 * Pins down, with literal values, how banked cartridge memory is described: area names, bank and
 * address text, offsets into the ROM, controller limits, header codes and relocation bits. Area
 * names and bank addresses are also written by one function and read back by its counterpart, so
 * the two cannot drift apart unnoticed. Refused input shows as an empty optional, a null pointer
 * or false. The tests share no state, so their order does not matter.
 */
#include "banks.h"
#include "object_format.h"

#include <gtest/gtest.h>

namespace {

using namespace kit::banks;

// The compiler writes these names, the linker places by them and the driver reads them: one
// table for all three.
TEST(Banks, RomBankAreaNames) {
    struct Case {
        const char* area;
        // Empty when the name must be refused; the content beside it is then a filler that is not
        // compared.
        std::optional<unsigned> bank;
        Content content;
    };
    // 511 is the last bank and 512 is refused. A leading zero, as in _CODE_03, is refused too, so
    // a bank has one spelling.
    const Case cases[] = {
        {"_CODE_1", 1, Content::code},     {"_DATA_1", 1, Content::data},
        {"_CODE_3", 3, Content::code},     {"_DATA_12", 12, Content::data},
        {"_CODE_511", 511, Content::code}, {"_CODE_512", {}, Content::code},
        {"_CODE_0", {}, Content::code},    {"_CODE_03", {}, Content::code},
        {"_CODE_", {}, Content::code},     {"_CODE", {}, Content::code},
        {"_CODE_1x", {}, Content::code},   {"_CODE_1000", {}, Content::code},
        {"_code_3", {}, Content::code},    {"_CODEX_3", {}, Content::code},
        {"_SRAM_1", {}, Content::code},    {"_INITIALIZER", {}, Content::code},
    };
    for (const Case& c : cases) {
        const auto found = rom_bank_of_area(c.area);
        ASSERT_EQ(found.has_value(), c.bank.has_value()) << c.area;
        if (!found) continue;
        EXPECT_EQ(found->bank, *c.bank) << c.area;
        EXPECT_EQ(found->content, c.content) << c.area;
    }
}

TEST(Banks, RamBankAreaNames) {
    // Bank 0 is the bare _SRAM, and _SRAM_0 is refused rather than taken as a second name for it.
    const std::pair<const char*, std::optional<unsigned>> cases[] = {
        {"_SRAM", 0},     {"_SRAM_1", 1}, {"_SRAM_15", 15}, {"_SRAM_16", {}}, {"_SRAM_0", {}},
        {"_SRAM_02", {}}, {"_SRAM_", {}}, {"_SRAMX", {}},   {"_CODE_2", {}},  {"_BSS", {}},
    };
    for (auto [area, bank] : cases) EXPECT_EQ(ram_bank_of_area(area), bank) << area;
}

TEST(Banks, HomeAndPlaceableAreas) {
    EXPECT_TRUE(is_home_marker("_HOME"));
    for (const char* other : {"_HOME_1", "_home", "_CODE", ""}) EXPECT_FALSE(is_home_marker(other));
    // Only the bare names are placeable; one that already carries a bank number, such as _CODE_3,
    // gives an empty result.
    EXPECT_EQ(placeable_content("_CODE"), Content::code);
    EXPECT_EQ(placeable_content("_DATA"), Content::data);
    for (const char* other : {"_CODE_3", "_DATA_3", "_HOME", "_INITIALIZER", "_BSS", "_code"})
        EXPECT_FALSE(placeable_content(other)) << other;
}

TEST(Banks, NamesOfABanksAreasReadBack) {
    for (unsigned bank : {1u, 9u, 10u, 255u, 511u}) {
        EXPECT_EQ(rom_bank_of_area(code_area(bank))->bank, bank);
        EXPECT_EQ(rom_bank_of_area(code_area(bank))->content, Content::code);
        EXPECT_EQ(rom_bank_of_area(data_area(bank))->content, Content::data);
    }
    EXPECT_EQ(code_area(3), "_CODE_3");
    EXPECT_EQ(data_area(42), "_DATA_42");
    EXPECT_EQ(sram_area(0), "_SRAM");
    EXPECT_EQ(sram_area(2), "_SRAM_2");
    for (unsigned bank = 0; bank < kRamBanks; ++bank)
        EXPECT_EQ(ram_bank_of_area(sram_area(bank)), bank);
}

TEST(Banks, PhysicalOffsets) {
    EXPECT_EQ(rom_offset(0, 0x0150), 0x0150u);
    EXPECT_EQ(rom_offset(1, 0x4000), 0x4000u);
    // Switched banks are seen from 0x4000 up, so that base comes off first: 2 * 0x4000 + (0x4123 -
    // 0x4000) = 0x8123.
    EXPECT_EQ(rom_offset(2, 0x4123), 0x8123u);
    EXPECT_EQ(rom_offset(kLastRomBank, 0x7FFF), 0x7FFFFFu); // the last byte of 8 MB
}

TEST(Banks, BankAddressesBothWays) {
    EXPECT_EQ(bank_address(0, 0x0150), "00:0150");
    EXPECT_EQ(bank_address(3, 0x4000), "03:4000");
    EXPECT_EQ(bank_address(0x1FF, 0x7FFF), "1FF:7FFF");
    // 0xFF and 0x100 lie on either side of the step from two bank digits to three.
    for (auto [bank, address] : {std::pair{0u, 0x0000}, {0xFFu, 0x4ABC}, {0x100u, 0x7FFF}}) {
        const auto back =
            parse_bank_address(bank_address(bank, static_cast<std::uint16_t>(address)));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->bank, bank);
        EXPECT_EQ(back->address, address);
    }
    EXPECT_EQ(parse_bank_address("0a:4bcd")->address, 0x4BCD);
    // The bank takes two or three hex digits and the address exactly four, so both shorter and
    // longer forms fail.
    for (const char* bad :
         {"", "0:4000", "0000:4000", "03:400", "03:40000", "03-4000", "0g:4000", "03:40 0"})
        EXPECT_FALSE(parse_bank_address(bad)) << bad;
}

// The header bytes the image maker writes and the limits the driver chooses by.
TEST(Banks, Controllers) {
    EXPECT_EQ(controller_named("mbc5")->rom_banks, 512u);
    EXPECT_EQ(controller_named("mbc5")->ram_banks, 16u);
    EXPECT_EQ(controller_named("mbc3")->rom_banks, 128u);
    EXPECT_EQ(controller_named("mbc3")->ram_banks, 4u);
    EXPECT_EQ(controller_named("none")->rom_banks, 2u);
    EXPECT_EQ(controller_named("none")->ram_banks, 0u);
    EXPECT_EQ(controller_named("MBC5"), nullptr);
    EXPECT_EQ(controller_named("mbc1"), nullptr);
    EXPECT_EQ(facts(kDefaultController).name, "mbc5");

    struct Type {
        Controller controller;
        bool ram, battery;
        std::optional<std::uint8_t> byte;
    };
    // An empty byte marks a combination with no header type: RAM without a controller, or an mbc5
    // battery with no RAM to keep.
    const Type types[] = {
        {Controller::none, false, false, 0x00}, {Controller::none, true, false, {}},
        {Controller::none, true, true, {}},     {Controller::mbc3, false, false, 0x11},
        {Controller::mbc3, true, false, 0x12},  {Controller::mbc3, true, true, 0x13},
        {Controller::mbc5, false, false, 0x19}, {Controller::mbc5, true, false, 0x1A},
        {Controller::mbc5, true, true, 0x1B},   {Controller::mbc5, false, true, {}},
    };
    for (const Type& t : types)
        EXPECT_EQ(header_type(t.controller, t.ram, t.battery), t.byte)
            << facts(t.controller).name << t.ram << t.battery;
}

TEST(Banks, SizeCodes) {
    // Code n stands for 32 KB shifted left n times, so 2048 is 32 << 6. Sizes between the steps,
    // such as 96, have no code.
    const std::pair<unsigned, std::optional<std::uint8_t>> rom[] = {
        {32, 0}, {64, 1}, {128, 2}, {2048, 6}, {8192, 8}, {16, {}}, {96, {}}, {16384, {}}, {0, {}}};
    for (auto [kb, code] : rom) EXPECT_EQ(rom_size_code(kb), code) << kb;
    // These codes do not rise with size: 128 KB is 4 but 64 KB is 5, so they cannot be computed by
    // a shift as the ROM codes can.
    const std::pair<unsigned, std::optional<std::uint8_t>> ram[] = {
        {0, 0}, {8, 2}, {32, 3}, {128, 4}, {64, 5}, {2, {}}, {16, {}}, {256, {}}};
    for (auto [kb, code] : ram) EXPECT_EQ(ram_size_code(kb), code) << kb;
}

// The relocation modes the assembler writes for calls and bank numbers.
TEST(Banks, SiteStubNames) {
    // Four digits is a minimum width, not a limit: 12345 keeps all its digits.
    EXPECT_EQ(site_stub_suffix(1), ".far.0001");
    EXPECT_EQ(site_stub_suffix(37), ".far.0037");
    EXPECT_EQ(site_stub_suffix(12345), ".far.12345");
}

TEST(Banks, HeaderTexts) {
    EXPECT_EQ(kTitleLength, 15u);
    EXPECT_EQ(kLicenseeLength, 2u);
    EXPECT_TRUE(printable_header_text(""));
    // Space and tilde are the two ends of the accepted range; the bytes of a UTF-8 letter lie
    // above it.
    EXPECT_TRUE(printable_header_text(" STAR CHASE~"));
    EXPECT_FALSE(printable_header_text("TAB\tNAME"));
    EXPECT_FALSE(printable_header_text("\x7F"));
    EXPECT_FALSE(printable_header_text("\xC3\xA9t\xC3\xA9"));
}

TEST(Banks, RelocationModes) {
    using namespace kit::object;
    // The bank-of value contains the call bit, so code that tests for that bit alone would take a
    // bank-of field for a call.
    EXPECT_EQ(kRelCall, 0x80);
    EXPECT_EQ(kRelBankOf | kRelSymbol, 0x92);
    EXPECT_EQ(kRelBankOf | kRelTwoItems | kRelSymbol | kRelByte, 0x9B);
    EXPECT_EQ(kRelBankOf & kRelCall, kRelCall); // a bank-of field is told by both bits
}

} // namespace
