// The state of one molvex run and every operation on it. Each .cpp file of the compiler
// implements one group of the member functions declared here.
#pragma once

#include "inline.h"
#include "instructions.h"
#include "molvex.h"
#include "optimiser.h"
#include "power_of_two.h"
#include "text_io.h"
#include "types.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace molvex {

// A pointer is a variable whose type has a derivation; an array's and a function's type is that
// of the element and of the value returned.
enum Ident : std::uint8_t {
    IDENT_NONE = 0, // old-style argument not typed yet
    IDENT_VARIABLE = 1,
    IDENT_ARRAY = 2,
    IDENT_FUNCTION = 4,
    IDENT_CONSTANT = 5, // an enumeration constant: its value is the offset
};

enum Storage : std::uint8_t {
    STORAGE_PUBLIC = 1,
    STORAGE_AUTO = 2,
    STORAGE_EXTERN = 3,
    STORAGE_STATIC = 4,
    STORAGE_LSTATIC = 5,
    STORAGE_REGISTER = 6,
};

enum LoopKind : std::uint8_t { LOOP_WHILE = 0, LOOP_FOR = 1, LOOP_DO = 2, LOOP_SWITCH = 3 };

constexpr int kLoopMax = 100;        // control stack entries
constexpr int kCaseMax = 100;        // case table pairs
constexpr int kLiteralMax = 2000;    // literal pool bytes
constexpr int kGotoLabelMax = 100;   // goto labels of a function
constexpr int kPendingGotoMax = 200; // gotos of a function to labels further on
constexpr int kLineMax = 4095;       // characters of a source line
constexpr int kEntryBytes = 22;      // size of a symbol entry, for the "global pool" summary
constexpr int kNestingMax = 1000;    // nesting of expressions and statements before we refuse
constexpr int kObjectMax = 0x7FFF;   // bytes of a structure, as sizeof can give them

constexpr int kParamsUnknown = -1; // a function known only from a call or from "f()"
constexpr int kLongParamsMax = 32; // the parameters whose width a prototype's type decides

struct SymbolEntry {
    Name name{};
    std::uint8_t ident = 0;
    CType type{};
    std::uint8_t storage = 0;
    int offset = 0; // element count, stack offset, label number, function mark or value
    int bytes = 0;  // size in bytes of a local, for sizeof
    int params = kParamsUnknown;   // a function's parameter count, when a prototype gave it
    bool variadic = false;         // "..." ends the parameters: more arguments may follow
    bool initialised = false;      // its storage and initial value were written at its definition
    std::uint32_t long_params = 0; // bit n: a prototype made parameter n a long
    // The stores into it the code has made so far and what the last one stored, and whether
    // its address was taken: what a loop needs to know its counter's range.
    int writes = 0;
    std::uint8_t last_write = 0; // a WriteKind
    long written_value = 0;      // of a constant stored
    bool address_taken = false;
    // Of a function, what its declarations said (kInlineWritten...): an inline definition is the
    // module's own unless a declaration of it says extern or leaves inline out; a static
    // inline one is the module's own always, so that a header may hold it.
    std::uint8_t linkage_marks = 0;

    bool kept_in_module() const;
    // A name of this module alone: a static variable or function, or an inline function the
    // module keeps and defines. The assembly lists it .local, so that no other module's name
    // answers it.
    bool module_local() const;
};

// What the last store into a variable was.
enum WriteKind : std::uint8_t {
    kWriteOther = 0,
    kWriteConstant = 1, // a constant, written_value
    kWriteStepUp = 2,   // ++
    kWriteStepDown = 3, // --
};

enum LinkageMark : std::uint8_t {
    kInlineWritten = 1, // "inline"
    kPlainWritten = 2,  // without "inline", or with "extern"
    kStaticWritten = 4,
};

inline bool SymbolEntry::kept_in_module() const {
    return ident == IDENT_FUNCTION && (linkage_marks & kInlineWritten) != 0 &&
           ((linkage_marks & kStaticWritten) != 0 || (linkage_marks & kPlainWritten) == 0);
}

inline bool SymbolEntry::module_local() const {
    if (storage == STORAGE_STATIC) return true;
    if (ident != IDENT_FUNCTION) return false;
    // An inline declaration alone may be answered by another file's definition, as before.
    return (linkage_marks & kStaticWritten) != 0 || (kept_in_module() && offset == IDENT_FUNCTION);
}

struct LoopEntry {
    int local_level = 0;
    int stack_level = 0;
    LoopKind kind = LOOP_WHILE;
    int cond_label = 0;
    int step_label = 0;
    int body_label = 0;
    int exit_label = 0;
    bool on_long = false; // a switch on a long: its cases must fit an int
};

