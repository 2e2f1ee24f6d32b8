// The code generator: the only code that knows the target. Every line of the assembly text is
// written here, and stack_offset follows every move of SP.
#include "compiler.h"

#include <charconv>

namespace molvex {

void Compiler::out_number(long n) {
    char buf[24];
    auto result = std::to_chars(buf, buf + sizeof buf, n);
    out_->write(std::string_view(buf, static_cast<std::size_t>(result.ptr - buf)));
}

void Compiler::out_decimal(int n) {
    out_number(wrap16(n));
}

void Compiler::gen_header(std::string_view source_name) {
    // The module name: the trailing run of name characters, up to its first ".", 15 at most.
    std::size_t start = source_name.size();
    while (start > 0) {
        char c = source_name[start - 1];
        if (!is_alnum(c) && c != '.') break;
        --start;
    }
    std::string module;
    for (std::size_t i = start; i < source_name.size() && module.size() < 15; ++i) {
        if (source_name[i] == '.') break;
        module.push_back(source_name[i]);
    }
    out_line("; Quarnel Z80 for GameBoy.");
    out_line("; Coder   : ");
    out_line("; Version : ");
    out_line("; Date    : ");
    out_newline();
    out_line("; Standard subroutines.");
    out_newline();
    out_line(".globl\t.gchar,.gint,.pchar,.pint,.bool");
    out_line(".globl\t.sxt");
    out_line(".globl\t.or,.and,.xor");
    out_line(".globl\t.eq,.ne,.gt,.le,.ge,.lt,.uge,.ult,.ugt,.ule");
    out_line(".globl\t.asr,.asl");
    out_line(".globl\t.sub,.neg,.com,.lneg,.mul,.div");
    out_line(".globl\t.case");
    out_newline();
    out_str("\t.title\t");
    out_str(module);
    out_newline();
    out_str("\t.module\t");
    out_str(module);
    out_newline();
    out_newline();
}

void Compiler::gen_globl(const SymbolEntry& sym) {
    if (sym.storage == STORAGE_STATIC) return;
    out_tab_str(".globl\t");
    out_name(sym.name.data());
    out_newline();
}

void Compiler::gen_local_address(const SymbolEntry& sym) {
    gen_immediate();
    if (sym.storage == STORAGE_LSTATIC) {
        print_label(sym.offset);
        out_newline();
        return;
    }
    out_decimal(sym.offset - stack_offset_);
    out_newline();
    out_line("ADD\tHL,SP");
}

void Compiler::gen_fetch_static(const SymbolEntry* sym) {
    if (sym == nullptr) return;
    if (sym->type.is_byte()) {
        out_tab_str("\tLD\tA,(");
        out_name(sym->name.data());
        out_str(")\n");
        if (sym->type.is_unsigned) {
            out_line("LD\tL,A");
            out_line("LD\tH,#0");
        } else {
            gen_call_runtime(".sxt");
        }
    } else {
        out_tab_str("\tLD\tHL,(");
        out_name(sym->name.data());
        out_str(")\n");
    }
}

void Compiler::gen_store_static(const SymbolEntry* sym) {
    if (sym == nullptr) return;
    if (sym->type.is_byte()) {
        out_line("LD\tA,L");
        out_tab_str("LD\t(");
        out_name(sym->name.data());
        out_str("),A\n");
    } else {
        out_tab_str("LD\t(");
        out_name(sym->name.data());
        out_str("),HL\n");
    }
}

void Compiler::gen_fetch_indirect(const CType& type) {
    if (type.is_byte() && type.is_unsigned) {
        out_line("LD\tL,(HL)");
        out_line("LD\tH,#0");
        return;
    }
    gen_call_runtime(type.is_byte() ? ".gchar" : ".gint");
}

void Compiler::gen_store_indirect(const CType& type) {
    gen_pop();
    gen_call_runtime(type.is_byte() ? ".pchar" : ".pint");
}

// A value converted to a byte type keeps its low byte, widened as the type says.
void Compiler::gen_convert(const CType& to) {
    if (!to.is_byte()) return;
    if (to.is_unsigned) {
        out_line("LD\tH,#0");
    } else {
        out_line("LD\tA,L");
        gen_call_runtime(".sxt");
    }
}

// HL times the bytes of one pointer step.
void Compiler::gen_scale(int step) {
    if (step <= 1) return;
    if (step == 2) {
        gen_double();
        return;
    }
    gen_push();
    gen_immediate();
    out_decimal(step);
    out_newline();
    gen_binary(".mul");
}

// A byte difference of two pointers made a count of steps.
void Compiler::gen_unscale(int step) {
    if (step <= 1) return;
    if (step == 2) {
        gen_halve();
        return;
    }
    gen_push();
    gen_immediate();
    out_decimal(step);
    out_newline();
    gen_binary(".div");
}

void Compiler::gen_push() {
    out_line("PUSH\tHL");
    stack_offset_ = wrap16(stack_offset_ - 2);
}

void Compiler::gen_pop() {
    out_line("POP\tDE");
    stack_offset_ = wrap16(stack_offset_ + 2);
}

void Compiler::gen_swap() {
    out_line("PUSH\tHL");
    out_line("PUSH\tDE");
    out_line("POP\tHL");
    out_line("POP\tDE");
}

void Compiler::gen_call_named(const char* name) {
    out_tab_str("CALL\t");
    out_name(name);
    out_newline();
}

void Compiler::gen_call_runtime(std::string_view name) {
    out_tab_str("CALL\t");
    out_str(name);
    out_newline();
}

void Compiler::gen_call_indirect() {
    gen_immediate();
    out_str("$+5\n");
    out_line("EX\t(SP),HL");
    out_line("JP\t(HL)");
    stack_offset_ = wrap16(stack_offset_ + 2);
}

void Compiler::gen_move_stack(int bytes) {
    bytes = wrap16(bytes);
    if (bytes == 0) return;
    out_tab_str("LDA\tSP,");
    out_decimal(bytes);
    out_str("(SP)\n");
}

int Compiler::gen_adjust_stack(int new_depth) {
    gen_move_stack(new_depth - stack_offset_);
    return wrap16(new_depth);
}

void Compiler::gen_arg_count(int n) {
    out_tab_str("LD\tA,#");
    out_decimal(n);
    out_newline();
}

void Compiler::gen_jump(int label) {
    out_tab_str("JP\t");
    print_label(label);
    out_newline();
}

void Compiler::gen_test_jump(int label, bool when_true) {
    out_line("LD\tA,H");
    out_line("OR\tL");
    out_tab_str(when_true ? "JP\tNZ," : "JP\tZ,");
    print_label(label);
    out_newline();
}

void Compiler::gen_halve() {
    // An arithmetic shift, so that a negative byte difference gives a negative count.
    out_line("SRA\tH");
    out_line("RR\tL");
}

void Compiler::gen_add(const LValue* lv, const LValue* lv2) {
    gen_pop();
    if (lv != nullptr && lv2 != nullptr && lv2->type.step() > 1 && !lv->type.is_pointer()) {
        gen_swap();
        gen_scale(lv2->type.step());
        gen_swap();
    }
    out_line("ADD\tHL,DE");
}

void Compiler::gen_inc(const LValue& lv) {
    int step = lv.type.is_pointer() ? lv.type.step() : 1;
    for (int i = 0; i < step; ++i) out_line("INC\tHL");
}

void Compiler::gen_dec(const LValue& lv) {
    int step = lv.type.is_pointer() ? lv.type.step() : 1;
    for (int i = 0; i < step; ++i) out_line("DEC\tHL");
}

void Compiler::gen_binary(std::string_view routine) {
    gen_pop();
    gen_call_runtime(routine);
}

void Compiler::gen_mod(bool is_unsigned) {
    gen_binary(is_unsigned ? ".udiv" : ".div");
    gen_swap();
}

} // namespace molvex
