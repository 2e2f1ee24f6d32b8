// Initial values. Those of globals and local statics are constants, written as data where the
// object is defined; those of automatic locals are stored each time the declaration is reached.
#include "compiler.h"

#include <algorithm>

namespace molvex {

// "=" of an initial value next, not "==".
bool Compiler::initial_value_follows() {
    skip_blanks();
    return cur_char() == '=' && peek_char() != '=';
}

// After the "=" of a global's definition. sym is null when the name could not be defined (the
// error is reported): the initialiser is passed over, so that the declaration goes on after it.
void Compiler::initialise_global(SymbolEntry* sym) {
    if (sym == nullptr) {
        skip_initial_value();
        return;
    }
    if (sym->initialised) {
        report_already_defined(sym->name.data());
        skip_initial_value();
        return;
    }
    if (sym->storage == STORAGE_EXTERN) {
        // Inside a function an extern declaration only names a global defined elsewhere.
        if (in_function_) {
            report_error("extern cannot be initialised", sym->name.data());
            skip_initial_value();
            return;
        }
        sym->storage = STORAGE_PUBLIC;
    }
    const bool array = sym->ident == IDENT_ARRAY;
    int count = array ? sym->offset : 1;
    std::vector<ConstValue> values;
    read_constant_initialiser(array, sym->type, count, values);
    if (array) sym->offset = count;
    sym->initialised = true;
    gen_initial_data(sym, -1, sym->type, count, values);
}

// After the "=" of a local static: its storage and values, under a label of its own.
void Compiler::initialise_local_static(const Name& name, int ident, CType type, int count) {
    const int before = local_count_;
    const int label = new_label();
    SymbolEntry* sym = add_local(name.data(), ident, type, label, STORAGE_AUTO);
    const bool added = sym != nullptr && local_count_ != before;
    // add_local reserves a static's storage itself; this one's is written with its values.
    if (added) sym->storage = STORAGE_LSTATIC;
    std::vector<ConstValue> values;
    read_constant_initialiser(ident == IDENT_ARRAY, type, count, values);
    if (!added) return;
    sym->bytes = count * type.size();
    gen_initial_data(nullptr, label, type, count, values);
}

// After the "=" of an automatic array, before its storage is taken: a string for a char array,
// or the list of constants that sets the size of "t[]". count (0: not given) becomes the size.
LocalArrayInit Compiler::read_local_array_init(const CType& element, int& count) {
    LocalArrayInit init;
    skip_blanks();
    if (element.is_byte() && cur_char() == '"') {
        init.kind = LocalArrayInit::Kind::string;
        parse_string_constant(init.string_offset);
        init.string_length = literal_count_ - init.string_offset;
        if (count == 0) {
            count = init.string_length;
        } else if (init.string_length - 1 > count) {
            report_error("too many initialisers");
        }
        return init;
    }
    // A list for an array of a given size may hold any expressions: it is read once the array
    // exists.
    if (count != 0) return init;
    init.kind = LocalArrayInit::Kind::constants;
    read_constant_initialiser(true, element, count, init.values);
    if (count == 0) count = 1; // after an error: some storage, so that its uses compile
    return init;
}

void Compiler::store_local_array_init(const SymbolEntry& sym, int count,
                                      const LocalArrayInit& init) {
    const int element = sym.type.size();
    int filled = 0;
    if (init.kind == LocalArrayInit::Kind::string) {
        // Copied from the string pool; "char s[3] = "abc"" leaves out the NUL, as in C.
        filled = std::min(count, init.string_length);
        gen_copy_literal(sym.offset, init.string_offset, filled);
    } else {
        for (const ConstValue& value : init.values) {
            gen_stack_address(sym.offset + filled * element);
            gen_push();
            gen_immediate();
            gen_constant(value);
            out_newline();
            gen_store_indirect(sym.type);
            ++filled;
        }
        if (filled < count) gen_stack_address(sym.offset + filled * element);
    }
    if (filled < count) gen_clear_bytes((count - filled) * element);
}

// "{ expression, ... }" for an automatic array of count elements: each value stored in turn,
// the elements after the last one cleared.
void Compiler::initialise_local_list(const SymbolEntry& sym, int count) {
    if (sym.type.is_record()) {
        refuse_record_initialiser(count);
        return;
    }
    if (!match_token("{")) {
        report_error("bad initialiser");
        skip_initial_value();
        return;
    }
    const int element = sym.type.size();
    int filled = 0;
    while (!match_token("}")) {
        if (at_end_of_input()) {
            need_token("}");
            break;
        }
        if (filled == count) {
            report_error("too many initialisers");
            skip_initial_value();
        } else {
            gen_stack_address(sym.offset + filled * element);
            gen_push();
            LValue value;
            if (parse_assignment(value) != 0) gen_rvalue(value);
            gen_store_indirect(sym.type);
            ++filled;
        }
        if (!match_token(",")) {
            need_token("}");
            break;
        }
    }
    if (filled < count) {
        gen_stack_address(sym.offset + filled * element);
        gen_clear_bytes((count - filled) * element);
    }
}

// The constant initialiser of a scalar or of an array of elements; count is the array's size
// (0: not given, then the list's or the string's length). False after a reported error.
bool Compiler::read_constant_initialiser(bool array, const CType& element, int& count,
                                         std::vector<ConstValue>& values) {
    if (element.is_record()) return refuse_record_initialiser(count);
    const bool braced = match_token("{");
    if (!array) {
        // A scalar takes one value, in braces or not.
        ConstValue value;
        bool clean = read_constant_value(element, value, braced);
        values.push_back(value);
        count = 1;
        if (braced) {
            if (match_token(",") && !at_token("}")) {
                report_error("too many initialisers");
                skip_initial_value();
                clean = false;
            }
            need_token("}");
        }
        return clean;
    }
    skip_blanks();
    if (element.is_byte() && cur_char() == '"') {
        bool clean = read_string_initialiser(count, values);
        if (braced) {
            match_token(",");
            need_token("}");
        }
        return clean;
    }
    if (!braced) {
        report_error("bad initialiser");
        skip_initial_value();
        return false;
    }
    const std::size_t declared = static_cast<std::size_t>(count);
    bool clean = true;
    while (!match_token("}")) {
        if (at_end_of_input()) {
            need_token("}");
            return false;
        }
        ConstValue value;
        if (!read_constant_value(element, value, true)) clean = false;
        if (declared != 0 && values.size() == declared) {
            report_error("too many initialisers");
            clean = false;
        } else {
            values.push_back(value);
        }
        if (!match_token(",")) {
            need_token("}");
            break;
        }
    }
    if (declared == 0) {
        if (values.empty()) {
            report_error("bad initialiser");
            clean = false;
        }
        count = static_cast<int>(values.size());
    }
    return clean;
}

// Structures and unions take no list of values yet: the initialiser is passed over. The object
// keeps some storage (count 1 at least), so that its uses compile.
bool Compiler::refuse_record_initialiser(int& count) {
    report_error("structure initialiser not supported");
    skip_initial_value();
    if (count == 0) count = 1;
    return false;
}

// A string for a char array: its bytes, with the NUL when there is room for it, as in C.
bool Compiler::read_string_initialiser(int& count, std::vector<ConstValue>& values) {
    int offset = 0;
    parse_string_constant(offset);
    const int length = literal_count_ - offset;
    for (int i = offset; i < literal_count_; ++i) values.push_back(ConstValue{literal_pool_[i]});
    // The bytes are the array's own: they take no room in the string pool.
    literal_count_ = offset;
    if (count == 0) {
        count = length;
        return true;
    }
    if (length > count) values.resize(static_cast<std::size_t>(count));
    if (length - 1 > count) {
        report_error("too many initialisers");
        return false;
    }
    return true;
}

// One constant of an initialiser, for an object of the given type: a char takes a number. A
// whole constant followed by a name or a string is one that lacks the "," or ";" after it.
bool Compiler::read_constant_value(const CType& type, ConstValue& value, bool in_list) {
    const bool saved = constant_addresses_;
    constant_addresses_ = true;
    bool clean = const_expression(value);
    constant_addresses_ = saved;
    std::string_view message = "must be constant";
    if (clean) {
        skip_blanks();
        const char c = cur_char();
        clean = c == ',' || c == ';' || c == '}';
        if (!clean && (is_alnum(c) || c == '"' || c == '\'' || c == 0))
            message = in_list ? "expected comma" : "missing semicolon";
    }
    if (clean && value.is_address() && type.is_byte()) clean = false;
    if (!clean) {
        report_error(message);
        skip_initial_value();
        value = ConstValue{};
    }
    return clean;
}

} // namespace molvex