// A label of goto, known in its function from its first mention on.
struct GotoLabel {
    Name name{};
    int label = 0;
    int stack_level = 0; // where it is defined
    bool defined = false;
};

// A goto whose label was not defined yet: it jumps to a stub, written after the function,
// that moves the stack to the label's level once that is known.
struct PendingGoto {
    int stub = 0;
    int target = 0; // index of the GotoLabel
    int stack_level = 0;
};

struct CaseEntry {
    int value = 0;
    int label = 0;
};

// What one level of the expression parser hands back: the symbol named (if any), the type of
// the object whose address is in HL (empty when the value is fetched by name or is already in
// HL), and the type of the value.
struct LValue {
    SymbolEntry* symbol = nullptr;
    CType indirect_type{};
    CType type{};
    int array_count = 0; // an array member whose address is in HL: its element count
    // A long constant whose high word is not in DE yet: complete_long loads it.
    bool high_pending = false;
    int pending_high = 0;
};

// Where a piece of the text lies: the line (by the count of lines read) and its columns.
struct SourceSpot {
    unsigned long line = 0;
    int start = -1;
    int end = -1;
};

// A name that typedef made a type: what it stands for, an array's element count (0 for no
// array), and the block depth it was declared at (0: the file).
struct TypedefEntry {
    Name name{};
    CType type{};
    int count = 0;
    int depth = 0;
};

// A structure's or union's tag, known in the block it was declared in and those inside it.
struct TagEntry {
    Name name{};
    Record* record = nullptr;
    int depth = 0;
};

// A constant expression's value: a number or, in an initialiser, an address plus a number of
// bytes, the address being a global's or a label's (a local static's, the string pool's), or
// the bank of a global plus a number (__bank), which the linker fills in as it does addresses.
struct ConstValue {
    long value = 0;
    CType type = kIntType; // unsigned after a cast to unsigned; for an address, its pointer type
    const SymbolEntry* symbol = nullptr;
    int label = -1;
    bool bank_of = false; // the symbol's bank, not its address

    bool is_address() const { return symbol != nullptr || label >= 0; }
};

// What an automatic array's initialiser held when it was read before the array's storage was
// taken: a string, left in the pool, or the constants of a list that gave the size.
struct LocalArrayInit {
    enum class Kind : std::uint8_t { none, string, constants, data };
    Kind kind = Kind::none;
    int data_label = 0; // of the bytes of a structure's list, written in ROM
    int string_offset = 0;
    int string_length = 0; // with its NUL
    std::vector<ConstValue> values;
};

// The initial bytes of an object made of parts of different sizes (a structure, an array of
// them): each byte is one of its own or the first or second of a word. A part is written at the
// position, which moves on past it; a designator may move the position back over parts written
// already, and what is written there then replaces them.
struct DataBlock {
    struct Item {
        ConstValue value;
        bool word = false;
    };
    int bytes = 0; // the position: where the next part goes

    void add(const ConstValue& value, bool word);
    // A value of a scalar type: a byte, a word, or a long's two words, its low one first as
    // the run-time reads it (an address's high word is 0).
    void add_scalar(const ConstValue& value, const CType& type);
    // On to size, the bytes not written 0.
    void pad_to(int size) { bytes = std::max(bytes, size); }
    void seek(int offset) { bytes = offset; }
    // The bytes the object holds.
    int size() const { return std::max(bytes, static_cast<int>(slots_.size())); }
    // The bytes and words in order, a 0 byte for each byte not written.
    std::vector<Item> items() const;

private:
    enum class Slot : std::uint8_t { unwritten, byte, word, word_rest };
    struct Entry {
        ConstValue value;
        Slot slot = Slot::unwritten;
    };
    // A word overwritten in part becomes two bytes (an address in it is lost, as the member of
    // a union written after it takes its place).
    void split_word(std::size_t first);
    std::vector<Entry> slots_;
};

class Compiler {
public:
    // console takes the three-line reports, diagnostics the one-line FILE:LINE form.
    Compiler(const Options& options, TextOut& console, TextOut& diagnostics)
        : opt_(options), console_(console), diagnostics_(diagnostics) {}

    // Compiles one opened source into out. Returns the number of errors.
    int compile(std::string_view source_name, TextIn& in, TextOut& out);

private:
    // ---- run control and error reports (driver.cpp)
    void reset_file_state();
    void top_level();
    void dump_globals();
    void write_summary();
    void write_error_lines(std::string_view message);
    // The message as the reports give it; detail names what it is about on the FILE:LINE line.
    // False when it was not reported, as a consequence of an error reported before.
    bool report_error(std::string_view message, std::string_view detail = {});
    void report_warning(std::string_view message);
    // An error of the input itself, reported also inside a statement that had one already.
    void report_input_error(std::string_view message);
    // The statement or declaration that had an error has ended: the next error is reported.
    void end_of_construct() { in_error_ = false; }
    void write_diagnostic(std::string_view severity, std::string_view message,
                          std::string_view detail);
    void report_illegal_name() { report_error("illegal symbol name"); }
    void report_already_defined(const char* name);

