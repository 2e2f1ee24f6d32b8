// The object file reader: field readers, line reading and the dispatch of each line type.
#include "linker.h"

#include "char_codes.h"

namespace felvor {

namespace {

// The keywords between the fields of H and A lines are passed over unread.
void skip_word(LineCursor& cursor) {
    cursor.skip_blanks();
    // The first character is taken whatever it is, so a word that begins with something other than
    // a name character is still passed.
    cursor.get();
    while (is_name_character(cursor.peek())) cursor.get();
}

// Acts only while no page is set. header_line clears the page, so the first A line after each
// header selects the start of the first area, and the choice holds until a P line replaces it.
void set_default_page(Linker& linker) {
    if (linker.page.area != nullptr || linker.first_area == nullptr) return;
    linker.page.area = linker.first_area;
    linker.page.contribution = linker.first_area->contributions;
    linker.page.offset = 0;
}

// Pass 1 builds the module and its slot arrays. Pass 2 only steps along the list made then, so
// both passes must meet the headers in the same order.
bool header_line(Linker& linker, LineCursor& cursor) {
    linker.page = PageDefinition{};
    // Text left over from the previous module must not be relocated with this module's slots.
    linker.text.pending = false;
    if (linker.pass == 2) {
        linker.current_module = linker.next_module;
        // With more headers than pass 1 saw, current_module becomes null and T, R and P lines then
        // report a missing header.
        if (linker.next_module != nullptr) linker.next_module = linker.next_module->next;
        return true;
    }
    auto slot_count = [](std::uint16_t n) {
        // The counts are signed 16-bit numbers; a negative count declares no slots.
        auto count = static_cast<std::int16_t>(n);
        // For example, FFFF in hexadecimal is read as 65535, becomes -1 here and gives 0 slots.
        return count < 0 ? std::int16_t{0} : count;
    };
    std::int16_t areas = slot_count(read_number(linker, cursor));
    skip_word(cursor);
    std::int16_t symbols = slot_count(read_number(linker, cursor));
    Module* module = linker.pool.make<Module>();
    if (module == nullptr) return fatal(linker, "Out of space!\n");
    module->file = linker.current_file;
    module->area_count = areas;
    module->symbol_count = symbols;
    module->area_slots = linker.pool.make<Contribution*>(static_cast<std::size_t>(areas));
    module->symbol_slots = linker.pool.make<Symbol*>(static_cast<std::size_t>(symbols));
    if (module->area_slots == nullptr || module->symbol_slots == nullptr)
        return fatal(linker, "Out of space!\n");
    if (linker.last_module != nullptr)
        linker.last_module->next = module;
    else
        linker.first_module = module;
    linker.last_module = module;
    linker.current_module = module;

    // Each module gets a piece of the absolute area before its first A line, so symbols defined
    // that early have a contribution to belong to. It takes no area slot: slot 0 is left for the
    // first A line.
    Name absolute{};
    constexpr std::string_view absolute_name = ".  .ABS.";
    absolute_name.copy(absolute.chars.data(), absolute_name.size());
    Contribution* piece = add_contribution(linker, absolute);
    if (piece == nullptr) return fatal(linker, "Out of space!\n");
    piece->area->flags = kit::object::kAreaOverlaid | kit::object::kAreaAbsolute;
    linker.current_contribution = piece;
    return true;
}

void module_line(Linker& linker, LineCursor& cursor) {
    if (linker.pass != 1) return;
    Name name = read_name(cursor);
    if (linker.current_module == nullptr) {
        image_error(linker, "No header defined\n");
        return;
    }
    linker.current_module->name = name;
}

// Pass 1 records the piece, its size and its slot. In pass 2 these are kept from before, and the
// line serves only to set the default page.
bool area_line(Linker& linker, LineCursor& cursor) {
    if (linker.pass == 1) {
        Name name = read_name(cursor);
        Contribution* piece = add_contribution(linker, name);
        if (piece == nullptr) return fatal(linker, "Out of space!\n");
        linker.current_contribution = piece;
        skip_word(cursor);
        piece->size = read_number(linker, cursor);
        skip_word(cursor);
        auto flags = static_cast<std::uint8_t>(read_number(linker, cursor));
        Area* area = piece->area;
        // The piece at the head of the area's list decides the flags. A later piece with flags 0
        // accepts them silently; one with other nonzero flags is warned about, and the area keeps
        // what it had.
        if (area->contributions == piece) {
            area->flags = flags;
        } else if (flags != 0 && flags != area->flags) {
            warn(linker, "Conflicting flags in area %.8s\n", area->name.text().c_str());
        }
        Module* module = linker.current_module;
        if (module == nullptr) return fatal(linker, "No header defined\n");
        if (module->areas_filled == module->area_count)
            return fatal(linker, "Header area list overflow\n");
        // The order of the A lines is the slot numbering by which R, P and L lines name an area.
        module->area_slots[module->areas_filled++] = piece;
    }
    set_default_page(linker);
    return true;
}

bool symbol_line(Linker& linker, LineCursor& cursor) {
    if (linker.pass != 1) return true;
    Name name = read_name(cursor);
    char type = cursor.get_nonblank();
    // Two characters between the type letter and the value are dropped. They may be hexadecimal
    // digits themselves: in "Def10" the value would otherwise be read as EF10 instead of 10.
    cursor.get();
    cursor.get();
    std::uint16_t value = read_number(linker, cursor);
    // A local definition is its module's own: no other module's reference finds it, and a
    // name defined elsewhere too is no clash.
    const bool local = type == 'D' && linker.current_module != nullptr && local_marker(cursor);
    Symbol* symbol = local ? make_local_symbol(linker, name, linker.current_module)
                           : find_or_create_symbol(linker, name);
    if (symbol == nullptr) return fatal(linker, "Out of space!\n");
    if (type == 'R') {
        symbol->flags |= symbol_referenced;
        // The value of a reference is only checked, never stored, so it cannot disturb a
        // definition already read.
        if (value != 0) warn(linker, "Non zero S_REF\n");
    } else if (type == 'D') {
        // Reported also when the values agree: two modules at the same offset of their own
        // contributions are still two different places.
        if ((symbol->flags & symbol_defined) != 0) {
            image_error(linker, "Multiple definition of %.8s\n", name.text().c_str());
            const Module* first =
                symbol->contribution != nullptr ? symbol->contribution->module : nullptr;
            const Module* again = linker.current_module;
            print(linker.err, "%s: error: multiple definition of %s in module %s",
                  module_file(again).c_str(), name.text().c_str(),
                  again != nullptr ? again->name.text().c_str() : "");
            if (first != nullptr)
                print(linker.err, "; first defined in module %s of %s", first->name.text().c_str(),
                      module_file(first).c_str());
            linker.err.write("\n");
        }
        // After a duplicate is reported the later definition still replaces the earlier one. The
        // report has to come first, because it reads the old contribution.
        symbol->flags |= symbol_defined;
        symbol->value = value;
        // The value is an offset into the piece of the latest A line, or into the absolute piece
        // when the module has had no A line yet.
        symbol->contribution = linker.current_contribution;
    } else {
        return fatal(linker, "Invalid symbol type %c for %.8s\n", type, name.text().c_str());
    }
    Module* module = linker.current_module;
    if (module == nullptr) return fatal(linker, "No header defined\n");
    if (module->symbols_filled == module->symbol_count)
        return fatal(linker, "Header symbol list overflow\n");
    // References and definitions share one numbering in line order, and relocation groups name
    // symbols by it.
    module->symbol_slots[module->symbols_filled++] = symbol;
    return true;
}

} // namespace

// Stops at the first character that is no digit in the current radix and leaves it unread. Without
// any digit the result is 0 and only blanks are passed, so a caller that has already skipped
// blanks can detect a missing number by an unchanged cursor.pos.
std::uint16_t read_number(Linker& linker, LineCursor& cursor) {
    cursor.skip_blanks();
    unsigned value = 0;
    for (;;) {
        int digit = kit::hex_digit(cursor.peek());
        // In octal, "178" yields 1 * 8 + 7 = 15 and leaves the 8 unread.
        if (digit < 0 || digit >= linker.line_radix) break;
        cursor.get();
        // Only the low 16 bits survive each step: hexadecimal 12345 ends as 2345.
        value = (value * static_cast<unsigned>(linker.line_radix) + static_cast<unsigned>(digit)) &
                0xFFFFu;
    }
    return static_cast<std::uint16_t>(value);
}

// A word is written as two separate numbers. "01 02" gives 258 with the high byte first and 513
// with the low byte first.
std::uint16_t read_word(Linker& linker, LineCursor& cursor) {
    unsigned first = read_number(linker, cursor);
    unsigned second = read_number(linker, cursor);
    unsigned word =
        linker.byte_order == ByteOrder::high_first ? first * 256 + second : first + second * 256;
    return static_cast<std::uint16_t>(word);
}

// A semicolon ends the items as the end of the line does. The cursor is left on the next item,
// which the callers' test for a missing number relies on.
bool more_items(LineCursor& cursor) {
    cursor.skip_blanks();
    char c = cursor.peek();
    return c != '\0' && c != ';';
}

// Matches the marker only as a whole word, and does not consume it. In symbol_line it must follow
// the reading of the value, since it looks only at what comes next.
bool local_marker(LineCursor& cursor) {
    cursor.skip_blanks();
    // The position is limited to the text's size because substr throws when it starts beyond the
    // end.
    const std::string_view rest = cursor.text.substr(std::min(cursor.pos, cursor.text.size()));
    const std::string_view marker = kit::object::kLocalMarker;
    return rest.substr(0, marker.size()) == marker &&
           (rest.size() == marker.size() || !is_name_character(rest[marker.size()]));
}

// False means a fatal error and makes read_object stop; errors in the image are reported and
// reading goes on.
bool dispatch_line(Linker& linker, std::string_view line) {
    // The line is examined up to its first zero byte, which reads as its end.
    if (std::size_t zero = line.find('\0'); zero != std::string_view::npos)
        line = line.substr(0, zero);
    LineCursor cursor{line};
    char kind = cursor.get_nonblank();
    switch (kind) {
    case 'X':
    case 'D':
    case 'Q': {
        // Radix and byte order stay in the linker until another such line changes them, so this
        // line must precede the numbers it governs. "XL" selects radix 16 with the low byte first;
        // a second letter other than H or L leaves the order alone.
        linker.line_radix = kind == 'X' ? 16 : kind == 'D' ? 10 : 8;
        char order = cursor.get();
        if (order == 'H') linker.byte_order = ByteOrder::high_first;
        if (order == 'L') linker.byte_order = ByteOrder::low_first;
        return true;
    }
    case 'H': return header_line(linker, cursor);
    case 'M': module_line(linker, cursor); return true;
    case 'A': return area_line(linker, cursor);
    case 'S': return symbol_line(linker, cursor);
    case 'L':
        // Waits for pass 2 because source_line adds the offset to the address of the contribution.
        if (linker.pass == 2 && linker.settings.symbols_wanted) source_line(linker, cursor);
        return true;
    case 'T':
    case 'R':
    case 'P':
        if (linker.pass != 2) {
            // A banked link must know before the layout which functions need trampolines.
            if (linker.settings.banked && linker.current_module != nullptr) {
                if (kind == 'T') note_text(linker, cursor);
                if (kind == 'R') note_references(linker, cursor);
            }
            return true;
        }
        // The relocation and paging handlers dereference current_module without a test of their
        // own.
        if (linker.current_module == nullptr) {
            image_error(linker, "No header defined\n");
            return true;
        }
        // A T line only fills the buffer and marks it pending; the R or P line after it uses that
        // text once and clears the mark.
        if (kind == 'T') text_line(linker, cursor);
        if (kind == 'R') relocation_line(linker, cursor);
        if (kind == 'P') paging_line(linker, cursor);
        return true;
    default: return true; // empty lines, comments and unknown line types
    }
}

bool read_object(Linker& linker, ByteSource& source, const std::string& path) {
    LineReader reader(source);
    std::string line;
    linker.line_number = 0;
    for (;;) {
        line.clear();
        int c;
        while ((c = reader.get()) != -1 && c != '\n' && c != '\r') {
            // A line of exactly the limit is not cut, since its line end leaves the loop before
            // this test.
            if (line.size() == object_line_limit) {
                // The line buffer is full: this character is lost and the next one starts a
                // new line.
                if (linker.pass == 1)
                    image_error(linker, "%s: line %u is longer than %zu characters and was cut\n",
                                path.c_str(), linker.line_number + 1, object_line_limit);
                break;
            }
            line.push_back(static_cast<char>(c));
        }
        // A last line without a line end is still dispatched; the test at the bottom of the loop
        // then stops.
        if (c == -1 && line.empty()) break;
        if (c == '\r') {
            // A carriage return and a line feed end one line (the empty line between them
            // would do nothing; this keeps line numbers right).
            int after = reader.get();
            // After a lone carriage return this character already belongs to the next line.
            if (after != '\n' && after != -1) reader.unget();
        }
        // Counted before the dispatch, so that the handlers see the number of the line they are
        // working on, starting at 1.
        ++linker.line_number;
        if (!dispatch_line(linker, line)) return false;
        if (c == -1) break;
    }
    // The loop sees only -1 however the input ended, so the source is asked afterwards whether
    // that was its true end.
    if (source.too_large())
        return fatal(linker, "%s: larger than %s.\n", path.c_str(), input_limit_text);
    if (source.failed()) return fatal(linker, "%s: cannot read.\n", path.c_str());
    return true;
}

} // namespace felvor
