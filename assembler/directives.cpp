// Directives: module and area structure, names, data and reserved space.
#include "assembler.hpp"
#include "text.hpp"

#include <array>
#include <string>
#include <vector>

namespace okrand {

namespace {

// Carries out the assembler's directives: a table turns an upper-cased mnemonic into a kind, and a
// switch hands the operand text to the handler for that kind. The handlers work on the shared
// Assembler state: its areas, symbols, module name, source line records and current location. The
// same lines come through here in both passes, so a handler that takes up space must move the
// location by the same amount each time, or labels placed in pass 1 would be wrong in pass 2. For
// that reason sizes and addresses are evaluated in early mode, and a bad data value still takes
// its place in the output.
enum class Directive {
    Title,
    Module,
    Area,
    Org,
    Globl,
    Local,
    Byte,
    Word,
    Space,
    Ascii,
    Asciz,
    Line
};

struct DirectiveName {
    std::string_view name;
    Directive kind;
};

// Several spellings may share one kind, as .DB and .BYTE do. Names are in upper case because the
// lookup compares exactly. The array size must match the number of entries, since spare ones would
// hold an empty name.
constexpr std::array<DirectiveName, 16> kDirectives = {{
    {".TITLE", Directive::Title},
    {".MODULE", Directive::Module},
    {".AREA", Directive::Area},
    {".ORG", Directive::Org},
    {".GLOBL", Directive::Globl},
    {".DB", Directive::Byte},
    {".BYTE", Directive::Byte},
    {".DW", Directive::Word},
    {".WORD", Directive::Word},
    {".DS", Directive::Space},
    {".BLKB", Directive::Space},
    {".ASCII", Directive::Ascii},
    {".ASCIZ", Directive::Asciz},
    {".GLOBAL", Directive::Globl},
    {".LINE", Directive::Line},
    {".LOCAL", Directive::Local},
}};

const DirectiveName* find_directive(std::string_view upper) {
    for (const auto& d : kDirectives)
        if (d.name == upper) return &d;
    return nullptr;
}

bool whole_name(std::string_view s) {
    return !s.empty() && name_length(s) == s.size();
}

// The compiler names a module after its source file, so the name may start with a digit
// ("2048.c") or be empty (".c"); an empty one keeps the name taken from the file.
void module(Assembler& as, std::string_view operands) {
    if (operands.empty()) return;
    for (char c : operands)
        if (!is_name_char(c)) return as.error("bad module name '" + std::string(operands) + "'");
    // The characters are checked in both passes so that pass 2 can report them, but the name is
    // stored in pass 1 only. With several .module lines the last good one wins.
    if (as.pass == 1) {
        as.module_name = std::string(operands);
        as.module_line = as.line_no;
    }
}

// Makes the named area current, creating it at its first mention. Every error returns before
// current_area changes, so the code that follows stays in the previous area.
void area(Assembler& as, std::string_view operands) {
    size_t n = name_length(operands);
    if (n == 0) return as.error(".area needs a name");
    std::string_view name = operands.substr(0, n);
    std::string_view rest = trim(operands.substr(n));
    bool given = false, absolute = false, overlay = false, concatenated = false, paged = false;
    if (!rest.empty()) {
        // Passing both tests also proves there are at least two characters, since no single one is
        // both '(' and ')', so the size - 2 below cannot wrap.
        if (rest.front() != '(' || rest.back() != ')')
            return as.error("area options must be written as (ABS), (REL), (OVR) or (CON)");
        std::vector<std::string_view> options;
        split_operands(rest.substr(1, rest.size() - 2), options);
        // ABS and REL set the same variable, so the later of the two counts, whereas OVR together
        // with CON is refused after the loop.
        for (std::string_view o : options) {
            if (equals_upper(o, "ABS"))
                absolute = true;
            else if (equals_upper(o, "REL"))
                absolute = false;
            else if (equals_upper(o, "OVR"))
                overlay = true;
            else if (equals_upper(o, "CON"))
                concatenated = true;
            else if (equals_upper(o, "PAG"))
                paged = true;
            else
                return as.error("unknown area option '" + std::string(o) + "'");
        }
        if (overlay && concatenated) return as.error("an area cannot be both OVR and CON");
        given = true;
    }
    // An absolute area is overlaid unless CON is given: (ABS) yields absolute and overlaid,
    // (ABS,CON) absolute only, and (REL) no flags.
    uint8_t flags = static_cast<uint8_t>(
        (absolute ? kAreaAbsolute : 0) |
        ((overlay || (absolute && !concatenated)) ? kAreaOverlaid : 0) | (paged ? kAreaPaged : 0));
    for (size_t i = 0; i < as.areas.size(); ++i) {
        Area& a = as.areas[i];
        if (a.name != name) continue;
        // A bare .area NAME only selects the area. Options may arrive after the first mention, but
        // once given they must lead to the same flags: (ABS) and (ABS,OVR) agree, (ABS) and
        // (ABS,CON) do not.
        if (given) {
            if (a.flags_given && a.flags != flags)
                return as.error("area " + a.name + " declared again with other options");
            a.flags = flags;
            a.flags_given = true;
        }
        // Pass 2 finds the areas of pass 1 here, so each keeps its index, which values and line
        // records use to refer to it.
        as.current_area = static_cast<int>(i);
        return;
    }
    if (as.areas.size() >= 0xFFFF) return as.error("too many areas");
    Area a;
    a.name = std::string(name);
    a.flags = flags;
    a.flags_given = given;
    a.first_line = as.line_no;
    as.areas.push_back(std::move(a));
    as.current_area = static_cast<int>(as.areas.size()) - 1;
}

void org(Assembler& as, std::string_view operands) {
    int area = as.area_for_output();
    if (!(as.areas[area].flags & kAreaAbsolute))
        return as.error(".org is allowed only in an absolute area");
    // Early mode because the address moves every later label: it has to come out the same in both
    // passes.
    auto v = evaluate(as, operands, true);
    if (!v) return;
    // A relocatable address must belong to this very area, as only its offset is used below.
    if (!(is_constant(*v) || (v->kind == ValueKind::AreaRelative && v->index == area)))
        return as.error(".org needs an address in this area");
    if (v->addend < 0 || v->addend > 0xFFFF) return as.error(".org address out of range");
    as.set_location(static_cast<uint32_t>(v->addend));
    as.note_address();
}

// ".line N,"FILE"": the code from here on is line N of FILE, a record of the object file for
// the linker's line table. A second mark at the same place replaces the first: that line made
// no code.
void line(Assembler& as, std::string_view operands) {
    std::size_t comma = operands.find(',');
    std::string_view number = trim(operands.substr(0, comma));
    std::string_view name =
        comma == std::string_view::npos ? std::string_view{} : trim(operands.substr(comma + 1));
    // At most nine digits are accepted, so the largest line number is 999999999, which fits even a
    // 32-bit long.
    long value = 0;
    bool digits = !number.empty() && number.size() <= 9;
    for (char c : number) {
        if (c < '0' || c > '9') digits = false;
        value = value * 10 + (c - '0');
    }
    // The name needs both of its quotes, hence the minimum of two characters. A line break inside
    // it would split the record, which is written as one line of the object text.
    if (!digits || name.size() < 2 || name.front() != '"' || name.back() != '"' ||
        name.find_first_of("\n\r", 1) != std::string_view::npos)
        return as.error(".line needs a line number and a quoted file name");
    // The syntax is checked in both passes, but records are collected in pass 2 only, or each
    // would be stored twice.
    if (as.pass != 2) return;
    int area = as.area_for_output();
    SourceLineRecord record{area, as.areas[area].pc, value,
                            std::string(name.substr(1, name.size() - 2))};
    if (!as.line_records.empty() && as.line_records.back().area == record.area &&
        as.line_records.back().offset == record.offset)
        as.line_records.back() = std::move(record);
    else
        as.line_records.push_back(std::move(record));
}

void globl(Assembler& as, std::string_view operands) {
    std::vector<std::string_view> names;
    split_operands(operands, names);
    if (names.empty()) return as.error(".globl needs a name");
    for (std::string_view name : names) {
        if (!whole_name(name)) return as.error("bad name '" + std::string(name) + "' in .globl");
        // Naming a symbol here does not define it; intern_symbol only provides its entry. The flag
        // set in pass 1 is still there in pass 2, so a .globl may come after the label or its
        // uses.
        as.symbols[as.intern_symbol(name)].global = true;
    }
}

// A name of this module that the linker lists (the debuggers' symbol file) but never lets
// another module use: what C calls static.
void local(Assembler& as, std::string_view operands) {
    std::vector<std::string_view> names;
    split_operands(operands, names);
    if (names.empty()) return as.error(".local needs a name");
    for (std::string_view name : names) {
        if (!whole_name(name)) return as.error("bad name '" + std::string(name) + "' in .local");
        Symbol& sym = as.symbols[as.intern_symbol(name)];
        // Tested in pass 2, when the global marks of the whole source are known, so a .globl
        // further down is caught too.
        if (as.pass == 2 && sym.global)
            return as.error("'" + std::string(name) +
                            "' is global (.globl or '::') and cannot be .local");
        sym.local = true;
        // Keeps the first .local line; later ones, and the second pass, leave it alone.
        if (sym.local_line == 0) sym.local_line = as.line_no;
    }
}

// One byte of a .db list: a constant, or the low byte of a relocated value below 256.
void data_byte(Assembler& as, Value v) {
    Piece p;
    if (is_constant(v)) {
        // Both signed and unsigned bytes are accepted: -1 and 255 each store 0xFF. After an error
        // the byte is emitted all the same, which keeps the size equal to that of pass 1.
        if (v.addend < -128 || v.addend > 255) {
            as.error("value " + std::to_string(v.addend) + " does not fit in a byte");
        }
        p.push(static_cast<uint8_t>(v.addend));
        p.byte_count = 1;
    } else {
        if (!fits_word(v.addend))
            as.error("offset " + std::to_string(v.addend) +
                     " from a relocatable value does not fit in a word");
        p.has_fixup = true;
        // fixup_for may reduce v to what is added to a label, so it has to run before the addend
        // is pushed.
        p.fixup = as.fixup_for(v, kRelByte | kRelTwoItems | kRelUnsigned, 0);
        // Two items are pushed, the whole 16-bit offset with its low half first, yet byte_count is
        // 1: the field takes a single byte of the area.
        p.push(static_cast<uint8_t>(v.addend & 0xFF));
        p.push(static_cast<uint8_t>((v.addend >> 8) & 0xFF));
        p.byte_count = 1;
    }
    as.emit(p);
}

void data_word(Assembler& as, Value v) {
    Piece p;
    if (is_constant(v)) {
        if (!fits_word(v.addend))
            as.error("value " + std::to_string(v.addend) + " does not fit in a word");
    } else {
        if (!fits_word(v.addend))
            as.error("offset " + std::to_string(v.addend) +
                     " from a relocatable value does not fit in a word");
        p.has_fixup = true;
        p.fixup = as.fixup_for(v, 0, 0);
    }
    // Low byte first, so 0x1234 becomes 0x34, 0x12. For a relocated value this must follow
    // fixup_for, which may have changed the addend.
    p.push(static_cast<uint8_t>(v.addend & 0xFF));
    p.push(static_cast<uint8_t>((v.addend >> 8) & 0xFF));
    p.byte_count = 2;
    as.emit(p);
}

void string_bytes(Assembler& as, const std::string& s) {
    for (char c : s) {
        Piece p;
        p.push(static_cast<uint8_t>(c));
        p.byte_count = 1;
        as.emit(p);
    }
}

// Reads a quoted string operand; nullopt after reporting.
std::optional<std::string> quoted(Assembler& as, std::string_view item) {
    if (item.size() < 2 || item.front() != '"') {
        as.error("a string in double quotes is needed");
        return std::nullopt;
    }
    size_t pos = 1;
    std::string out;
    // The cursor starts after the opening quote and must end exactly at the end of the item, so
    // text behind the closing quote is an error.
    if (!read_string(item, pos, out) || pos != item.size()) {
        as.error("bad string");
        return std::nullopt;
    }
    return out;
}

// Handles the byte and word lists item by item. An error in one item does not stop the loop, so
// the remaining items still take up their space.
void data(Assembler& as, std::string_view operands, bool words) {
    std::vector<std::string_view> items;
    split_operands(operands, items);
    if (items.empty()) return as.error("data directive needs a value");
    for (std::string_view item : items) {
        // An empty item takes no space in either pass.
        if (item.empty()) {
            as.error("empty value in data list");
            continue;
        }
        if (!words && item.front() == '"') {
            if (auto s = quoted(as, item)) string_bytes(as, *s);
            continue;
        }
        // Names defined further down are still unknown in pass 1, so the item is not evaluated;
        // the location moves by what pass 2 will emit.
        if (as.pass == 1) { // only the size counts here
            as.advance(words ? 2 : 1);
            continue;
        }
        auto v = evaluate(as, item);
        // After a failed evaluation a default Value is written instead, so the item still fills
        // its byte or word and later addresses hold.
        Value value = v.value_or(Value{});
        if (words)
            data_word(as, value);
        else
            data_byte(as, value);
    }
}

void space(Assembler& as, std::string_view operands) {
    // Early mode, because the size fixes the address of everything after it and pass 1 must
    // already know it.
    auto v = evaluate(as, operands, true);
    if (!v) return;
    if (!is_constant(*v)) return as.error(".ds needs a constant size");
    if (v->addend < 0 || v->addend > 0xFFFF) return as.error(".ds size out of range");
    // Noted before the advance, so the listing shows where the reserved block starts; .org notes
    // its address after the move, to show the new location.
    as.note_address();
    as.advance(static_cast<uint32_t>(v->addend));
}

// The operand text is not split at commas: it must be one quoted string. For .asciz a zero byte is
// added, so "AB" emits three bytes.
void ascii(Assembler& as, std::string_view operands, bool terminated) {
    auto s = quoted(as, operands);
    if (!s) {
        // Keep the size of pass 1 and pass 2 alike: nothing is emitted for a bad string.
        return;
    }
    if (terminated) s->push_back('\0');
    string_bytes(as, *s);
}

} // namespace

bool is_directive(std::string_view upper_name) {
    return find_directive(upper_name) != nullptr;
}

// Expects the mnemonic in upper case. The operand text is passed on unsplit, since each handler
// has its own syntax.
void assemble_directive(Assembler& as, std::string_view upper_name, std::string_view operands) {
    const DirectiveName* d = find_directive(upper_name);
    if (!d) return as.error("unknown directive '" + std::string(upper_name) + "'");
    switch (d->kind) {
    case Directive::Title: return;
    case Directive::Module: return module(as, operands);
    case Directive::Area: return area(as, operands);
    case Directive::Org: return org(as, operands);
    case Directive::Globl: return globl(as, operands);
    case Directive::Local: return local(as, operands);
    case Directive::Byte: return data(as, operands, false);
    case Directive::Word: return data(as, operands, true);
    case Directive::Space: return space(as, operands);
    case Directive::Ascii: return ascii(as, operands, false);
    case Directive::Asciz: return ascii(as, operands, true);
    case Directive::Line: return line(as, operands);
    }
}

} // namespace okrand