    // ---- source input and lexical primitives (input.cpp)
    void read_line();
    bool is_line_marker() const;
    void read_line_marker();
    void clear_line() {
        line_pos_ = 0;
        line_[0] = 0;
        raw_line_[0] = 0;
    }
    void drop_rest_of_line() {
        clear_line();
        read_line();
    }
    bool at_end_of_input() const { return input_ended_ && cur_char() == 0; }
    char cur_char() const { return line_[line_pos_]; }
    // The byte at the current position as it was read, all eight bits of it.
    unsigned char raw_char() const { return static_cast<unsigned char>(raw_line_[line_pos_]); }
    char peek_char() const { return cur_char() == 0 ? 0 : line_[line_pos_ + 1]; }
    char get_char() {
        char c = cur_char();
        if (c != 0) ++line_pos_;
        return c;
    }
    char next_input_char();
    void skip_blanks() {
        char c = cur_char();
        if (c != ' ' && c != '\t' && c != 0) return;
        skip_blanks_slow();
    }
    void skip_blanks_slow();
    const char* here() const { return &line_[line_pos_]; }
    // Whether the text at the current position begins with lit (which holds no NUL).
    bool at_token(std::string_view lit) const {
        const char* s = here();
        for (std::size_t i = 0; i < lit.size(); ++i)
            if (s[i] != lit[i]) return false;
        return true;
    }
    // Both are tried at nearly every token, mostly in vain: the test of the first character
    // stays inline and only a likely match goes on to the full comparison.
    bool match_token(std::string_view lit) {
        skip_blanks();
        if (!lit.empty() && (cur_char() != lit[0] || !at_token(lit))) return false;
        line_pos_ += static_cast<int>(lit.size());
        return true;
    }
    bool match_keyword(std::string_view word) {
        skip_blanks();
        return !word.empty() && cur_char() == word[0] && match_keyword_rest(word);
    }
    bool match_keyword_rest(std::string_view word);
    bool read_symbol_name(Name& name);
    bool at_statement_end();
    void need_semicolon();
    char skip_to_code();
    void skip_to_statement_end();
    void skip_declaration();
    void skip_braced_group();
    void skip_initial_value();
    void skip_to_closing_paren();
    void skip_quoted();
    void need_token(std::string_view lit);
    void skip_token();
    void copy_asm_block();

    // ---- output primitives (codegen.cpp)
    void out_char(char c) {
        if (c != 0) out_->put(c);
    }
    void out_str(std::string_view s) { out_->write(s); }
    void out_newline() { out_->put('\n'); }
    void out_tab_str(std::string_view s) {
        out_->put('\t');
        out_->write(s);
    }
    void out_line(std::string_view s) {
        out_tab_str(s);
        out_newline();
    }
    void out_decimal(int n);
    void out_number(long n);
    void out_name(const char* name) {
        out_->put('_');
        out_->write(name);
    }
    // An instruction, after what was written so far.
    void emit(Op op, Operand dst = {}, Operand src = {}) { out_->add(op, dst, src); }
    void emit(Op op, Cond cond, Operand dst) { out_->add(op, cond, dst); }

    // ---- symbol tables, labels, control stack, case table (symbols.cpp)
    SymbolEntry* find_global(const char* name);
    SymbolEntry* find_local(const char* name);
    SymbolEntry* find_in_scope(const char* name);
    SymbolEntry* add_global(const char* name, int ident, CType type, int offset, int storage);
    SymbolEntry* add_local(const char* name, int ident, CType type, int value, int storage);
    // The symbol of the function's static of this name, declared now: after the function and
    // its name, numbered when the function repeats the name (empty when it would be too long).
    std::string function_static_symbol(const Name& name);
    // The locals and the names of the function whose definition begins.
    void enter_function(const Name& name);
    // One of the names every file starts with (memory, stack), not the user's.
    bool is_predeclared(const SymbolEntry* sym) const;
    int element_count(const SymbolEntry& array) const;
    int new_label() { return label_counter_++; }
    void print_label(int n);
    void define_label(int n);
    bool push_loop(const LoopEntry& entry);
    LoopEntry* top_loop();
    void pop_loop();
    LoopEntry* find_loop();
    LoopEntry* top_switch();
    int add_case(int value);

