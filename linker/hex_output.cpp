// Intel hex and S19 records, one data record per relocated text line.
#include "linker.h"

#include "char_codes.h"

namespace felvor {

void write_data_record(Linker& linker) {
    TextBuffer& text = linker.text;
    if (linker.byte_order == ByteOrder::low_first) std::swap(text.value[0], text.value[1]);
    text.keep[0] = text.keep[1] = true;
    unsigned kept = 0;
    unsigned sum = 0;
    std::string items;
    for (std::size_t i = 0; i < text.count; ++i) {
        if (!text.keep[i]) continue;
        // Only the low 8 bits of an item are a byte of the program.
        unsigned byte = text.value[i] & 0xFFu;
        ++kept;
        sum += byte;
        kit::append_hex_byte(items, byte);
        if (i == 1 && linker.settings.format == OutputFormat::intel_hex) items += "00";
    }
    if (linker.settings.format == OutputFormat::intel_hex) {
        unsigned n = kept - 2;
        unsigned checksum = (0x100u - ((n + sum) & 0xFFu)) & 0xFFu;
        print(*linker.output, ":%02X%s%02X\n", n, items.c_str(), checksum);
    } else {
        unsigned c = kept + 1;
        unsigned checksum = ~(c + sum) & 0xFFu;
        print(*linker.output, "S1%02X%s%02X\n", c, items.c_str(), checksum);
    }
}

void write_end_record(Linker& linker) {
    if (!linker.output) return;
    if (linker.settings.format == OutputFormat::intel_hex) linker.output->write(":00000001FF\n");
    if (linker.settings.format == OutputFormat::s19) linker.output->write("S9030000FC\n");
}

} // namespace felvor
