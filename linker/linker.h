// The linker's records (input files, modules, areas, contributions, symbols) and the state of
// one run. Records come from the run's Arena and hold plain pointers to one another; nothing is
// freed before the run ends.
#pragma once

#include "arena.h"
#include "io.h"

#include "banks.h"
#include "library_format.h"
#include "names.h"
#include "object_format.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace felvor {

inline constexpr const char* version = "V01.50";

// The host's path limit, which bounds list-file lines and completed file names.
inline constexpr std::size_t path_limit = kit::kPathLimit;

// Object lines are read into a buffer of this many characters.
inline constexpr std::size_t object_line_limit = 127;

// A name of an area, symbol or module, zero-padded. Names are told apart on as many
// characters as the assembler may write, so that every name the compiler keeps distinct (63
// characters and the leading '_') stays distinct through the link.
struct Name {
    std::array<char, kit::object::kNameLimit> chars;

    std::string text() const;   // the characters before the first zero byte
    std::string padded() const; // padded with blanks to 16 characters; a longer name whole
};

// The width of a name's column in the map.
inline constexpr std::size_t name_column = 16;

struct Area;
struct Contribution;
struct Module;
struct Symbol;

struct Library;

struct InputFile {
    InputFile* next;
    const char* name; // exactly as given
    Library* library; // set in pass 1 when the file is a library
};

// A member of a library and why it was linked.
struct LibraryMember {
    kit::library::Member place;
    std::vector<Name> defines; // the names of its S lines that define
    bool taken = false;
    Name needed_for{}; // the name that pulled it in; all zero for an always member
};

// A library read in pass 1 and kept for pass 2.
struct Library {
    InputFile* file;
    std::string path;
    std::string text;
    std::vector<LibraryMember> members;
};

struct Module {
    Module* next;
    InputFile* file;
    std::int16_t area_count;
    Contribution** area_slots;
    std::int16_t symbol_count;
    Symbol** symbol_slots;
    // Slots are filled in line order and never emptied: the next free one is this many in.
    std::int16_t areas_filled;
    std::int16_t symbols_filled;
    bool home; // declares _HOME: its _CODE and _DATA stay in bank 0 of a banked link
    Name name;
};

// Where an area's addresses lie. Ordinary areas are laid one after another from their bases;
// the others have their own window.
enum class AreaKind : std::uint8_t {
    ordinary,
    rom_bank,    // _CODE_n, _DATA_n of a banked link: at 4000 in ROM bank n
    ram_bank,    // _SRAM, _SRAM_n: at A000 in cartridge RAM bank n
    trampolines, // _BANKCALLS, made by a banked link in bank 0
};

struct Area {
    Area* next;
    Contribution* contributions;
    Contribution* last_contribution;
    std::uint16_t address;
    std::uint16_t size;
    std::uint8_t flags;
    AreaKind kind;
    bool code;          // a rom_bank area of code (_CODE_n) rather than data
    bool data_reported; // a banked link has reported this area's data outside ROM
    std::uint16_t bank; // the ROM or RAM bank of a rom_bank or ram_bank area; else 0
    Name name;
};

struct Contribution {
    Contribution* next;
    Area* area;
    Module* module;
    std::uint16_t address;
    std::uint16_t size;
    std::uint32_t id; // position among all contributions, for the map's gathering
};

inline constexpr std::uint8_t symbol_referenced = 0x01;
inline constexpr std::uint8_t symbol_defined = 0x02;
inline constexpr std::uint8_t symbol_trampolined = 0x04; // chosen for a trampoline

struct Symbol {
    Symbol* next; // next of the same bucket
    Contribution* contribution;
    // The module a local name belongs to (an S line marked local, or the trampoline or stub of
    // such a function); nullptr for a global. A local is in no bucket and resolves only its own
    // module's slots.
    const Module* owner;
    Symbol* trampoline; // a banked link's "<name>.far" in bank 0 that calls this one
    std::uint8_t flags;
    std::uint16_t value;
    Name name;
};

