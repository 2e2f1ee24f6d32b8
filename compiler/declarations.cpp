// Top-level declarations: global variables, pointers and arrays, and function definitions in
// the new (typed argument list) and the old (type lines before the body) style.
#include "compiler.h"

namespace molvex {

bool Compiler::declare_globals(int storage) {
    skip_blanks();
    int type;
    if (match_keyword("char")) {
        type = TYPE_CHAR;
    } else if (match_keyword("int") || match_keyword("void")) {
        type = TYPE_INT;
    } else if (storage != STORAGE_PUBLIC) {
        type = TYPE_INT;
    } else {
        return false;
    }
    if (parse_global_declarators(type, storage)) need_semicolon();
    return true;
}

bool Compiler::parse_global_declarators(int type, int storage) {
    // One declarator: "*" name, name, or name "[" size "]". Returns false after a declarator
    // without a usable name, which is passed over.
    auto declarator = [&](Name& name, int& ident, int& count) {
        ident = match_token("*") ? IDENT_POINTER : IDENT_VARIABLE;
        count = 1;
        if (!read_symbol_name(name)) {
            report_illegal_name();
            return false;
        }
        return true;
    };
    auto brackets = [&](int& ident, int& count) {
        if (!match_token("[")) return;
        count = array_size();
        if (count != 0 || storage == STORAGE_EXTERN) {
            ident = IDENT_ARRAY;
        } else {
            ident = IDENT_POINTER;
            count = 1;
        }
    };
    Name name{};
    int ident = 0;
    int count = 0;
    if (opt_.new_style) {
        if (at_statement_end()) return true;
        bool named = declarator(name, ident, count);
        if (named && match_token("(")) {
            // A function definition, whatever the storage and the "*".
            SymbolEntry* sym = find_global(name.data());
            if (sym == nullptr) {
                add_global(name.data(), IDENT_FUNCTION, TYPE_INT, IDENT_FUNCTION, STORAGE_PUBLIC);
                compile_function_new(name);
                return false;
            }
            if (sym->ident == IDENT_FUNCTION && sym->offset != IDENT_FUNCTION) {
                sym->type = TYPE_INT;
                sym->storage = STORAGE_PUBLIC;
                sym->offset = IDENT_FUNCTION;
                compile_function_new(name);
                return false;
            }
            report_already_defined(name.data());
        } else {
            if (named && find_global(name.data()) != nullptr) report_already_defined(name.data());
            brackets(ident, count);
            if (named) add_global(name.data(), ident, type, count, storage);
            if (!match_token(",")) return true;
        }
    }
    while (!at_statement_end()) {
        bool named = declarator(name, ident, count);
        if (named && find_global(name.data()) != nullptr) report_already_defined(name.data());
        brackets(ident, count);
        if (named) add_global(name.data(), ident, type, count, storage);
        if (!match_token(",")) return true;
    }
    return true;
}

int Compiler::array_size() {
    if (match_token("]")) return 0;
    int value = 0;
    if (!parse_number(value)) {
        report_error("must be constant");
        value = 1;
    }
    if (value < 0) {
        report_error("negative size illegal");
        value = -value;
    }
    need_token("]");
    return value;
}

// "register" ["char" | "int"], "char" or "int": the type of an argument.
bool Compiler::read_argument_type(int& type) {
    if (match_keyword("register")) {
        if (match_keyword("char")) {
            type = TYPE_CHAR;
        } else {
            match_keyword("int");
            type = TYPE_INT;
        }
        return true;
    }
    if (match_keyword("char")) {
        type = TYPE_CHAR;
        return true;
    }
    if (match_keyword("int")) {
        type = TYPE_INT;
        return true;
    }
    return false;
}

// "*" name, name, or name "[" ... "]" in an argument list or a type line; brackets make a
// pointer. Returns false when there was no name.
bool Compiler::read_argument_declarator(Name& name, int& ident) {
    ident = match_token("*") ? IDENT_POINTER : IDENT_VARIABLE;
    bool named = read_symbol_name(name);
    if (!named) report_illegal_name();
    if (match_token("[")) {
        while (!at_statement_end())
            if (next_input_char() == ']') break;
        ident = IDENT_POINTER;
    }
    return named;
}

void Compiler::compile_function_new(const Name& name) {
    return_label_ = new_label();
    out_name(name.data());
    out_str(":\n\n");
    local_count_ = 0;
    int arg_bytes = 0;
    if (!match_token(")")) {
        for (;;) {
            int type = 0;
            if (!read_argument_type(type)) {
                report_error("illegal argument type");
                skip_token();
                break;
            }
            Name arg{};
            int ident = 0;
            if (read_argument_declarator(arg, ident)) {
                if (find_local(arg.data()) != nullptr) {
                    report_already_defined(arg.data());
                } else {
                    add_local(arg.data(), ident, type, arg_bytes, STORAGE_AUTO);
                    arg_bytes += kIntSize;
                }
            }
            if (match_token(")")) break;
            if (!match_token(",")) report_error("expected comma");
        }
    }
    stack_offset_ = 0;
    int arg_total = arg_bytes;
    // The arguments were numbered from the left; the last one pushed lies nearest.
    for (int i = 0; i < local_count_ && arg_bytes != 0; ++i) {
        locals_[i].offset = arg_total - locals_[i].offset;
        arg_bytes -= kIntSize;
    }
    finish_function();
}

void Compiler::compile_function_old() {
    return_label_ = new_label();
    Name name{};
    if (!read_symbol_name(name)) {
        report_error("illegal function or declaration");
        clear_line();
        return;
    }
    SymbolEntry* sym = find_global(name.data());
    if (sym == nullptr) {
        add_global(name.data(), IDENT_FUNCTION, TYPE_INT, IDENT_FUNCTION, STORAGE_PUBLIC);
    } else if (sym->ident != IDENT_FUNCTION || sym->offset == IDENT_FUNCTION) {
        report_already_defined(name.data());
    } else {
        sym->offset = IDENT_FUNCTION;
    }
    if (!match_token("(")) report_error("missing open paren");
    out_name(name.data());
    out_str(":\n\n");
    local_count_ = 0;
    int arg_bytes = 0;
    while (!match_token(")")) {
        Name arg{};
        if (!read_symbol_name(arg)) {
            report_error("illegal argument name");
            skip_token();
        } else if (find_local(arg.data()) != nullptr) {
            report_already_defined(arg.data());
        } else {
            add_local(arg.data(), IDENT_NONE, TYPE_NONE, arg_bytes, STORAGE_AUTO);
            arg_bytes += kIntSize;
        }
        skip_blanks();
        if (!at_token(")") && !match_token(",")) report_error("expected comma");
        if (at_statement_end()) break;
    }
    stack_offset_ = 0;
    int arg_total = arg_bytes;
    while (arg_bytes != 0) {
        int type = 0;
        if (!read_argument_type(type)) {
            report_error("wrong number args");
            break;
        }
        while (arg_bytes != 0) {
            Name arg{};
            int ident = 0;
            if (read_argument_declarator(arg, ident)) {
                if (SymbolEntry* local = find_local(arg.data())) {
                    local->ident = static_cast<std::uint8_t>(ident);
                    local->type = static_cast<std::uint8_t>(type);
                    local->offset = arg_total - local->offset;
                } else {
                    report_error("expecting argument name");
                }
            }
            arg_bytes -= kIntSize;
            if (at_statement_end()) break;
            if (!match_token(",")) report_error("expected comma");
        }
        need_semicolon();
    }
    // Arguments left without a type line are taken as ints, so that code using them is sound.
    for (int i = 0; i < local_count_; ++i) {
        if (locals_[i].ident != IDENT_NONE) continue;
        locals_[i].ident = IDENT_VARIABLE;
        locals_[i].type = TYPE_INT;
        locals_[i].offset = arg_total - locals_[i].offset;
    }
    finish_function();
}

// The body, the common exit and the release of the outer block's locals.
void Compiler::finish_function() {
    function_level_ = 0;
    compile_statement(true);
    define_label(return_label_);
    stack_offset_ = gen_adjust_stack(0);
    gen_return();
    stack_offset_ = 0;
    local_count_ = 0;
}

} // namespace molvex
