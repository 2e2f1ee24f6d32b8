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
    if (in_cartridge_ram() && !sym->type.is_const_object()) refuse_initialised_save(*sym);
    const bool array = sym->ident == IDENT_ARRAY;
    int count = array ? sym->offset : 1;
    if (sym->type.is_record() || sym->type.is_array()) {
        DataBlock data;
        read_record_initialiser(sym->type, array, count, data);
        if (array) sym->offset = count;
        sym->initialised = true;
        gen_initial_block(sym, -1, sym->type.is_const_object(), data);
        return;
    }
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
    if (added) {
        sym->storage = STORAGE_LSTATIC;
        sym->initialised = true;
    }
    if (type.is_record() || type.is_array()) {
        DataBlock data;
        read_record_initialiser(type, ident == IDENT_ARRAY, count, data);
        if (!added) return;
        sym->bytes = data.bytes;
        gen_initial_block(nullptr, label, type.is_const_object(), data);
        return;
    }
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
    if (element.is_record() || element.is_array()) {
        // The list of structures or rows that gives the size holds constants: their bytes lie in
        // ROM, copied in when the declaration is reached. Any other is stored part by part.
        if (cur_char() != '{' || count != 0) return init;
        DataBlock data;
        read_record_initialiser(element, true, count, data);
        init.kind = LocalArrayInit::Kind::data;
        init.data_label = new_label();
        gen_initial_block(nullptr, init.data_label, true, data);
        return init;
    }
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
    if (init.kind == LocalArrayInit::Kind::data) {
        gen_stack_address(sym.offset);
        out_line("LD\tD,H");
        out_line("LD\tE,L");
        gen_immediate();
        print_label(init.data_label);
        out_newline();
        gen_copy_bytes(count * element);
        return;
    }
    if (init.kind == LocalArrayInit::Kind::string) {
        // Copied from the string pool; "char s[3] = "abc"" leaves out the NUL, as in C.
        filled = std::min(count, init.string_length);
        gen_copy_literal(sym.offset, init.string_offset, filled);
    } else {
        for (const ConstValue& value : init.values) {
            gen_stack_address(sym.offset + filled * element);
            gen_push();
            gen_load_constant(value, sym.type);
            gen_store_indirect(sym.type);
            ++filled;
        }
        if (filled < count) gen_stack_address(sym.offset + filled * element);
    }
    if (filled < count) gen_clear_bytes((count - filled) * element);
}

// "{ ... }" for an automatic structure or array of them: the bytes cleared, then each value
// stored into its part in turn.
void Compiler::initialise_local_record(const SymbolEntry& sym) {
    const int count = sym.ident == IDENT_ARRAY ? sym.bytes / std::max(1, sym.type.size()) : 0;
    gen_stack_address(sym.offset);
    if (sym.bytes > 0) gen_clear_bytes(sym.bytes);
    DataBlock data;
    const SymbolEntry* saved = init_target_;
    init_target_ = &sym;
    read_object_data(sym.type, count, data);
    init_target_ = saved;
}