inline constexpr std::size_t bucket_count = 64;

enum class OutputFormat { none, intel_hex, s19 };
enum class Radix { hexadecimal, octal, decimal };
enum class ByteOrder { high_first, low_first };

struct LinkSettings {
    bool case_sensitive = false;
    bool echo = true;
    OutputFormat format = OutputFormat::none;
    bool map_wanted = false;
    Radix map_radix = Radix::hexadecimal;
    bool symbols_wanted = false; // -y: the symbol file for debuggers
    const char* output_name = nullptr;
    std::vector<const char*> base_definitions;
    std::vector<const char*> global_definitions;
    bool banked = false;                           // -r: switchable ROM banks at 4000
    unsigned last_bank = kit::banks::kLastRomBank; // -rN
};

// A field that pass 1 of a banked link notes, to know which functions need a trampoline: a
// symbol slot of its module, or an area slot and the offset in it (an assembler names a global
// of its own module so), and the contribution that holds the field.
struct SymbolReference {
    Module* module;
    Contribution* from;
    std::uint16_t slot;
    std::uint16_t offset; // of an area slot's reference
    bool area;
    bool call;
};

// A CALL (any condition) that pass 1 of a banked link notes: the field names a function by a
// symbol slot, or by an area slot and the offset in it, and lies at `field` in `from`. When it
// calls from one switchable bank into another, it gets a stub of its own.
struct CallSite {
    Module* module;
    Contribution* from;
    std::uint16_t slot;
    std::uint16_t offset; // of an area slot's reference
    std::uint16_t field;  // the field's offset in `from`; the opcode is the byte before it
    bool area;
};

// A call site's stub in _BANKCALLS: it maps the function's bank, calls it, maps the caller's
// bank again and jumps back to the instruction after the call, which the linker turned into a
// jump to the stub.
struct SiteStub {
    Symbol* target;
    Symbol* symbol; // "<name>.far.NNNN"
    const Contribution* from;
    std::uint16_t field;
    unsigned caller_bank;
};

// The read position in one line of text. The end reads as a zero character and does not
// advance.
struct LineCursor {
    std::string_view text;
    std::size_t pos = 0;

    char peek() const { return pos < text.size() ? text[pos] : '\0'; }
    char get() { return pos < text.size() ? text[pos++] : '\0'; }
    void unget() {
        if (pos > 0) --pos;
    }
    void skip_blanks() {
        while (peek() == ' ' || peek() == '\t') ++pos;
    }
    char get_nonblank() {
        skip_blanks();
        return get();
    }
};

// Where the code of a C source line begins, from an object's L line, relocated.
struct SourceLine {
    unsigned bank;
    std::uint16_t address;
    std::string file;
    unsigned long line;
};

inline constexpr std::size_t text_capacity = 16;

struct TextBuffer {
    std::uint16_t count = 0;
    std::array<std::uint16_t, text_capacity> value{};
    std::array<bool, text_capacity> keep{};
    bool pending = false; // filled by a text line that no R or P line has used yet
};

struct PageDefinition {
    Area* area = nullptr;
    Contribution* contribution = nullptr;
    std::uint16_t offset = 0;
};

// The work RAM that the globals leave to the heap of malloc: from the first even address after
// them to the sprite table's copy.
struct HeapRoom {
    std::uint16_t start;
    std::uint16_t end;
};

// The run-time's empty area after every global: a link that has it holds the run-time's
// globals, and the RAM they leave is checked and shown.
inline constexpr std::string_view globals_end_area = "_BSSEND";

struct MapPager {
    std::uint16_t page = 0;
    std::uint16_t counter = 0;
};

// Everything one run of the linker works on.
struct Linker {
    Linker(Host& host, TextSink& out, TextSink& err, std::size_t pool_limit)
        : host(host), out(out), err(err), pool(pool_limit) {}

    Host& host;
    TextSink& out;
    TextSink& err;
    Arena pool;
    bool failed = false;       // a fatal condition ended the run
    unsigned image_errors = 0; // problems that make the output wrong; the run goes on