    // ---- code generator (codegen.cpp)
    // Writes the code of the item just compiled, rewritten first under -O.
    void emit_pending();
    // A constant as an operand: a number, or a name, label or bank with its byte offset.
    Operand constant_operand(const ConstValue& value) const;
    // A name kept for as long as the lists that name it (a routine's made up, a function's).
    const char* kept_name(std::string_view name);
    void gen_header(std::string_view source_name);
    void gen_code_area() { gen_area(code_area_); }
    void gen_data_area() { gen_area(data_area_); }
    void gen_storage_area() { gen_area("_BSS"); }
    // The storage of the file's globals: _BSS, or cartridge RAM under #pragma save.
    void gen_global_storage_area() { gen_area(global_area_); }
    void gen_area(std::string_view name) {
        out_tab_str(".area\t");
        out_str(name);
        out_newline();
    }
    void gen_globl(const SymbolEntry& sym);
    void gen_def_byte() { out_tab_str(".db\t"); }
    void gen_def_word() { out_tab_str(".dw\t"); }
    void gen_def_storage() { out_tab_str(".ds\t"); }
    void gen_load(Reg pair, const Operand& value) { emit(Op::ld, reg(pair), value); }
    void gen_load_global(const SymbolEntry& sym) { gen_load(Reg::hl, imm_global(sym.name.data())); }
    // HL = the address of the string pool's byte at offset.
    void gen_load_pool_address(int offset);
    void gen_copy_hl_to_de();
    void define_function_label(const Name& name);
    void gen_named_arguments_address(int named_bytes);
    void gen_push_value_under_top(const CType& type);
    void gen_long_switch_range(int beyond_cases);
    void gen_local_address(const SymbolEntry& sym);
    void gen_stack_address(int offset, int width = 0);
    void gen_object_address(const SymbolEntry& sym, int offset);
    void gen_constant(const ConstValue& value);
    void gen_initial_data(const SymbolEntry* global, int label, const CType& element, int count,
                          const std::vector<ConstValue>& values, std::string_view alias = {});
    void gen_initial_block(const SymbolEntry* global, int label, bool in_rom, const DataBlock& data,
                           std::string_view alias = {});
    // A second name, kept to the module, for the storage of a function's static whose label
    // was just written.
    void gen_static_alias(std::string_view symbol);
    void gen_clear_bytes(int count);
    void gen_copy_bytes(int count);
    int gen_count_loop(int count);
    void gen_count_loop_end(int loop);
    void gen_copy_literal(int level, int offset, int count);
    void gen_fetch_static(const SymbolEntry* sym);
    void gen_store_static(const SymbolEntry* sym);
    void gen_fetch_indirect(const CType& type);
    void gen_store_indirect(const CType& type);
    void gen_convert(const CType& from, const CType& to);
    void gen_to_bool(const CType& from);
    void gen_widen(const CType& from);
    void gen_widen_pushed(const CType& from);
    void gen_narrow_pushed();
    void gen_push_value(const CType& type);
    void gen_long_binary(const char* routine);
    void gen_load_constant(const ConstValue& value, const CType& type);
    void gen_push();
    void gen_pop();
    void gen_swap();
    void gen_swap_stack() { emit(Op::ex, mem(Reg::sp), reg(Reg::hl)); }
    void gen_call_named(const char* name);
    // The call of a function replaced by a copy of its body, when it is kept and worth it.
    bool gen_inlined_call(const char* name);
    // Under -O, the finished function of the item kept when it may be copied into calls.
    void keep_inline_body();
    void gen_call_runtime(const char* name);
    void gen_call_indirect();
    void gen_return() { emit(Op::ret); }
    int gen_adjust_stack(int new_depth);
    void gen_move_stack(int bytes);
    void gen_arg_count(int n);
    void gen_jump(int label);
    void gen_test_jump(int label, bool when_true, const CType& type = kIntType);
    void gen_switch_jump() { emit(Op::jp, target_routine(".case")); }
    void gen_double() { emit(Op::add, reg(Reg::hl), reg(Reg::hl)); }
    void gen_scale(int step);
    void gen_unscale(int step);
    void gen_halve();
    void gen_add(const LValue* lv, const LValue* lv2);
    void gen_inc(const LValue& lv);
    void gen_dec(const LValue& lv);
    void gen_binary(const char* routine);
    void gen_mod(bool is_unsigned);
    void gen_constant_step(const ConstantStep& step, bool byte = false);
    void gen_byte_shift_right(int k);
    void gen_load_number(int n);
    void gen_byte_operation(Op op, int n);
    void gen_repeated(std::initializer_list<Instr> instrs, int count);
    void gen_sign_of_a();
    void gen_byte_compare(char op, bool is_signed);
    void gen_byte_compare_constant(char op, bool is_signed, long k);
    void gen_flag_value(Cond holds);
    void gen_shift_left(int k);
    void gen_shift_through_a(int count);
    void gen_shift_right(int k);
    void gen_shift_right_signed(int k);
    void gen_negative_bias(int k);
    void gen_round_toward_zero(int k);
    void gen_low_bits(int k);
    void gen_signed_remainder(int k);
    void gen_negate();
    void gen_long_constant_step(const ConstantStep& step);
    void gen_long_shift_left(int k);
    void gen_long_shift_right(int k);
    void gen_long_low_bits(int k);

