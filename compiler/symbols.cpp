// The compiler's fixed tables: global and local symbols, labels, the stack of enclosing loops
// and switches, and the case labels of the active switches.
#include "compiler.h"

#include "c_symbols.h"

#include <algorithm>
#include <cstring>

namespace molvex {

namespace {

// Keeps at most kNameMax characters. Name has one element more than that, so the closing zero fits
// even when src was cut: at n = 63 it goes into the last element.
void copy_name(Name& dst, const char* src) {
    std::size_t n = std::strlen(src);
    if (n > kNameMax) n = kNameMax;
    std::memcpy(dst.data(), src, n);
    dst[n] = 0;
}

} // namespace

SymbolEntry* Compiler::find_global(const char* name) {
    for (int i = 0; i < global_count_; ++i)
        if (word_length(globals_[i].name.data(), name, kNameMax) != 0) return &globals_[i];
    return nullptr;
}

// Searches from the newest entry back, so a name declared in an inner block hides the same name
// further out.
SymbolEntry* Compiler::find_local(const char* name) {
    for (int i = local_count_ - 1; i >= 0; --i)
        if (word_length(locals_[i].name.data(), name, kNameMax) != 0) return &locals_[i];
    return nullptr;
}

// Stops at scope_base_, where the current block's entries begin. A name of an enclosing block is
// not found, and add_local may then enter it again.
SymbolEntry* Compiler::find_in_scope(const char* name) {
    for (int i = local_count_ - 1; i >= scope_base_; --i)
        if (word_length(locals_[i].name.data(), name, kNameMax) != 0) return &locals_[i];
    return nullptr;
}

// A name already in the table gives back its entry unchanged, and the other arguments are ignored.
// A caller that needs them to agree has to compare them itself.
SymbolEntry* Compiler::add_global(const char* name, int ident, CType type, int offset,
                                  int storage) {
    if (SymbolEntry* found = find_global(name)) return found;
    if (global_count_ == static_cast<int>(globals_.size())) globals_.emplace_back();
    SymbolEntry& sym = globals_[global_count_++];
    sym = SymbolEntry{};
    copy_name(sym.name, name);
    sym.ident = static_cast<std::uint8_t>(ident);
    sym.type = type;
    sym.storage = static_cast<std::uint8_t>(storage);
    sym.offset = offset;
    return &sym;
}

// For a local static, value is its size in bytes and the entry's offset becomes a new label. For
// every other storage, value is the offset itself.
SymbolEntry* Compiler::add_local(const char* name, int ident, CType type, int value, int storage) {
    if (SymbolEntry* found = find_in_scope(name)) return found;
    if (local_count_ == static_cast<int>(locals_.size())) locals_.emplace_back();
    SymbolEntry& sym = locals_[local_count_++];
    // enter_function only sets the count back to 0, so this slot may still hold a local of an
    // earlier function. The reset keeps its old fields out of the new entry.
    sym = SymbolEntry{};
    copy_name(sym.name, name);
    sym.ident = static_cast<std::uint8_t>(ident);
    sym.type = type;
    sym.storage = static_cast<std::uint8_t>(storage);
    if (storage == STORAGE_LSTATIC) {
        // A local static is written at run time like a global, so it lives in RAM too.
        gen_storage_area();
        int label = new_label();
        print_label(label);
        out_str(":\n");
        gen_static_alias(function_static_symbol(sym.name));
        gen_def_storage();
        out_number(value);
        out_newline();
        gen_code_area();
        sym.offset = label;
        sym.bytes = value;
    } else {
        sym.offset = value;
    }
    return &sym;
}

// Counts the statics of one name within the function, so two blocks that each declare a static n
// get repeat 1 and 2. The result is empty outside a function or when no symbol can be formed.
std::string Compiler::function_static_symbol(const Name& name) {
    if (!in_function_) return {};
    const unsigned repeat = ++function_statics_[name.data()];
    return kit::symbols::of_function_static(function_name_.data(), name.data(), repeat)
        .value_or(std::string());
}

// Has to run before the function's first local is added: it drops the previous function's locals
// and starts the repeat counts of its statics again.
void Compiler::enter_function(const Name& name) {
    local_count_ = 0;
    scope_base_ = 0;
    function_name_ = name;
    function_statics_.clear();
    in_function_ = true;
}

// A global's offset is its element count; a local's offset is a stack place or a label, so its
// count comes from its bytes.
bool Compiler::is_predeclared(const SymbolEntry* sym) const {
    // Compares addresses, not names, so a copy of a predeclared entry does not count as one.
    for (int i = 0; i < first_user_global_; ++i)
        if (&globals_[i] == sym) return true;
    return false;
}

// An array of int with 20 bytes gives 20 / 2 = 10. The divisor is at least 1 because an incomplete
// structure has size 0. add_local fills bytes only for a local static, so an auto array needs its
// bytes set elsewhere first.
int Compiler::element_count(const SymbolEntry& array) const {
    const bool local = array.storage == STORAGE_AUTO || array.storage == STORAGE_LSTATIC;
    if (!local) return array.offset;
    return array.bytes / std::max(1, array.type.size());
}

void Compiler::print_label(int n) {
    out_char('.');
    out_number(n);
}

void Compiler::define_label(int n) {
    out_->define(target_label(n));
}

// On false nothing was pushed, so the caller must not call pop_loop for it: that would remove the
// enclosing entry.
bool Compiler::push_loop(const LoopEntry& entry) {
    if (loop_count_ == kLoopMax) {
        report_error("too many active whiles");
        return false;
    }
    loops_[loop_count_++] = entry;
    return true;
}

LoopEntry* Compiler::top_loop() {
    if (loop_count_ == 0) {
        report_error("no active do/for/while/switch");
        return nullptr;
    }
    return &loops_[loop_count_ - 1];
}

void Compiler::pop_loop() {
    if (top_loop() != nullptr) --loop_count_;
}

// Passes over switches: inside a switch within a while, the result is the while.
LoopEntry* Compiler::find_loop() {
    for (int i = loop_count_ - 1; i >= 0; --i)
        if (loops_[i].kind != LOOP_SWITCH) return &loops_[i];
    report_error("no active do/for/while");
    return nullptr;
}

// The call to top_loop is there for its error message on an empty stack. With loops active but no
// switch, the result is null without a message.
LoopEntry* Compiler::top_switch() {
    if (top_loop() == nullptr) return nullptr;
    // The innermost switch, also from inside the loops and blocks of its body, as in C.
    for (int i = loop_count_ - 1; i >= 0; --i)
        if (loops_[i].kind == LOOP_SWITCH) return &loops_[i];
    return nullptr;
}

// The table is checked before a label is taken, so a refused case uses up no label number and
// returns -1.
int Compiler::add_case(int value) {
    if (case_count_ == kCaseMax) {
        report_error("too many case labels");
        return -1;
    }
    int label = new_label();
    cases_[case_count_++] = CaseEntry{value, label};
    return label;
}

} // namespace molvex
