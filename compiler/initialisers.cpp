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
        sym->bytes = data.size();
        gen_initial_block(nullptr, label, type.is_const_object(), data,
                          function_static_symbol(name));
        return;
    }
    std::vector<ConstValue> values;
    read_constant_initialiser(ident == IDENT_ARRAY, type, count, values);
    if (!added) return;
    sym->bytes = count * type.size();
    gen_initial_data(nullptr, label, type, count, values, function_static_symbol(name));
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
        gen_copy_hl_to_de();
        gen_load(Reg::hl, imm_label(init.data_label));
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
    designator_entry_ = false;
    designator_comma_taken_ = false;
    read_object_data(sym.type, count, data);
    init_target_ = saved;
}

// "{ expression, ... }" for an automatic array of count elements (0: as many as the list gives,
// for a compound literal): each value stored in turn, the elements not given cleared. Gives
// the count.
int Compiler::initialise_local_list(const SymbolEntry& sym, int count) {
    if (!match_token("{")) {
        report_error("bad initialiser");
        skip_initial_value();
        return std::max(count, 1);
    }
    const bool sized = count != 0;
    const int element = sym.type.size();
    // The elements stored; a designator ("[3] = 7") moves on to any of them.
    std::vector<bool> stored(static_cast<std::size_t>(count));
    int index = 0;
    while (!match_token("}")) {
        if (at_end_of_input()) {
            need_token("}");
            break;
        }
        bool skip = false;
        if (designator_follows()) {
            if (!read_designator(nullptr, sized ? count : 0, element, index)) {
                skip = true;
            } else if (designator_follows()) {
                report_error("designator of a part that has no parts");
                skip = true;
            } else {
                need_designated_value();
            }
        }
        if (!skip && sized && index == count) {
            report_error("too many initialisers");
            skip = true;
        }
        if (skip) {
            skip_initial_value();
        } else {
            gen_object_address(sym, index * element);
            gen_push();
            LValue value;
            if (parse_assignment(value) != 0) gen_rvalue(value);
            convert_for_store(value, sym.type);
            gen_store_indirect(sym.type);
            if (!sized && index >= count) {
                count = index + 1;
                stored.resize(static_cast<std::size_t>(count));
            }
            stored[static_cast<std::size_t>(index++)] = true;
        }
        if (!match_token(",")) {
            need_token("}");
            break;
        }
    }
    // Each run of elements not stored is cleared.
    for (int from = 0; from < count;) {
        if (stored[static_cast<std::size_t>(from)]) {
            ++from;
            continue;
        }
        int to = from;
        while (to < count && !stored[static_cast<std::size_t>(to)]) ++to;
        gen_object_address(sym, from * element);
        gen_clear_bytes((to - from) * element);
        from = to;
    }
    return std::max(count, 1);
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
    // Where the next value goes; a designator ("[3] = 7") moves it, and the values between
    // are 0.
    std::size_t index = 0;
    while (!match_token("}")) {
        if (at_end_of_input()) {
            need_token("}");
            return false;
        }
        if (designator_follows()) {
            int chosen = 0;
            bool designated = read_designator(nullptr, count, element.size(), chosen);
            if (designated && designator_follows()) {
                report_error("designator of a part that has no parts");
                designated = false;
            }
            if (!designated) {
                clean = false;
                skip_initial_value();
                if (!match_token(",")) {
                    need_token("}");
                    break;
                }
                continue;
            }
            need_designated_value();
            index = static_cast<std::size_t>(chosen);
        }
        ConstValue value;
        if (!read_constant_value(element, value, true)) clean = false;
        if (declared != 0 && index == declared) {
            report_error("too many initialisers");
            clean = false;
        } else {
            if (values.size() <= index) values.resize(index + 1);
            values[index++] = value;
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
    // No designator of a list read before (one that ended in an error) reaches this one.
    designator_entry_ = false;
    designator_comma_taken_ = false;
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
    int index = 0;
    while (!match_token("}")) {
        if (at_end_of_input()) {
            need_token("}");
            break;
        }
        bool skipped = false;
        if (designator_follows()) {
            if (!read_designator(nullptr, 0, type.size(), index)) {
                skip_initial_value();
                skipped = true;
            } else {
                skipped = !after_designator(type, 0);
            }
        }
        if (!skipped) {
            data.seek(index * type.size());
            read_object_data(type, 0, data);
            count = std::max(count, ++index);
        }
        if (designator_comma_taken_) {
            designator_comma_taken_ = false;
            continue;
        }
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
        gen_object_address(*init_target_, start);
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
        !first_stored_ && !designator_entry_) {
        // A part that is a structure of its own without braces: a structure's value, copied
        // whole, or the value of its first member, the others following in the list.
        gen_object_address(*init_target_, start);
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
        convert_for_store(value, first);
        gen_store_indirect(first);
        first_stored_ = true;
    }
    const bool braced = match_token("{");
    // Reached by a chain of designators (".a.x = 1"): the first part is chosen by one of them
    // though the object has no braces of its own.
    bool designated = designator_entry_;
    designator_entry_ = false;
    const Record* record = type.is_record() && count == 0 ? type.record : nullptr;
    // The parts in order; a union takes its first member's value unless a designator chooses
    // another; one without members (an error already) none.
    const int members = record != nullptr ? static_cast<int>(record->members.size()) : count;
    int parts = record != nullptr && record->is_union ? std::min(members, 1) : members;
    int i = 0;
    for (bool first = true;; first = false) {
        skip_blanks();
        // Without braces the parts end with the last one; in braces a designator may follow.
        if (!first && !braced && i >= parts) break;
        if (!first && designator_comma_taken_) {
            designator_comma_taken_ = false;
        } else if (!first) {
            // The list goes on after a "," that is not its last.
            if (cur_char() != ',') break;
            const char* s = here() + 1;
            while (*s == ' ' || *s == '\t') ++s;
            if (*s == '}') break;
            match_token(",");
            skip_blanks();
        }
        bool chosen = false;
        if (designator_follows()) {
            // Only a list in braces, or the one a designator reached, takes designators of this
            // object; any other is the enclosing list's.
            if (!braced && !designated) {
                designator_comma_taken_ = !first;
                break;
            }
            int index = 0;
            if (!read_designator(record, count, type.size(), index)) {
                skip_initial_value();
                continue;
            }
            i = index;
            chosen = true;
            const bool followed =
                record != nullptr
                    ? after_designator(record->members[static_cast<std::size_t>(i)].type,
                                       record->members[static_cast<std::size_t>(i)].count)
                    : after_designator(type, 0);
            if (!followed) continue;
        }
        designated = false;
        if (!chosen && i >= parts) break;
        if (!chosen && !first_stored_ &&
            (cur_char() == '}' || cur_char() == ';' || at_end_of_input()))
            break;
        if (record != nullptr) {
            const Member& member = record->members[static_cast<std::size_t>(i)];
            data.seek(start + member.offset);
            read_object_data(member.type, member.count, data);
        } else {
            data.seek(start + i * type.size());
            read_object_data(type, 0, data);
        }
        ++i;
        // A union holds one member: a value after it needs a designator.
        if (record != nullptr && record->is_union) i = parts;
    }
    if (braced) close_list();
    first_stored_ = false;
    data.pad_to(start + size);
}

// The "=" between a designator and its value.
void Compiler::need_designated_value() {
    if (!match_token("=")) report_error("missing = after designator");
}

// Whether a designator follows: ".member" or "[index]", which no value begins with.
bool Compiler::designator_follows() {
    if (pending_designator_[0] != 0) return true;
    skip_blanks();
    return (cur_char() == '.' && is_alpha(peek_char())) || cur_char() == '[';
}

// A designator of the object whose list is at hand: ".member" of a structure or union (record),
// "[index]" of an array of count elements of element bytes each (count 0: of the size its list
// gives). index is the member's or the element's. False after a reported error.
bool Compiler::read_designator(const Record* record, int count, int element, int& index) {
    if (record != nullptr && (pending_designator_[0] != 0 || match_token("."))) {
        Name name = pending_designator_;
        pending_designator_ = Name{};
        if (name[0] == 0 && !read_symbol_name(name)) {
            report_illegal_name();
            return false;
        }
        for (std::size_t m = 0; m < record->members.size(); ++m) {
            if (word_length(record->members[m].name.data(), name.data(), kNameMax) == 0) continue;
            index = static_cast<int>(m);
            return true;
        }
        // A member of an anonymous member: that member, its list designated by the name.
        for (std::size_t m = 0; m < record->members.size(); ++m) {
            const Member& member = record->members[m];
            if (member.name[0] != 0 || !member.type.is_record() || member.type.record == nullptr ||
                member.type.record->find(name.data()) == nullptr)
                continue;
            index = static_cast<int>(m);
            pending_designator_ = name;
            return true;
        }
        report_error("no such member", name.data());
        return false;
    }
    if (record != nullptr || !match_token("[")) {
        report_error(record != nullptr ? "a structure's part is chosen by .member"
                                       : "an array's element is chosen by [index]");
        return false;
    }
    ConstValue value;
    const bool saved = constant_addresses_;
    constant_addresses_ = false;
    const bool constant = const_expression(value) && !value.is_address();
    constant_addresses_ = saved;
    if (!constant) {
        report_error("must be constant");
        return false;
    }
    need_token("]");
    const long n = number_of(value.value, value.type);
    if (n < 0 || (count != 0 && n >= count) || (n + 1) * std::max(1, element) > 0xFFFF) {
        report_error("designator out of range");
        return false;
    }
    index = static_cast<int>(n);
    return true;
}

// After the designator of a part: "=" before its value, or the next designator of a chain,
// which the part's own list takes ("[2].y = 5", ".a.x = 1"). count: of the part that is an array.
// False after a reported error, the value passed over.
bool Compiler::after_designator(const CType& part, int count) {
    if (!designator_follows()) {
        need_designated_value();
        return true;
    }
    if (count != 0 || part.is_record() || part.is_array()) {
        designator_entry_ = true;
        return true;
    }
    report_error("designator of a part that has no parts");
    skip_initial_value();
    return false;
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
                gen_object_address(*init_target_, data.bytes);
                gen_push();
                gen_load(Reg::hl, constant_operand(byte));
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
        gen_object_address(*init_target_, data.bytes);
        gen_push();
        LValue value;
        if (parse_assignment(value) != 0) gen_rvalue(value);
        refuse_record(value.type);
        convert_for_store(value, type);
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
    if (clean && type.is_bool() && !value.bank_of) {
        // Any address or number that is not 0 is true.
        value = ConstValue{value.is_address() || value.value != 0 ? 1 : 0, kIntType};
        return true;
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

// ---- compound literals: "(type){ list }", an object without a name

// The element of a compound literal's type and whether it is an array of count of them (0: as
// many as the list gives).
void Compiler::literal_element(CType& type, bool& array, int& count) {
    array = false;
    count = 0;
    if (type.is_array()) {
        array = true;
        count = type.shape->count;
        type = type.shape->of;
    } else if (specified_count_ != 0 && !type.is_pointer()) {
        array = true;
        count = specified_count_;
    }
    check_complete(type, "");
}

// At the "{" of a compound literal in a function. Its object lies in static storage of its own,
// filled each time the literal is reached: cleared, then its values stored. HL is left with its
// address. Gives what parse_unary gives for it: 1, an object whose address is in HL, or 0 for an
// array, which is its address.
int Compiler::compound_literal(CType type, LValue& lv) {
    bool array = false;
    int count = 0;
    literal_element(type, array, count);
    SymbolEntry literal{};
    literal.ident = array ? IDENT_ARRAY : IDENT_VARIABLE;
    literal.type = type;
    literal.storage = STORAGE_LSTATIC;
    literal.offset = new_label();
    // The stores are read first, since the list may give the size; they follow the clearing.
    InstrList stores;
    InstrList* const saved_out = out_;
    out_ = &stores;
    if (type.is_record() || type.is_array()) {
        const SymbolEntry* const saved_target = init_target_;
        init_target_ = &literal;
        DataBlock data;
        read_record_initialiser(type, array, count, data);
        init_target_ = saved_target;
    } else {
        count = initialise_local_list(literal, array ? count : 1);
    }
    out_ = saved_out;
    // A constant noted in the stores' list names no place of another.
    if (last_constant_.out == &stores) last_constant_ = {};
    const int bytes = (array ? count : 1) * type.size();
    gen_storage_area();
    print_label(literal.offset);
    out_str(":\n");
    gen_def_storage();
    out_number(bytes);
    out_newline();
    gen_code_area();
    if (bytes > 0) {
        gen_object_address(literal, 0);
        gen_clear_bytes(bytes);
    }
    out_->append(stores);
    gen_object_address(literal, 0);
    if (array) {
        lv = LValue{nullptr, type, type.pointer_to(), count};
        return 0;
    }
    lv = LValue{nullptr, type, type};
    return 1;
}

// At the "{" of a compound literal in a constant initialiser: its object written with its values
// under a label of its own, in ROM when it is const. Its value is that address, for an array
// (which is its address) or after "&" (address_taken); false for any other.
bool Compiler::const_compound_literal(CType type, ConstValue& value, bool address_taken) {
    bool array = false;
    int count = 0;
    literal_element(type, array, count);
    const int label = new_label();
    DataBlock data;
    if (type.is_record() || type.is_array()) {
        read_record_initialiser(type, array, count, data);
    } else {
        std::vector<ConstValue> values;
        read_constant_initialiser(array, type, count, values);
        for (int i = 0; i < count; ++i)
            data.add_scalar(static_cast<std::size_t>(i) < values.size() ? values[i] : ConstValue{},
                            type);
    }
    gen_initial_block(nullptr, label, type.is_const_object(), data);
    const CType object = array ? array_of(type, count) : type;
    value = ConstValue{0, address_taken ? object.pointer_to() : type.pointer_to(), nullptr, label};
    return array || address_taken;
}

} // namespace molvex