    // ---- where the file's code and data go: #pragma bank, #pragma save (placement.cpp)
    bool match_pragma();
    void skip_line_blanks();
    bool match_line_word(std::string_view word);
    void compile_pragma();
    void pragma_bank();
    void pragma_save();
    std::optional<int> read_pragma_number(int last, std::string_view what);
    bool any_definition() const;
    bool in_cartridge_ram() const { return ram_bank_ >= 0; }
    void refuse_initialised_save(const SymbolEntry& sym);
    bool read_bank_of(ConstValue& value);
    void parse_bank_of(LValue& lv);
    bool const_bank_of(ConstValue& value);
    std::optional<int> bank_known_here(const SymbolEntry& sym) const;

    // ---- types, declarations and function definitions (declarations.cpp)
    bool read_type_specifiers(CType& type);
    bool inline_specifier_follows();
    const Record* read_record(bool is_union);
    void read_members(Record& record);
    void add_anonymous_member(Record& record, const CType& type);
    bool static_assertion();
    enum class Declarator { named, function, unnamed };
    Declarator read_declarator(int type_count, CType& type, Name& name, int& count);
    Record* find_tag(const Name& tag, bool this_block_only);
    Record* new_record(const Name& tag, bool is_union);
    const TypedefEntry* typedef_named(const char* s);
    void declare_typedef();
    void add_typedef(const Name& name, const CType& type, int count);
    void end_scope();
    void check_complete(const CType& type, const char* name);
    bool refuse_unsupported_type();
    bool nested_declarator_follows();
    CType read_declarator_rest(CType type, Name& name);
    CType read_declarator_suffixes(CType type);
    CType array_of(const CType& element, int count);
    CType function_returning(const CType& result, int params, bool variadic,
                             std::uint32_t long_params = 0);
    void split_array(CType& type, int& ident, int& count);
    void resume_after_parameters() {
        if (resume_pos_ >= 0) line_pos_ = resume_pos_;
        resume_pos_ = -1;
    }
    void declare_function_of_type(const Name& name, const CType& type, int storage);
    bool declare_nested_function(const Name& name, const CType& type, int storage, bool first);
    PointerStars read_pointer_stars();
    bool restrict_qualifier_follows();
    bool type_name_follows_paren();
    void read_type_name(CType& type);
    void parse_enum();
    void declare_constant(const Name& name, int value);
    bool parse_constant_expr(int& value);
    bool const_expression(ConstValue& value);
    bool const_logical(ConstValue& value, bool or_level);
    bool const_binary(ConstValue& value, int level);
    bool const_operate(ConstValue& left, std::string_view op, const ConstValue& right);
    bool const_unary(ConstValue& value);
    bool const_conversion(ConstValue& value);
    bool const_sizeof_object(ConstValue& value);
    bool const_name(ConstValue& value);
    bool const_address_of(ConstValue& value);
    bool offset_of_follows();
    bool declare_globals(int storage);
    bool parse_global_declarators(CType type, int storage);
    bool define_or_declare_function(const Name& name, CType type, int storage, bool first);
    void declare_prototype(const Name& name, CType type, int storage);
    void note_parameters(SymbolEntry& sym, int count, bool variadic);
    void note_linkage(SymbolEntry& sym, int storage);
    bool compile_function_new(const Name& name, SymbolEntry* sym, bool label_first);
    void gen_variadic_entry(int named_bytes);
    void compile_function_old();
    // The size in brackets, after the "["; 0 for "[]". name: the array's, for the reports.
    int array_size(const char* name = "");
    void check_room(const SymbolEntry& array);
    bool read_parameters(bool defining, int& count, bool& variadic);
    bool read_argument_type(CType& type);
    bool read_argument_declarator(Name& name, CType& type, bool defining);
    void finish_function();

