// Where a file's code and data go in a cartridge beyond 32 KB: "#pragma bank N" puts its code
// and constant data in ROM bank N (0: the fixed bank), "#pragma save [N]" its globals in
// cartridge RAM bank N; and __bank(NAME), the bank the linker gives a global.
#include "banks.h"
#include "compiler.h"

#include <string>

namespace molvex {

namespace {

// The preprocessor hands "#pragma" lines on as they were written (no macro is expanded).
constexpr std::string_view kPragma = "#pragma";

} // namespace

// A pragma ends with its line: blanks are passed over up to the line's end, not beyond.
void Compiler::skip_line_blanks() {
    while (cur_char() == ' ' || cur_char() == '\t') ++line_pos_;
}

// The word at the cursor, if it is that word; the cursor moves behind it.
bool Compiler::match_line_word(std::string_view word) {
    skip_line_blanks();
    if (!at_token(word) || is_alnum(here()[word.size()])) return false;
    line_pos_ += static_cast<int>(word.size());
    return true;
}

bool Compiler::match_pragma() {
    skip_blanks();
    return match_line_word(kPragma);
}

// After "#pragma": the rest of its line. A pragma another compiler knows is no error here.
void Compiler::compile_pragma() {
    if (match_line_word("bank")) {
        pragma_bank();
    } else if (match_line_word("save")) {
        pragma_save();
    } else {
        skip_line_blanks();
        std::string name;
        for (const char* s = here(); is_alnum(*s); ++s) name.push_back(*s);
        report_warning(name.empty() ? "empty #pragma is ignored"
                                    : "unknown #pragma " + name + " is ignored");
    }
    drop_rest_of_line();
}

// A bank number from 0 to last as the rest of the line, nothing else after it; reported and
// nothing when it is not.
std::optional<int> Compiler::read_pragma_number(int last, std::string_view what) {
    skip_line_blanks();
    const std::string range = " from 0 to " + std::to_string(last);
    long n = 0;
    bool digits = false;
    while (is_digit(cur_char())) {
        digits = true;
        if (n <= last)
            n = n * 10 + (get_char() - '0');
        else
            get_char();
    }
    skip_line_blanks();
    if (!digits || cur_char() != 0) {
        report_error("#pragma " + std::string(what) + " takes a bank number" + range);
        return std::nullopt;
    }
    if (n > last) {
        report_error("bank " + std::to_string(n) + " is out of range: #pragma " +
                     std::string(what) + " takes a bank number" + range);
        return std::nullopt;
    }
    return static_cast<int>(n);
}

// A function whose body was compiled, or a variable given storage, in this file.
bool Compiler::any_definition() const {
    for (int i = first_user_global_; i < global_count_; ++i) {
        const SymbolEntry& sym = globals_[i];
        if (sym.ident == IDENT_FUNCTION
                ? sym.offset == IDENT_FUNCTION
                : sym.ident != IDENT_CONSTANT && sym.storage != STORAGE_EXTERN)
            return true;
    }
    return in_function_;
}

void Compiler::pragma_bank() {
    const std::optional<int> bank = read_pragma_number(kit::banks::kLastRomBank, "bank");
    if (!bank) return;
    if (rom_bank_ >= 0 && rom_bank_ != *bank) {
        report_error("#pragma bank " + std::to_string(*bank) + " after #pragma bank " +
                     std::to_string(rom_bank_) + ": a file lies in one bank");
        return;
    }
    if (rom_bank_ == *bank) return;
    // The code before it is already in _CODE, so the place must be chosen before any.
    if (any_definition()) {
        report_error("#pragma bank must come before the file's first definition");
        return;
    }
    rom_bank_ = *bank;
    if (*bank == 0) {
        // A home module: the linker keeps its _CODE and _DATA in bank 0.
        gen_area(kit::banks::kHomeArea);
    } else {
        code_area_ = kit::banks::code_area(static_cast<unsigned>(*bank));
        data_area_ = kit::banks::data_area(static_cast<unsigned>(*bank));
    }
    gen_code_area();
}

void Compiler::pragma_save() {
    skip_line_blanks();
    int bank = 0;
    if (cur_char() != 0) {
        const std::optional<int> n = read_pragma_number(kit::banks::kLastRamBank, "save");
        if (!n) return;
        bank = *n;
    }
    if (ram_bank_ >= 0 && ram_bank_ != bank) {
        report_error("#pragma save " + std::to_string(bank) + " after #pragma save " +
                     std::to_string(ram_bank_) + ": a file's globals lie in one RAM bank");
        return;
    }
    if (ram_bank_ == bank) return;
    if (any_definition()) {
        report_error("#pragma save must come before the file's first definition");
        return;
    }
    ram_bank_ = bank;
    global_area_ = kit::banks::sram_area(static_cast<unsigned>(bank));
}

// Cartridge RAM keeps what the last run left there: the start-up sets no value in it.
void Compiler::refuse_initialised_save(const SymbolEntry& sym) {
    report_error("a global in cartridge RAM (#pragma save) cannot be initialised", sym.name.data());
}

// The bank of a static name where the compiler knows it: its RAM bank, or the ROM bank the
// file chose; nothing when the linker chooses.
std::optional<int> Compiler::bank_known_here(const SymbolEntry& sym) const {
    const bool in_rom =
        sym.ident == IDENT_FUNCTION || (sym.initialised && sym.type.is_const_object());
    if (!in_rom) return sym.initialised ? 0 : (ram_bank_ >= 0 ? ram_bank_ : 0);
    if (rom_bank_ >= 0) return rom_bank_;
    return std::nullopt;
}

// After "__bank": "(NAME)", the bank of the global NAME, which the linker fills in, or the
// number the compiler knows for a static one. False after an error, reported.
bool Compiler::read_bank_of(ConstValue& value) {
    value = ConstValue{};
    Name name{};
    need_token("(");
    if (!read_symbol_name(name)) {
        report_error("__bank needs the name of a global");
        return false;
    }
    need_token(")");
    const char* text = name.data();
    if (find_local(text) != nullptr) {
        report_error("__bank of a local: only a global has a bank", text);
        return false;
    }
    const SymbolEntry* sym = find_global(text);
    if (sym == nullptr || is_predeclared(sym)) {
        report_error("__bank of an undeclared name", text);
        return false;
    }
    if (sym->ident == IDENT_CONSTANT) {
        report_error("__bank of a constant: only a global has a bank", text);
        return false;
    }
    if (sym->storage == STORAGE_STATIC || sym->kept_in_module()) {
        if (const std::optional<int> bank = bank_known_here(*sym)) {
            value.value = *bank;
            return true;
        }
    }
    // The linker fills it in, for a static name too: the assembly lists it .local.
    value.symbol = sym;
    value.bank_of = true;
    return true;
}

// __bank(NAME) in an expression: an int.
void Compiler::parse_bank_of(LValue& lv) {
    lv.symbol = nullptr;
    lv.indirect_type = CType{};
    lv.type = kIntType;
    ConstValue value;
    read_bank_of(value);
    gen_load(Reg::hl, constant_operand(value));
}

// __bank(NAME) in a constant expression: in an initial value, where an address may stand too;
// a size or a case label must be known before the link.
bool Compiler::const_bank_of(ConstValue& value) {
    if (!constant_addresses_) {
        report_error("__bank is known only when the program is linked: not in a size or a case");
        return false;
    }
    return read_bank_of(value);
}

} // namespace molvex
