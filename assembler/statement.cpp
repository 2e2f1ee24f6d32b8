// One source line: labels, an equate, a directive or an instruction; and the location counter.
#include "assembler.hpp"
#include "text.hpp"

#include "banks.h"

#include <array>
#include <string>

namespace okrand {

// Speaks only in pass 2, so a fault met in both passes is reported once, and only for the first
// fault of a line; assemble_line clears line_failed when the next line starts.
void Assembler::error(std::string_view text) {
    if (pass != 2 || line_failed) return;
    line_failed = true;
    diag.error(line_no, text);
    if (want_listing && !listed.empty()) listed.back().error = std::string(text);
}

int Assembler::find_symbol(std::string_view name) const {
    return symbol_index.find(name);
}

// The number from the table is also the position in symbols, so both must grow together. Adding a
// symbol can move the vector, so references into it must not be kept across a call.
int Assembler::intern_symbol(std::string_view name) {
    int found = symbol_index.find(name);
    if (found >= 0) return found;
    int index = symbol_index.insert(name);
    symbols.push_back(Symbol{});
    symbols.back().name = std::string(name);
    return index;
}

// Output before an area has been chosen goes to _CODE, which is made here if it does not exist
// yet.
int Assembler::area_for_output() {
    if (current_area < 0) {
        for (size_t i = 0; i < areas.size(); ++i) {
            if (areas[i].name == "_CODE") {
                current_area = static_cast<int>(i);
                return current_area;
            }
        }
        areas.push_back(Area{});
        areas.back().name = "_CODE";
        areas.back().first_line = line_no;
        current_area = static_cast<int>(areas.size()) - 1;
    }
    return current_area;
}

// Uses the offset where the statement began, not the area's pc, which moves on as the statement
// emits.
Value Assembler::here() {
    return Value{ValueKind::AreaRelative, area_for_output(), static_cast<int32_t>(statement_pc)};
}

// Slots are numbered in order of first reference, and later references to the same symbol get the
// same slot.
int Assembler::reference_slot(int symbol) {
    Symbol& sym = symbols[symbol];
    if (sym.ref_slot < 0) {
        sym.ref_slot = static_cast<int>(ref_order.size());
        ref_order.push_back(symbol);
    }
    return sym.ref_slot;
}

bool Assembler::is_code_area(int area) const {
    const std::string& name = areas[static_cast<size_t>(area)].name;
    if (name == kit::banks::kCodeArea) return true;
    const auto bank = kit::banks::rom_bank_of_area(name);
    return bank && bank->content == kit::banks::Content::code;
}

// Picks what the linker adds to the field: an area's base, or a symbol. It may change v, so the
// field's bytes must be taken from v after the call.
Fixup Assembler::fixup_for(Value& v, uint8_t mode, uint8_t item) {
    Fixup f;
    f.item = item;
    f.mode = mode;
    if (v.kind == ValueKind::AreaRelative && v.label < 0) {
        f.ref = v.index;
        return f;
    }
    f.mode |= kRelSymbol;
    if (v.kind == ValueKind::AreaRelative) {
        // A function's address taken or called by name: a banked link sees which one.
        f.defined_symbol = v.label;
        // The linker adds the label's own address, so only the distance from it stays: a label at
        // 0x120 and a value of 0x125 leave 5.
        v.addend -= symbols[static_cast<size_t>(v.label)].value.addend;
        return f;
    }
    if (v.kind == ValueKind::BankOf) f.mode |= kRelBankOf;
    // In pass 1 a name may still be defined further down, so neither the test below nor a slot
    // number would be final.
    if (pass != 2) return f;
    // A global defined here is named by its definition's slot, which follows every reference.
    if (v.kind == ValueKind::BankOf && symbols[v.index].kind != SymbolKind::Undefined)
        f.defined_symbol = v.index;
    else
        f.ref = reference_slot(v.index);
    return f;
}

// The first call for a line wins, so the address noted at a label is not replaced by the code
// after it.
void Assembler::note_address() {
    if (pass != 2 || !want_listing || listed.empty() || listed.back().has_address) return;
    listed.back().has_address = true;
    listed.back().address = areas[area_for_output()].pc;
}

void Assembler::advance(uint32_t bytes) {
    Area& area = areas[area_for_output()];
    // The object format gives sizes and offsets in 16 bits: an area stays below 64 KB.
    if (area.pc + bytes > 0xFFFF) {
        if (!area.overflow_reported && pass == 2) {
            error("area " + area.name + " grows beyond 64 KB");
            area.overflow_reported = true;
        }
        // Pinned at the limit, the area makes emit skip every later piece that has bytes, unless
        // the location is moved back.
        area.pc = 0xFFFF;
    } else {
        area.pc += bytes;
    }
    if (area.pc > area.size) area.size = area.pc;
}

void Assembler::set_location(uint32_t offset) {
    Area& area = areas[area_for_output()];
    area.pc = offset;
    // The size is the highest offset reached, so moving back does not shrink the area.
    if (area.pc > area.size) area.size = area.pc;
}

// Pass 1 only moves the location on, by the same byte count as pass 2, which keeps label offsets
// equal in both.
void Assembler::emit(const Piece& piece) {
    int area = area_for_output();
    uint32_t offset = areas[area].pc;
    if (pass == 2 && offset + piece.byte_count <= 0xFFFF) {
        writer.add(area, offset, piece);
        if (want_listing && !listed.empty()) {
            note_address();
            ListedLine& l = listed.back();
            for (int i = 0; i < piece.item_count; ++i) {
                bool in_field = piece.has_fixup && i >= piece.fixup.item;
                bool two_items = piece.has_fixup && (piece.fixup.mode & kRelTwoItems) &&
                                 (piece.fixup.mode & kRelByte);
                // The field's second item adds no byte to the image: three items with such a field
                // at item 1 are listed as two bytes.
                if (two_items && i == piece.fixup.item + 1) continue;
                listed_bytes.push_back({piece.items[i], in_field});
                ++l.byte_count;
            }
        }
    }
    advance(piece.byte_count);
}

namespace {

// Pass 1 stores the label's area and offset; pass 2 only checks that they came out the same. The
// first definition wins, and def_line tells it from later ones.
void define_label(Assembler& as, std::string_view name, bool global) {
    int index = as.intern_symbol(name);
    Symbol& sym = as.symbols[index];
    if (global) sym.global = true;
    Value here = as.here();
    as.note_address();
    if (as.pass == 1) {
        if (sym.kind != SymbolKind::Undefined) {
            as.duplicate_lines.push_back(as.line_no);
            as.duplicate_names.push_back(std::string(name));
            return;
        }
        sym.kind = SymbolKind::Label;
        sym.value = here;
        sym.known_early = true;
        sym.def_line = as.line_no;
        return;
    }
    if (sym.def_line != as.line_no) return; // the duplicate, reported by assemble_line
    // Sizes never depend on later lines, so this shows a fault of the assembler itself.
    if (as.diag.error_count() == 0 &&
        (sym.value.index != here.index || sym.value.addend != here.addend))
        as.error("label '" + std::string(name) + "' moved between passes");
}

void define_equate(Assembler& as, std::string_view name, std::string_view expr) {
    int index = as.intern_symbol(name);
    Symbol& sym = as.symbols[index];
    if (as.pass == 1) {
        if (sym.kind != SymbolKind::Undefined) {
            as.duplicate_lines.push_back(as.line_no);
            as.duplicate_names.push_back(std::string(name));
            return;
        }
        // Known early when every name in it is: try the strict evaluation first.
        auto strict = evaluate(as, expr, true);
        auto value = strict ? strict : evaluate(as, expr);
        // Looked up again by number, because a symbol added since may have moved the vector and
        // left sym dangling.
        Symbol& def = as.symbols[index];
        def.kind = SymbolKind::Equate;
        def.def_line = as.line_no;
        def.equate_text = std::string(expr);
        // An expression that gives no value yet is stored as constant 0, and the name still counts
        // as defined; pass 2 stores the final value.
        def.value = value.value_or(Value{});
        def.known_early = strict.has_value();
        return;
    }
    if (sym.def_line != as.line_no) return;
    auto v = evaluate(as, expr);
    if (!v) return;
    // In pass 2, "A = A" evaluates to a reference to A itself, which would never get a value.
    if (v->kind == ValueKind::External && v->index == index) {
        as.error("'" + std::string(name) + "' is defined by itself");
        return;
    }
    as.symbols[index].value = *v;
}

// Pass 1 records duplicates in line order, so pass 2 meets them with a moving cursor.
bool duplicate_here(Assembler& as) {
    bool found = false;
    // The cursor also passes entries of earlier lines, and takes all entries of this line while
    // reporting just the first.
    while (as.next_duplicate < as.duplicate_lines.size() &&
           as.duplicate_lines[as.next_duplicate] <= as.line_no) {
        if (as.duplicate_lines[as.next_duplicate] == as.line_no && !found) {
            as.error("'" + as.duplicate_names[as.next_duplicate] + "' is already defined");
            found = true;
        }
        ++as.next_duplicate;
    }
    return found;
}

} // namespace

// Runs once per line in each pass, with line_no and pass already set. Labels are peeled off first,
// then the rest is tried as an equate, a directive and an instruction, in that order.
void assemble_line(Assembler& as, std::string_view line) {
    as.line_failed = false;
    if (as.pass == 2 && as.want_listing) {
        as.listed.push_back(ListedLine{});
        as.listed.back().line = as.line_no;
        as.listed.back().first_byte = as.listed_bytes.size();
    }
    bool unclosed = false;
    std::string_view statement = strip_comment(line, unclosed);
    // A comment may hold any byte: the compiler copies source lines into comments as they are.
    for (char c : statement) {
        // The cast matters where char is signed: without it, bytes from 0x80 up would be negative
        // and rejected as control characters.
        if (c == '\0' || (static_cast<unsigned char>(c) < 0x20 && !is_blank(c))) {
            as.error("invalid character in line");
            return;
        }
    }
    if (unclosed) {
        as.error("string or character constant not closed");
        return;
    }
    std::string_view text = trim(statement);
    if (as.pass == 2) duplicate_here(as);
    // Taken before anything is emitted, so the whole statement sees one location.
    if (as.current_area >= 0) as.statement_pc = as.areas[as.current_area].pc;

    // Labels: "name:" or "name::" (the second also makes the name global).
    for (;;) {
        // "one: two:: nop" defines one, then two as global, and leaves "nop" for the code below.
        size_t n = name_length(text);
        if (n == 0 || n >= text.size() || text[n] != ':') break;
        bool global = n + 1 < text.size() && text[n + 1] == ':';
        if (as.current_area < 0) as.statement_pc = 0;
        define_label(as, text.substr(0, n), global);
        text = trim(text.substr(n + (global ? 2 : 1)));
    }
    if (text.empty()) return;

    // NAME = expression
    size_t n = name_length(text);
    if (n > 0) {
        std::string_view rest = trim(text.substr(n));
        // A doubled "==" is not an equate and falls through to the instruction path.
        if (!rest.empty() && rest[0] == '=' && (rest.size() < 2 || rest[1] != '=')) {
            std::string_view expr = trim(rest.substr(1));
            if (expr.empty()) return as.error("missing value after '='");
            return define_equate(as, text.substr(0, n), expr);
        }
    }

    size_t word = 0;
    while (word < text.size() && !is_blank(text[word])) ++word;
    std::array<char, 16> upper_buffer;
    // Keeps the copy below inside its 16-character buffer.
    if (word > upper_buffer.size()) {
        as.error("unknown instruction '" + std::string(text.substr(0, word)) + "'");
        return;
    }
    for (size_t i = 0; i < word; ++i) upper_buffer[i] = to_upper(text[i]);
    std::string_view upper(upper_buffer.data(), word);
    std::string_view operands = trim(text.substr(word));
    // The word has at least one character here, since text is trimmed and not empty.
    if (upper[0] == '.') {
        if (!is_directive(upper))
            return as.error("unknown directive '" + std::string(text.substr(0, word)) + "'");
        return assemble_directive(as, upper, operands);
    }
    if (as.current_area < 0) as.statement_pc = 0;
    assemble_instruction(as, upper, operands);
}

} // namespace okrand