    // ---- initial values (initialisers.cpp)
    bool initial_value_follows();
    void initialise_global(SymbolEntry* sym);
    void initialise_local_static(const Name& name, int ident, CType type, int count);
    LocalArrayInit read_local_array_init(const CType& element, int& count);
    void store_local_array_init(const SymbolEntry& sym, int count, const LocalArrayInit& init);
    int initialise_local_list(const SymbolEntry& sym, int count);
    bool read_constant_initialiser(bool array, const CType& element, int& count,
                                   std::vector<ConstValue>& values);
    bool read_string_initialiser(int& count, std::vector<ConstValue>& values);
    void read_record_initialiser(const CType& type, bool array, int& count, DataBlock& data);
    void read_object_data(const CType& type, int count, DataBlock& data);
    void read_object_parts(const CType& type, int count, DataBlock& data);
    bool names_record_value(const CType& type);
    bool designator_follows();
    void need_designated_value();
    bool read_designator(const Record* record, int count, int element, int& index);
    bool after_designator(const CType& part, int count);
    void read_scalar_data(const CType& type, int count, DataBlock& data);
    void close_list();
    CType first_scalar(const CType& type);
    void initialise_local_record(const SymbolEntry& sym);
    bool read_constant_value(const CType& type, ConstValue& value, bool in_list);
    void literal_element(CType& type, bool& array, int& count);
    int compound_literal(CType type, LValue& lv);
    bool const_compound_literal(CType type, ConstValue& value, bool address_taken);

    // ---- statements (statements.cpp)
    void compile_statement(bool function_body);
    void dispatch_statement();
    void mark_source_line();
    void compile_compound(bool function_body);
    bool declare_locals(bool for_clause);
    void initialise_local(const SymbolEntry& sym);
    void restore_levels(int local_level, int stack_level);
    void statement_if();
    void statement_while();
    void statement_do();
    void statement_for();
    // The last comparison of a local int, fetched, with a constant, and where its code lies.
    struct CounterTest {
        const InstrList* out = nullptr;
        SymbolEntry* counter = nullptr;
        char op = 0; // < > l (<=) g (>=) = !
        long bound = 0;
        ListMark start;
        ListMark end;
    };
    bool counter_test_fits_byte(const CounterTest& test, long start, std::uint8_t step) const;
    void narrow_counter_test(const CounterTest& test, int depth);
    void statement_switch();
    void statement_case();
    void statement_default();
    void statement_return();
    void return_record();
    void statement_break();
    void statement_continue();
    void define_case_label(int label, const LoopEntry& sw);
    bool at_goto_label();
    void statement_label();
    void statement_goto();
    GotoLabel* find_goto_label(const Name& name);
    void finish_gotos();

    // ---- expression parser (expressions.cpp)
    // whole_long: a long value is wanted in DE:HL, not only its low word.
    // value_used: false for an expression statement or a for clause.
    CType parse_expression(bool allow_comma, bool whole_long = true, bool value_used = true);
    void parse_condition(int label, bool when_true);
    void push_operand(LValue& lv);
    CType balance(const LValue& left, LValue& right);
    void gen_operation(const char* routine, const CType& type);
    void gen_truth(LValue& lv);
    void complete_long(LValue& lv);
    void convert_for_store(LValue& value, const CType& target);
    bool compound_long(char op, LValue& lv, LValue& lv2);
    // "*", "/" and "%" by a constant power of two as shifts and masks (power_of_two.h).
    struct OperandPush {
        ListMark before; // where the push of the left operand begins in out_
        ListMark after;  // and where it ends
        int depth = 0;   // stack_offset_ before it
    };
    OperandPush push_left_operand(LValue& lv);
    bool shifts_allowed(const CType& left, const CType& right) const;
    bool constant_load_at_end() const;
    std::optional<long> constant_from(ListMark mark) const;
    std::optional<long> constant_ending_here() const;
    bool take_back_output(ListMark mark);
    bool step_by_constant_right(char op, LValue& lv, const LValue& lv2, const OperandPush& push);
    bool compare_bytes(char op, const CType* left, const CType& right_type, bool right_fetched,
                       const OperandPush& push);
    void gen_folded_constant(long value);
    bool fold_constants(char op, long left, ListMark left_start, LValue& lv, const LValue& lv2,
                        const OperandPush& push);
    bool multiply_by_constant_left(LValue& lv);
    bool multiply_by_pushed_constant(long value, LValue& lv, LValue& lv2);
    struct ValueCut {
        const InstrList* out = nullptr;
        ListMark start;
        ListMark end;
    };
    void cut_stored_value(const CType& target);
    bool is_value_cut(const ValueCut& cut) const;
    void drop_unused_cut();
    void gen_rvalue(const LValue& lv);
    void gen_store(const LValue& lv);
    void check_writable(const LValue& lv);
    void refuse_record(const CType& type);
    void compile_call(const SymbolEntry* sym, const Shape* callee = nullptr);
    int parse_assignment(LValue& lv);
    int parse_conditional(LValue& lv);
    int parse_logical_or(LValue& lv);
    int parse_logical_and(LValue& lv);
    int parse_bit_or(LValue& lv);
    int parse_bit_xor(LValue& lv);
    int parse_bit_and(LValue& lv);
    int parse_logical_level(LValue& lv, const char* op, bool jump_when_true,
                            int (Compiler::*operand)(LValue&));
    int parse_bit_level(LValue& lv, char op, int (Compiler::*operand)(LValue&),
                        const char* routine);
    int parse_equality(LValue& lv);
    int parse_relational(LValue& lv);
    int parse_shift(LValue& lv);
    int parse_additive(LValue& lv);
    int parse_multiplicative(LValue& lv);
    int parse_unary(LValue& lv);
    int parse_postfix(LValue& lv);
    int parse_postfix_rest(LValue& lv, int k);
    int postfix_step(LValue& lv, int k);
    void bool_step(const LValue& lv, bool inc);
    void note_step(const LValue& lv, bool inc);
    void note_counter_test(char op, const LValue& lv, const LValue& lv2, ListMark start,
                           const OperandPush& push);
    int parse_member(LValue& lv, int k, bool arrow);
    int decay(LValue& lv);
    int subscript_number_first(LValue& lv, int k);
    bool pointer_alone_follows();
    void gen_record_copy(int size);
    void gen_push_record(int size, int bytes);
    void gen_push_record_under_top(int bytes);
    void gen_offset(int offset);
    bool enter_nesting();
    void leave_nesting() { --nesting_; }

