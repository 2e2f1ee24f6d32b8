// The state of one assembly: areas, symbols, the location counter, and what pass 2 writes.
#pragma once

#include "diagnostics.hpp"
#include "object_writer.hpp"
#include "symbol_table.hpp"
#include "value.hpp"

#include "object_format.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace okrand {

struct Area {
    std::string name;
    uint8_t flags = 0;
    bool flags_given = false;
    uint32_t pc = 0;   // location counter, an offset in the area
    uint32_t size = 0; // highest offset reached
    bool overflow_reported = false;
    int first_line = 0; // where it was first named
};

using kit::object::kAreaAbsolute;
using kit::object::kAreaOverlaid;
using kit::object::kAreaPaged;

enum class SymbolKind { Undefined, Label, Equate };

struct Symbol {
    std::string name;
    SymbolKind kind = SymbolKind::Undefined;
    Value value;
    bool global = false;      // named on a .globl line
    bool local = false;       // named on a .local line: listed for the linker, kept to the module
    int local_line = 0;       // that line, for messages
    bool referenced = false;  // used by pass 2 while undefined: an external reference
    bool known_early = false; // its value was fully known in pass 1 at its definition
    int def_line = 0;
    int use_line = 0;        // first use while undefined, for messages
    int ref_slot = -1;       // slot number of its reference S line
    std::string equate_text; // the expression of an equate, for re-evaluation

    // Whether the object carries its definition on an S line (a global or a .local name).
    bool defined_in_object() const { return (global || local) && kind != SymbolKind::Undefined; }
};

// Where the code of a source line begins, from a .line directive.
struct SourceLineRecord {
    int area = 0;
    uint32_t offset = 0;
    long line = 0;
    std::string file;
};

// One listed source line of pass 2.
struct ListedLine {
    int line = 0;
    bool has_address = false;
    uint32_t address = 0;
    size_t first_byte = 0; // index into Assembler::listed_bytes
    size_t byte_count = 0;
    std::string error;
};

struct ListedByte {
    uint8_t value;
    bool relocated;
};

struct Assembler {
    explicit Assembler(std::string_view file_name, bool want_listing)
        : diag(file_name), want_listing(want_listing) {}

    Diagnostics diag;
    bool want_listing;

    int pass = 1;
    int line_no = 0;
    bool line_failed = false; // an error was reported on this line already

    std::string module_name;
    int module_line = 0;
    std::vector<Area> areas;
    int current_area = -1;
    uint32_t statement_pc = 0; // location at the start of the current statement

    std::vector<Symbol> symbols;
    SymbolTable symbol_index;
    std::vector<int> ref_order; // symbols written as references, in slot order

    // Lines of pass 1 that defined an already defined name; reported in pass 2.
    std::vector<int> duplicate_lines;
    std::vector<std::string> duplicate_names;
    size_t next_duplicate = 0;

    ObjectWriter writer;
    std::vector<SourceLineRecord> line_records;
    std::vector<std::string_view> scratch_operands; // reused by every instruction
    std::vector<ListedLine> listed;
    std::vector<ListedByte> listed_bytes;

    // Reports an error on the current line (pass 2 only, the first one per line).
    void error(std::string_view text);

    int find_symbol(std::string_view name) const;
    int intern_symbol(std::string_view name);
    int area_for_output(); // the current area, made as _CODE when none was named
    Value here();          // the location counter as a value

    // Slot number of the reference S line for a symbol, made on first use.
    int reference_slot(int symbol);

    // The relocation of a field at `item` of its piece that holds the relocatable value v,
    // with the field's own mode bits: v's area, the slot of its external name or of the global
    // code label that named it (v then keeps only what is added to the label), or for the bank
    // of a name the bank bits and that name's slot.
    Fixup fixup_for(Value& v, uint8_t mode, uint8_t item);

    // Whether the area holds code: _CODE, or the code of a ROM bank (_CODE_3).
    bool is_code_area(int area) const;

    // Appends a piece of code to the current area.
    void emit(const Piece& piece);
    void advance(uint32_t bytes); // reserves space without writing it
    void note_address();          // shows the location on the listed line
    void set_location(uint32_t offset);
};

// Evaluates an expression. With `early`, every symbol must be known from lines before this one
// (for values that decide sizes and addresses). Reports its errors; nullopt after an error.
std::optional<Value> evaluate(Assembler& as, std::string_view text, bool early = false);

// Assembles one statement line.
void assemble_line(Assembler& as, std::string_view line);

// Directives and instructions; `name` is the upper-cased mnemonic.
bool is_directive(std::string_view upper_name);
void assemble_directive(Assembler& as, std::string_view upper_name, std::string_view operands);
void assemble_instruction(Assembler& as, std::string_view upper_name, std::string_view operands);

// The finished object text.
std::string object_text(Assembler& as);
std::string listing_text(const Assembler& as, std::string_view source);

} // namespace okrand
