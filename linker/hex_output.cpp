// Intel hex and S19 records, one data record per relocated text line. A banked link writes
// physical image offsets: bank n's 4000-7FFF at n * 0x4000, with Intel hex extended linear
// address records (S2 records in S19) past 64 KB.
#include "linker.h"

#include "char_codes.h"

namespace felvor {

namespace {

// A type 04 record whenever the upper 16 bits of the addresses change.
void set_upper_address(Linker& linker, std::uint32_t upper) {
    if (upper == linker.hex_upper) return;
    linker.hex_upper = upper;
    if (linker.settings.format != OutputFormat::intel_hex) return;
    unsigned sum = 2 + 4 + (upper >> 8) + (upper & 0xFF);
    print(*linker.output, ":02000004%04X%02X\n", static_cast<unsigned>(upper),
          (0x100u - (sum & 0xFFu)) & 0xFFu);
}

// The physical offset of a banked link's record; reports data that is in no ROM bank.
std::uint32_t physical_address(Linker& linker, Area& area, std::uint16_t address, unsigned bytes) {
    if (area.kind == AreaKind::rom_bank) return kit::banks::rom_offset(area.bank, address);
    if (bytes > 0 && address + bytes > kit::banks::kWindowStart && !area.data_reported &&
        !linker.placement_failed) {
        area.data_reported = true;
        image_error(linker,
                    "\n?Ostlak-W-Area %s has data at %04X, outside the ROM of a banked link\n",
                    area.name.text().c_str(), static_cast<unsigned>(address));
    }
    return address;
}

} // namespace

void write_data_record(Linker& linker, Area& area) {
    TextBuffer& text = linker.text;
    if (linker.byte_order == ByteOrder::low_first) std::swap(text.value[0], text.value[1]);
    text.keep[0] = text.keep[1] = true;
    unsigned kept = 0;
    for (std::size_t i = 0; i < text.count; ++i) kept += text.keep[i] ? 1 : 0;
    std::uint32_t upper = 0; // above the 16 bits of items 0 and 1
    if (linker.settings.banked) {
        auto address =
            static_cast<std::uint16_t>(((text.value[0] & 0xFFu) << 8) | (text.value[1] & 0xFFu));
        std::uint32_t physical = physical_address(linker, area, address, kept - 2);
        upper = physical >> 16;
        text.value[0] = (physical >> 8) & 0xFF;
        text.value[1] = physical & 0xFF;
        if (linker.settings.format == OutputFormat::intel_hex) set_upper_address(linker, upper);
    }
    const bool s2 = linker.settings.format == OutputFormat::s19 && upper != 0;
    linker.wide_records = linker.wide_records || s2;
    unsigned sum = s2 ? upper & 0xFF : 0;
    std::string items;
    if (s2) kit::append_hex_byte(items, upper);
    for (std::size_t i = 0; i < text.count; ++i) {
        if (!text.keep[i]) continue;
        // Only the low 8 bits of an item are a byte of the program.
        unsigned byte = text.value[i] & 0xFFu;
        sum += byte;
        kit::append_hex_byte(items, byte);
        if (i == 1 && linker.settings.format == OutputFormat::intel_hex) items += "00";
    }
    if (linker.settings.format == OutputFormat::intel_hex) {
        unsigned n = kept - 2;
        unsigned checksum = (0x100u - ((n + sum) & 0xFFu)) & 0xFFu;
        print(*linker.output, ":%02X%s%02X\n", n, items.c_str(), checksum);
    } else {
        unsigned c = kept + (s2 ? 2 : 1);
        unsigned checksum = ~(c + sum) & 0xFFu;
        print(*linker.output, "%s%02X%s%02X\n", s2 ? "S2" : "S1", c, items.c_str(), checksum);
    }
}

void write_end_record(Linker& linker) {
    if (!linker.output) return;
    if (linker.settings.format == OutputFormat::intel_hex) linker.output->write(":00000001FF\n");
    // A file of 24-bit records ends with the 24-bit end record.
    if (linker.settings.format == OutputFormat::s19)
        linker.output->write(linker.wide_records ? "S804000000FB\n" : "S9030000FC\n");
}

} // namespace felvor