    // ---- primaries and constants (primaries.cpp)
    int parse_primary(LValue& lv);
    void parse_sizeof();
    bool name_alone_follows(bool in_parens);
    bool signed_number_follows() const;
    bool lone_number_follows(long& value) const;
    void warn_if_cut(long value, const CType& type);
    SourceSpot here_span() {
        skip_blanks();
        return SourceSpot{lines_read_, line_pos_, line_pos_};
    }
    bool hex_rule_operand(const SourceSpot& from) const;
    void check_hex_rule_comparison(bool left_hex, const CType& left, bool right_hex,
                                   const CType& right, bool ordering);
    void function_name_literal(LValue& lv);
    int size_of_expression();
    long sizeof_name(const Name& name);
    bool parse_constant(LValue& lv);
    bool read_integer_constant(ConstValue& value);
    bool parse_char_constant(int& value);
    bool parse_string_constant(int& offset);
    // The byte (0 to 255) of the escape after a backslash; report: warn about a value cut.
    int read_escape(bool report);
    void dump_literal_pool();

    // ---- state
    const Options& opt_;
    TextOut& console_;
    TextOut& diagnostics_;
    // The code of the top-level item at hand goes to item_ and reaches target_ as text at the
    // item's end, so that under -O the rewrites see a whole function at once. out_ is where
    // code goes now: item_, or a list of its own for code kept aside or parsed for its type.
    TextOut* target_ = nullptr;
    InstrList item_;
    std::string printed_; // the item's text, its buffer kept from item to item
    ItemFacts item_facts_;
    InstrList* out_ = &item_;
    // Under -O, the small leaf functions finished so far, by name, for their later calls.
    std::unordered_map<std::string, InlineBody> inline_bodies_;
    InstrList discard_; // where code parsed only for its type goes
    std::set<std::string, std::less<>> routine_names_;
    // The last constant loaded into HL by itself and where its instruction lies: an operator
    // whose operand's code is exactly that load knows the operand's value.
    struct ConstantLoad {
        const InstrList* out = nullptr;
        ListMark start;
        ListMark end;
        long value = 0;
        int negations = 0; // the CALL .neg after the load (of -value for an odd count)
    };
    ConstantLoad last_constant_;
    CounterTest last_counter_test_;
    // Labels, case labels and #asm text met: any in a loop's body may bring the code into it
    // with its counter at any value.
    int entries_ = 0;
    // The conversion that made an assignment's value the byte stored, and where it lies: an
    // expression whose value goes nowhere takes it back.
    ValueCut last_cut_;
    TextIn* in_ = nullptr;

    std::array<char, kLineMax + 1> line_{};     // the line as parsed: 7-bit characters
    std::array<char, kLineMax + 1> raw_line_{}; // the same line as read, for the copies of it
    int line_pos_ = 0;
    bool input_ended_ = false;
    bool after_cr_ = false;   // the last line ended with a carriage return
    std::string source_name_; // the user's file, from the line markers
    long line_number_ = 0;    // of the line in the buffer, in that file
    long next_line_number_ = 1;
    unsigned long lines_read_ = 0; // so that a parse can tell that it went on to another line
    bool at_first_line_ = true;    // no line of the input has been read yet
    // The preprocessor opens its output with a marker for line 1 and an empty line that is no
    // line of the source.
    bool opening_blank_ = false;
    bool echo_gate_ = true;
    // The last line a .line directive named, so that a line is marked once.
    long marked_line_ = 0;
    std::string marked_name_;

