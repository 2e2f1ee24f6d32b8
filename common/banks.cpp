/*
 * Turns bank numbers, controllers and sizes into the names, header bytes and address texts that
 * stand for them, and reads names and addresses back. The area readers share numbered and the
 * writers share with_number, so a name written for a bank in range reads back as that bank.
 * Readers and header lookups refuse what does not fit, while the writers take any number
 * unchecked.
 */
#include "banks.h"

#include "char_codes.h"

#include <cstdio>

namespace kit::banks {

namespace {

// The number that follows `prefix` and '_' in `name`: decimal, no leading zero, 1..last.
std::optional<unsigned> numbered(std::string_view name, std::string_view prefix, unsigned last) {
    // The size test comes before the index: prefix, '_' and at least one character must be there,
    // so name[prefix.size()] and digits[0] exist.
    if (!name.starts_with(prefix) || name.size() < prefix.size() + 2 || name[prefix.size()] != '_')
        return std::nullopt;
    const std::string_view digits = name.substr(prefix.size() + 1);
    // Three digits keep the number to 999 at most, so the sum below cannot overflow. Refusing a
    // leading zero also refuses 0 itself.
    if (digits.size() > 3 || digits[0] == '0') return std::nullopt;
    unsigned number = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + static_cast<unsigned>(c - '0');
    }
    if (number > last) return std::nullopt;
    return number;
}

std::string with_number(std::string_view prefix, unsigned number) {
    std::string name(prefix);
    name += '_';
    name += std::to_string(number);
    return name;
}

} // namespace

const ControllerFacts& facts(Controller controller) {
    for (const ControllerFacts& known : kControllers)
        if (known.kind == controller) return known;
    // Reached only by a value outside the table; the caller still gets a valid reference, to the
    // "none" row.
    return kControllers[0];
}

const ControllerFacts* controller_named(std::string_view name) {
    for (const ControllerFacts& known : kControllers)
        if (known.name == name) return &known;
    return nullptr;
}

std::optional<std::uint8_t> header_type(Controller controller, bool ram, bool battery) {
    const ControllerFacts& known = facts(controller);
    if (!ram) {
        if (battery) return std::nullopt; // nothing for the battery to keep
        return known.type;
    }
    // Without this test "none" would give its filler 0x00 as if it were a real RAM type.
    if (known.ram_banks == 0) return std::nullopt;
    return battery ? known.type_ram_battery : known.type_ram;
}

std::optional<std::uint8_t> rom_size_code(unsigned kilobytes) {
    for (std::uint8_t code = 0; code <= 8; ++code)
        if (kilobytes == 32u << code) return code;
    return std::nullopt;
}

std::optional<std::uint8_t> ram_size_code(unsigned kilobytes) {
    // The codes do not rise with the size (64 KB has a higher one than 128 KB), so no shift can
    // give them.
    switch (kilobytes) {
    case 0: return 0x00;
    case 8: return 0x02;
    case 32: return 0x03;
    case 128: return 0x04;
    case 64: return 0x05;
    default: return std::nullopt;
    }
}

bool printable_header_text(std::string_view text) {
    // A byte past 0x7F fails either way: as a negative value where char is signed, as one above
    // '~' where it is not.
    for (const char c : text)
        if (c < ' ' || c > '~') return false;
    return true;
}

std::string site_stub_suffix(unsigned number) {
    std::string digits = std::to_string(number);
    // Pads to four digits but never cuts: 3 gives "0003", 12345 stays whole.
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return std::string(kTrampolineSuffix) + "." + digits;
}

bool is_home_marker(std::string_view area) {
    return area == kHomeArea;
}

std::optional<Content> placeable_content(std::string_view area) {
    if (area == kCodeArea) return Content::code;
    if (area == kDataArea) return Content::data;
    return std::nullopt;
}

std::optional<RomBankArea> rom_bank_of_area(std::string_view area) {
    if (auto bank = numbered(area, kCodeArea, kLastRomBank))
        return RomBankArea{*bank, Content::code};
    if (auto bank = numbered(area, kDataArea, kLastRomBank))
        return RomBankArea{*bank, Content::data};
    return std::nullopt;
}

std::optional<unsigned> ram_bank_of_area(std::string_view area) {
    // Bank 0 has only the bare name, since numbered starts at 1.
    if (area == kSramArea) return 0u;
    return numbered(area, kSramArea, kLastRamBank);
}

std::string code_area(unsigned bank) {
    return with_number(kCodeArea, bank);
}

std::string data_area(unsigned bank) {
    return with_number(kDataArea, bank);
}

std::string sram_area(unsigned bank) {
    return bank == 0 ? std::string(kSramArea) : with_number(kSramArea, bank);
}

std::string bank_address(unsigned bank, std::uint16_t address) {
    char text[16];
    // %02X sets a least width, so bank 0x1FF takes three digits.
    std::snprintf(text, sizeof text, "%02X:%04X", bank, static_cast<unsigned>(address));
    return text;
}

std::optional<BankAddress> parse_bank_address(std::string_view text) {
    const std::size_t colon = text.find(':');
    // A missing colon gives npos and fails here too.
    if (colon != 2 && colon != 3) return std::nullopt;
    if (text.size() != colon + 5) return std::nullopt;
    unsigned bank = 0, address = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == colon) continue;
        // A second colon is no hex digit and ends the parse.
        const int digit = hex_digit(text[i]);
        if (digit < 0) return std::nullopt;
        unsigned& part = i < colon ? bank : address;
        part = part * 16 + static_cast<unsigned>(digit);
    }
    return BankAddress{bank, static_cast<std::uint16_t>(address)};
}

} // namespace kit::banks
