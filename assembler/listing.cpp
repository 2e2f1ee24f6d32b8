// The listing: for every source line its address, the bytes it made and the line itself.
#include "assembler.hpp"
#include "text.hpp"

#include <cstdio>
#include <string>

namespace okrand {

namespace {

// Width of the byte column. Longer lines continue on rows of their own.
constexpr size_t kBytesPerRow = 4;

// Writes one row of fixed width, so the source text always starts in the same column. The address
// is cut to four hex digits, and absent bytes become blanks. count must not exceed kBytesPerRow.
void append_row(std::string& out, const ListedLine& l, uint32_t address, bool show_address,
                const std::vector<ListedByte>& bytes, size_t first, size_t count) {
    char buffer[16];
    if (show_address) {
        std::snprintf(buffer, sizeof buffer, "%04X", static_cast<unsigned>(address & 0xFFFF));
        out += buffer;
    } else {
        out += "    ";
    }
    out += "  ";
    for (size_t i = 0; i < kBytesPerRow; ++i) {
        if (i < count) {
            const ListedByte& b = bytes[first + i];
            std::snprintf(buffer, sizeof buffer, "%02X%c", b.value, b.relocated ? 'r' : ' ');
            out += buffer;
        } else {
            out += "   ";
        }
    }
    (void)l;
}

} // namespace

std::string listing_text(const Assembler& as, std::string_view source) {
    std::string out;
    size_t pos = 0;
    size_t next_listed = 0;
    int line_no = 0;
    char buffer[16];
    std::string_view line;
    while (next_line(source, pos, line)) {
        ++line_no;

        const ListedLine* l = nullptr;
        // Records are consumed in step with the source, so as.listed must be sorted by line with
        // one record per line. A record out of order would stop all later ones from matching.
        if (next_listed < as.listed.size() && as.listed[next_listed].line == line_no)
            l = &as.listed[next_listed++];
        size_t first = l ? l->first_byte : 0;
        size_t count = l ? l->byte_count : 0;
        ListedLine empty;
        const ListedLine& ref = l ? *l : empty;
        size_t row = count < kBytesPerRow ? count : kBytesPerRow;
        append_row(out, ref, ref.address, ref.has_address, as.listed_bytes, first, row);
        std::snprintf(buffer, sizeof buffer, "%5d  ", line_no);
        out += buffer;
        out += line;
        out += '\n';
        // Bytes beyond the first row follow below the source line, each row with its own address.
        // Ten bytes at 0x0100 give rows of 4, 4 and 2, at 0100, 0104 and 0108.
        for (size_t done = row; done < count; done += kBytesPerRow) {
            size_t n = count - done < kBytesPerRow ? count - done : kBytesPerRow;
            append_row(out, ref, ref.address + static_cast<uint32_t>(done), true, as.listed_bytes,
                       first + done, n);
            out += '\n';
        }
        // The message goes below the last byte row of its line.
        if (l && !l->error.empty()) {
            out += "*** error: ";
            out += l->error;
            out += '\n';
        }
    }
    return out;
}

} // namespace okrand