    LinkSettings settings;
    InputFile* first_file = nullptr;
    InputFile* last_file = nullptr;

    // Records built in pass 1.
    Module* first_module = nullptr;
    Module* last_module = nullptr;
    Area* first_area = nullptr;
    Area* last_area = nullptr;
    std::uint32_t contribution_total = 0;
    std::array<Symbol*, bucket_count> buckets{};
    // Lookup indexes keyed by the name as compared; the lists above keep the order.
    std::unordered_map<std::string, Symbol*> symbol_index;
    std::unordered_map<std::string, Area*> area_index;
    std::vector<std::unique_ptr<Library>> libraries;
    // The members linked because they were needed, in the order pass 1 read them.
    std::vector<std::pair<Library*, std::size_t>> taken_members;
    std::vector<Symbol*> local_symbols;             // in the order they were made
    std::vector<SymbolReference> symbol_references; // banked links only
    Area* trampoline_area = nullptr;
    bool placement_failed = false;           // a module that found no bank stays in bank 0
    std::vector<Symbol*> trampoline_targets; // in the order of their trampolines
    std::vector<CallSite> call_sites;        // pass 1: every CALL that may need a stub
    std::vector<SiteStub> site_stubs;        // after the trampolines, in this order
    std::unordered_map<std::uint64_t, std::size_t> site_stub_at; // contribution id, field
    bool rom_bank_high_page = false;   // the stubs write .rom_bank with LDH
    std::uint32_t bank_calls_size = 0; // _BANKCALLS: the trampolines and the stubs
    std::optional<HeapRoom> heap;      // set when the run-time's globals fit below their end
    // The globals defined in banked code by contribution and offset, to know a function that a
    // field names by its area.
    std::unordered_map<std::uint64_t, Symbol*> banked_entries;
    TextBuffer noted_text; // pass 1 of a banked link: the latest T line
    const Module* noted_module = nullptr;
    std::unordered_set<std::uint64_t> noted_places; // of noted_module's references

    // Reading state.
    int pass = 0;
    InputFile* current_file = nullptr;
    unsigned line_number = 0;
    int line_radix = 10;
    ByteOrder byte_order = ByteOrder::low_first;
    Module* current_module = nullptr;
    Module* next_module = nullptr; // pass 2: the module the next H line selects
    Contribution* current_contribution = nullptr;

    // Pass 2.
    TextBuffer text;
    PageDefinition page;
    std::unique_ptr<TextSink> output;
    std::unique_ptr<TextSink> map;
    std::unique_ptr<TextSink> symbols;
    std::string output_path;
    std::string map_path;
    std::string symbols_path;
    std::vector<SourceLine> source_lines; // pass 2, for the line table beside the symbols
    std::unique_ptr<TextSink> lines;
    std::string lines_path;
    MapPager pager;
    std::uint32_t hex_upper = 0; // the upper 16 bits of the last extended address written
    bool wide_records = false;   // S2 records written
};