    // The symbol tables grow as a file needs them; a deque keeps the entries where they are,
    // since pointers to them are held while more are added.
    std::deque<SymbolEntry> globals_;
    int global_count_ = 0;
    int first_user_global_ = 0;
    std::deque<SymbolEntry> locals_;
    int local_count_ = 0;
    // Where the innermost block's own locals begin: a name declared there may hide an outer one.
    int scope_base_ = 0;
    // The name of the function being compiled, for __func__.
    Name function_name_{};
    // How many statics of each name the function has declared, which tells their symbols apart.
    std::unordered_map<std::string, unsigned> function_statics_;
    std::array<LoopEntry, kLoopMax> loops_{};
    int loop_count_ = 0;
    std::array<CaseEntry, kCaseMax> cases_{};
    int case_count_ = 0;
    std::array<unsigned char, kLiteralMax> literal_pool_{};
    int literal_count_ = 0;
    int literal_label_ = 0;
    int label_counter_ = 0;

    int error_count_ = 0;
    bool in_error_ = false; // the current statement or declaration had an error
    bool stopped_ = false;  // a fatal error ended the reading of the file
    int stack_offset_ = 0;
    int block_depth_ = 0;
    int nesting_ = 0;
    bool constant_addresses_ = false; // an initialiser's constants may be addresses
    bool inline_written_ = false;     // the declaration at hand says "inline"
    // The last hexadecimal or octal constant from 0x8000 to 0xFFFF without a suffix: an int
    // by the old rule, an unsigned int in C.
    SourceSpot hex_rule_{};

    std::deque<Record> records_; // every structure and union of the file; types point into it
    std::deque<Shape> shapes_;   // every array and function type inside another type
    // Where the parameter list after the name of a declarator in parentheses begins, and where
    // the declarator ends: a function declared so has its list read again from there.
    int own_params_ = -1;
    int resume_pos_ = -1;
    std::vector<TagEntry> tags_;
    std::vector<TypedefEntry> typedefs_;
    // The element count of the array type a typedef name gave in the specifiers just read.
    int specified_count_ = 0;
    const SymbolEntry* init_target_ = nullptr; // the automatic structure a list is stored into
    bool first_stored_ = false; // the next scalar of that list was stored before it was known
    // A chain of designators goes on into the part about to be read ("[2].y = 5").
    bool designator_entry_ = false;
    // ".b" of a member of an anonymous member chose that member; the name is then the
    // designator of its list, as if written there.
    Name pending_designator_{};
    // A list without braces met a designator of an enclosing list after taking the "," before it.
    bool designator_comma_taken_ = false;
    // The long parameters of the list read last, one bit each.
    std::uint32_t long_params_ = 0;

    std::array<GotoLabel, kGotoLabelMax> goto_labels_{};
    int goto_label_count_ = 0;
    std::array<PendingGoto, kPendingGotoMax> pending_gotos_{};
    int pending_goto_count_ = 0;

    // The file's placement: the ROM bank of its code and constant data (-1: none chosen, the
    // linker places it; 0: bank 0) and the cartridge RAM bank of its globals (-1: none, _BSS),
    // with the area names they give.
    int rom_bank_ = -1;
    int ram_bank_ = -1;
    std::string code_area_;
    std::string data_area_;
    std::string global_area_;

    int return_label_ = 0;
    CType return_type_{};   // of the function being compiled
    int return_space_ = -1; // the label of its return space, once a structure is returned
    bool in_function_ = false;
    int function_level_ = 0; // stack level of the function's outer block, where return goes
};

// 16-bit wrap-around of the target's arithmetic.
inline int wrap16(long v) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
}

// 32-bit wrap-around, for longs.
inline long wrap32(long v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

// A number kept as a constant of the type: cut to the type's width, held with a sign.
inline long stored_as(long v, const CType& type) {
    return type.is_long() ? wrap32(v) : wrap16(v);
}

// The number that a kept constant of its type stands for: one of an unsigned type (or an
// address) without a sign.
inline long number_of(long stored, const CType& type) {
    if (type.is_long()) return type.is_unsigned ? stored & 0xFFFFFFFFL : wrap32(stored);
    if (type.is_unsigned_int() || type.is_pointer()) return stored & 0xFFFF;
    return wrap16(stored);
}

// A constant converted to the type, as C converts numbers.
inline long const_converted(const ConstValue& value, const CType& type) {
    return stored_as(number_of(value.value, value.type), type);
}

inline bool is_alpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
inline bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
inline bool is_alnum(char c) {
    return is_alpha(c) || is_digit(c);
}

// Length of the word at the start of s when it equals word as a whole word (compared over at
// most max characters), else 0.
int word_length(const char* s, const char* word, int max);

} // namespace molvex