// "{ expression, ... }" for an automatic array of count elements: each value stored in turn,
// the elements after the last one cleared.
void Compiler::initialise_local_list(const SymbolEntry& sym, int count) {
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
            if (sym.type.is_long()) {
                complete_long(value);
                gen_convert(value.type, sym.type);
            }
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

// The initial data of a structure, or of an array of count of them (0: the size from the
// list, then set). A list in braces is required, as C requires it of an aggregate.
void Compiler::read_record_initialiser(const CType& type, bool array, int& count, DataBlock& data) {
    skip_blanks();
    if (cur_char() != '{') {
        report_error("bad initialiser");
        skip_initial_value();
        if (count == 0) count = 1;
        data.pad_to(count * type.size());
        return;
    }
    if (!array || count != 0) {
        read_object_data(type, array ? count : 0, data);
        return;
    }
    match_token("{");
    count = 0;
    while (!match_token("}")) {
        if (at_end_of_input()) {
            need_token("}");
            break;
        }
        read_object_data(type, 0, data);
        ++count;
        if (!match_token(",")) {
            need_token("}");
            break;
        }
    }
    if (count == 0) {
        report_error("bad initialiser");
        count = 1;
    }
    data.pad_to(count * type.size());
}

// The data of one object (an array of count elements when count is not 0) from the list at
// hand: in braces of its own, or, being part of a bigger object, taken from the enclosing list
// as C allows ("{1, 2, 3, 4}" for two structures of two ints). What the list leaves out is 0.
void Compiler::read_object_data(const CType& type, int count, DataBlock& data) {
    // A structure that holds itself (after an error) would never end.
    if (!enter_nesting()) return;
    read_object_parts(type, count, data);
    leave_nesting();
}

void Compiler::read_object_parts(const CType& type, int count, DataBlock& data) {
    // A row of an array of arrays: an array of its elements.
    if (type.is_array() && count == 0) {
        read_object_data(type.shape->of, std::max(1, type.shape->count), data);
        return;
    }
    const int start = data.bytes;
    const int size = (count != 0 ? count : 1) * type.size();
    skip_blanks();
    // A structure within an automatic one may take a whole structure's value ("{origin, 2}"),
    // as in C, instead of its members from the list.
    if (init_target_ != nullptr && count == 0 && type.is_record() && names_record_value(type)) {
        gen_stack_address(init_target_->offset + start);
        gen_push();
        LValue value;
        if (parse_assignment(value) != 0) gen_rvalue(value);
        if (!value.type.same_as(type)) report_error("incompatible structures");
        gen_store_indirect(type);
        data.pad_to(start + size);
        return;
    }
    // A char array takes a string, in braces or not.
    const char* s = here() + (cur_char() == '{' ? 1 : 0);
    while (*s == ' ' || *s == '\t') ++s;
    const bool string = count != 0 && type.is_byte() && *s == '"';
    if (!type.is_record() && (count == 0 || string)) {
        read_scalar_data(type, count, data);
        data.pad_to(start + size);
        return;
    }
    if (init_target_ != nullptr && type.is_record() && count == 0 && !at_token("{") &&
        !first_stored_) {
        // A part that is a structure of its own without braces: a structure's value, copied
        // whole, or the value of its first member, the others following in the list.
        gen_stack_address(init_target_->offset + start);
        gen_push();
        LValue value;
        if (parse_assignment(value) != 0) gen_rvalue(value);
        if (value.type.is_record()) {
            if (!value.type.same_as(type)) report_error("incompatible structures");
            gen_store_indirect(type);
            data.pad_to(start + size);
            return;
        }
        const CType first = first_scalar(type);
        if (first.is_long()) {
            complete_long(value);
            gen_convert(value.type, first);
        }
        gen_store_indirect(first);
        first_stored_ = true;
    }
    const bool braced = match_token("{");
    const Record* record = type.is_record() && count == 0 ? type.record : nullptr;
    int parts = count;
    // A union takes its first member's value; one without members (an error already) none.
    if (record != nullptr) {
        parts = static_cast<int>(record->members.size());
        if (record->is_union) parts = std::min(parts, 1);
    }
    for (int i = 0; i < parts; ++i) {
        skip_blanks();
        if (i > 0) {
            // The list goes on after a "," that is not its last.
            if (cur_char() != ',') break;
            const char* s = here() + 1;
            while (*s == ' ' || *s == '\t') ++s;
            if (*s == '}') break;
            match_token(",");
            skip_blanks();
        }
        if (!first_stored_ && (cur_char() == '}' || cur_char() == ';' || at_end_of_input())) break;
        if (record != nullptr) {
            const Member& member = record->members[static_cast<std::size_t>(i)];
            data.pad_to(start + member.offset);
            read_object_data(member.type, member.count, data);
        } else {
            read_object_data(type, 0, data);
        }
    }
    if (braced) close_list();
    first_stored_ = false;
    data.pad_to(start + size);
}

// Whether the text at hand begins with the name of a variable of the structure type, or of a
// function that returns one.
bool Compiler::names_record_value(const CType& type) {
    if (!is_alpha(cur_char())) return false;
    Name name{};
    int n = 0;
    for (const char* s = here(); is_alnum(*s); ++s)
        if (n < kNameMax) name[n++] = *s;
    SymbolEntry* sym = find_local(name.data());
    if (sym == nullptr) sym = find_global(name.data());
    return sym != nullptr && sym->ident != IDENT_ARRAY && sym->ident != IDENT_CONSTANT &&
           sym->type.same_as(type);
}

// A number, an address or a string for a scalar or a char array, in braces or not.
void Compiler::read_scalar_data(const CType& type, int count, DataBlock& data) {
    const bool braced = match_token("{");
    skip_blanks();
    if (count != 0 && cur_char() == '"') {
        std::vector<ConstValue> bytes;
        int n = count;
        read_string_initialiser(n, bytes);
        for (const ConstValue& byte : bytes) {
            if (init_target_ != nullptr) {
                gen_stack_address(init_target_->offset + data.bytes);
                gen_push();
                gen_immediate();
                gen_constant(byte);
                out_newline();
                gen_store_indirect(kCharType);
            }
            data.add(byte, false);
        }
    } else if (first_stored_) {
        // Stored already, when the structure it begins was found to be given part by part.
        first_stored_ = false;
        data.add_scalar(ConstValue{}, type);
    } else if (init_target_ != nullptr) {
        // A part of an automatic structure: any expression, stored where the part lies.
        gen_stack_address(init_target_->offset + data.bytes);
        gen_push();
        LValue value;
        if (parse_assignment(value) != 0) gen_rvalue(value);
        refuse_record(value.type);
        if (type.is_long()) {
            complete_long(value);
            gen_convert(value.type, type);
        }
        gen_store_indirect(type);
        data.add_scalar(ConstValue{}, type);
    } else {
        ConstValue value;
        read_constant_value(type, value, true);
        data.add_scalar(value, type);
    }
    if (braced) close_list();
}

// The type of the first scalar inside a structure: where its first byte lies.
CType Compiler::first_scalar(const CType& type) {
    CType t = type;
    while (t.is_record() && t.record != nullptr && !t.record->members.empty())
        t = t.record->members.front().type;
    return t;
}

// The "}" of a list, after an optional ","; values before it are too many.
void Compiler::close_list() {
    match_token(",");
    if (match_token("}")) return;
    report_error("too many initialisers");
    for (;;) {
        skip_initial_value();
        if (match_token(",")) continue;
        need_token("}");
        return;
    }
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
    if (clean && value.is_address() && type.is_byte() && !value.bank_of) clean = false;
    // A number cut to the 16 bits of a smaller object loses its high bits.
    if (clean && !type.is_long() && !value.is_address()) warn_if_cut(value.value, type);
    // A long keeps the value as C converts it: an unsigned int with zeros, an int by its sign.
    if (clean && type.is_long() && !value.is_address()) {
        value.value = const_converted(value, type);
        value.type = type;
    }
    if (!clean) {
        report_error(message);
        skip_initial_value();
        value = ConstValue{};
    }
    return clean;
}

} // namespace molvex