// --- diagnostics.cpp: every message leaves through here.
// The file a module was read from, as given, for the "FILE: error: ..." lines that editors and
// build tools read ("felvor" when the module is not known).
std::string module_file(const Module* module);
// A warning on standard error; the link goes on.
void warn(Linker& linker, const char* format, ...) __attribute__((format(printf, 2, 3)));
// A fatal condition: the message on standard error, and the run is marked failed.
// Always returns false so that callers can `return fatal(...)`.
bool fatal(Linker& linker, const char* format, ...) __attribute__((format(printf, 2, 3)));
// A warning about a fault that makes the linked image wrong (an undefined global, a relocation
// error, a malformed line, overlapping areas, a symbol defined twice): written as a warning,
// and the link ends with status 1 although its outputs are written.
void image_error(Linker& linker, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Such a fault's report, written to standard error and then, when the map is open, to the map.
void report_image_error(Linker& linker, const std::string& text);
// "_CODE_3 (12000 bytes), _DATA_3 (6000 bytes)" for the areas that hold anything.
std::string sizes_of(const std::vector<const Area*>& areas);
std::string format_text(const char* format, ...) __attribute__((format(printf, 1, 2)));

// --- names.cpp: character classes, the name rule, areas and symbols.
bool is_letter(char c);         // A to Z, a to z, $ . _
bool is_name_character(char c); // letters and digits
Name read_name(LineCursor& cursor);
std::string name_key(const Linker& linker, const Name& name);
Symbol* find_symbol(Linker& linker, const Name& name);
Symbol* find_or_create_symbol(Linker& linker, const Name& name);
// A new local name of owner's, in no bucket; nullptr when the pool is exhausted.
Symbol* make_local_symbol(Linker& linker, const Name& name, const Module* owner);
// The name a symbol file shows: a local's with its module before it ("level._draw").
std::string shown_name(const Symbol& symbol);
// Finds or creates the area and adds a contribution to it for the current module.
Contribution* add_contribution(Linker& linker, const Name& area_name);
Area* find_area(Linker& linker, const Name& name);
// Finds the area or appends a new one to the area list; nullptr when the pool is exhausted.
Area* find_or_create_area(Linker& linker, const Name& name);
Name make_name(std::string_view text); // cut to the longest name
std::uint16_t absolute_value(const Symbol& symbol);
Contribution* area_slot(const Module& module, std::uint16_t number);
Symbol* symbol_slot(const Module& module, std::uint16_t number);
char* copy_text(Linker& linker, std::string_view text); // nullptr when the pool is exhausted

// --- command_line.cpp
// Processes the arguments; false when the run must end (with its status in linker.failed or
// the usage text written).
bool parse_command_line(Linker& linker, const std::vector<std::string>& args);
// Completes `name` with `extension`; empty when the result exceeds the path limit (the
// message is then already written).
std::string complete_name(Linker& linker, std::string_view name, std::string_view extension);
void print_usage(Linker& linker);

// --- object_reader.cpp
std::uint16_t read_number(Linker& linker, LineCursor& cursor);
std::uint16_t read_word(Linker& linker, LineCursor& cursor);
bool more_items(LineCursor& cursor);
// After an S line's value: whether the word that follows marks a local definition.
bool local_marker(LineCursor& cursor);
// Handles one object line; false after a fatal condition.
bool dispatch_line(Linker& linker, std::string_view line);
// Reads every line of one object file and dispatches it; false after a fatal condition.
bool read_object(Linker& linker, ByteSource& source, const std::string& path);

// --- library.cpp: libraries of modules.
// The name an input is opened by: a library named NAME.lib keeps its extension, every other
// name is completed with .rel. Empty when too long (the message is then written).
std::string input_path(Linker& linker, const InputFile& file);
// Reads one opened input of pass 1: an object file, or a library, whose always members are
// read at once and whose other members are kept. False after a fatal condition.
bool read_input(Linker& linker, InputFile& file, ByteSource& source, const std::string& path);
// Pass 2: a library's always members again, from the text pass 1 kept.
bool reread_always_members(Linker& linker, Library& library);
// The end of pass 1: every library member that defines a name still undefined, read in, until
// no more is needed. Pass 2: the same members in the same order. False after a fatal condition.
bool read_needed_members(Linker& linker);
// The map's list of the members linked from libraries and why; nothing without libraries.
void write_library_members(const Linker& linker, TextSink& map);

// --- expression.cpp
std::uint16_t evaluate_expression(Linker& linker, LineCursor& cursor, int level = 0);

// --- banking.cpp: the banked link between the passes, and the bank of a place.
// Gives every area its kind and bank by its name (_SRAM always; ROM banks with -r).
void classify_areas(Linker& linker);
// Pass 1 of a banked link: notes the symbol fields of an R line.
void note_references(Linker& linker, LineCursor& cursor);
// Pass 1 of a banked link: keeps a T line's items for the R line after it.
void note_text(Linker& linker, LineCursor& cursor);
// Moves each placeable module's _CODE and _DATA into a ROM bank; reports what cannot fit.
// False when the pool is exhausted.
bool place_modules(Linker& linker);
// Makes _BANKCALLS: a stub for every CALL from one switchable bank into another, and a
// trampoline for every other banked function called from another bank or whose address is
// taken. False when the pool is exhausted.
bool make_trampolines(Linker& linker);
// Puts the areas in the order of the banked layout: bank 0's areas together, then the banks.
void order_banked_areas(Linker& linker);
// The bank limits of a banked link: bank 0, each ROM bank, each RAM bank; .bank_call.
void check_banks(Linker& linker);
// After pass 2: the records of the trampolines and the stubs.
void write_trampolines(Linker& linker);
// A field's mode: the bank of its reference, or the target of a call or jump.
inline bool is_bank_of_field(unsigned mode) {
    return (mode & kit::object::kRelBankOf) == kit::object::kRelBankOf;
}
inline bool is_call_field(unsigned mode) {
    return (mode & kit::object::kRelCall) != 0 && !is_bank_of_field(mode) &&
           (mode & kit::object::kRelByte) == 0;
}
// The stub of the call whose field lies at `field` in `piece`, or nullptr.
const SiteStub* site_stub(const Linker& linker, const Contribution& piece, std::uint16_t field);
// The opcode that jumps where the CALL opcode calls (CD -> C3, C4 -> C2 ...).
std::uint8_t jump_for_call(std::uint8_t call);
// The global defined at `offset` of a contribution of banked code, or nullptr.
Symbol* banked_entry(const Linker& linker, const Contribution* piece, std::uint16_t offset);
// Whether a symbol field of text in field_area is resolved to the target's trampoline.
bool uses_trampoline(unsigned mode, const Area& field_area, const Symbol& target);
// Whether a call or relative jump from field_area reaches into another switchable bank
// without a trampoline: a place it cannot reach.
bool crosses_banks(unsigned mode, const Area& field_area, const Area* target_area);
// The bank a symbol's bank-of field gives.
unsigned bank_of(const Linker& linker, const Symbol& symbol);
unsigned bank_of(const Linker& linker, const Contribution* piece, std::uint16_t address);
// The bank a symbol file and a banked map show for an area.
unsigned shown_bank(const Area& area);
// The bytes an area spans, without the 16-bit wrap of its size.
std::uint32_t area_extent(const Area& area);

// --- addresses.cpp
void apply_base_definitions(Linker& linker);
void assign_addresses(Linker& linker);
void apply_global_definitions(Linker& linker);
// Checks that no area runs past FFFF and that no two relocatable areas share an address
// (not after a banked link's placement failed).
void check_layout(Linker& linker);
// In a link with the run-time's end of the globals in work RAM: checks that the globals end at
// or below the sprite table's copy, and notes the heap's room for the map.
void check_globals(Linker& linker);
// Returns the number of reports written.
// With editor_lines, each report is followed by "FILE: error: ..." with the whole name and the
// referencing module's file, for editors and build tools (standard error, not the map).
unsigned report_undefined_globals(Linker& linker, TextSink& sink, bool editor_lines);

// --- relocation.cpp (pass 2)
void text_line(Linker& linker, LineCursor& cursor);
void relocation_line(Linker& linker, LineCursor& cursor);
void paging_line(Linker& linker, LineCursor& cursor);

// --- hex_output.cpp
// The buffer's record, for text of `area`.
void write_data_record(Linker& linker, Area& area);
void write_end_record(Linker& linker);

// --- map_file.cpp
void write_map(Linker& linker, TextSink& map);
std::string radix_number(const Linker& linker, std::uint16_t value); // "%04X\n" and the like

// --- symbol_file.cpp
void write_symbols(Linker& linker, TextSink& sink);
void source_line(Linker& linker, LineCursor& cursor); // an L line of pass 2
void write_lines(Linker& linker, TextSink& sink);
void remove_stale_lines(Linker& linker);

} // namespace felvor
