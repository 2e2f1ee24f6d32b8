// Types and top-level declarations: type specifiers and declarators, enumerations, constant
// expressions, global variables, pointers and arrays, prototypes, and function definitions in
// the new (typed argument list) and the old (type lines before the body) style.
#include "compiler.h"

#include <algorithm>

namespace molvex {

namespace {

// The words of C's types that are not taken: each is reported by name.
constexpr std::string_view kUnsupportedTypeWords[] = {"long", "float", "double"};

// The words that begin a type name (in a cast or sizeof), those refused among them.
constexpr std::string_view kTypeWords[] = {"char",  "int",   "short",    "signed", "unsigned",
                                           "void",  "const", "volatile", "enum",   "struct",
                                           "union", "long",  "float",    "double"};

// Where the ")" that closes a parameter list stands, seen from the text after its "(": before
// ";" or "," (a prototype), before anything else (a definition), or not on this line.
enum class ListEnd { prototype, definition, unknown };

ListEnd parameter_list_end(const char* s) {
    int depth = 1;
    for (; *s != 0; ++s) {
        if (*s == '(') ++depth;
        if (*s == ')' && --depth == 0) break;
    }
    if (*s == 0) return ListEnd::unknown;
    ++s;
    while (*s == ' ' || *s == '\t') ++s;
    return *s == ';' || *s == ',' ? ListEnd::prototype : ListEnd::definition;
}

} // namespace

// Type keywords and qualifiers in any order: "unsigned char", "const int", "short",
// "enum tag { ... }". False, with nothing consumed but blanks, when there is none.
bool Compiler::read_type_specifiers(CType& type) {
    bool found = false;
    bool is_signed = false;
    bool is_unsigned = false;
    const TypedefEntry* named = nullptr;
    type = CType{};
    for (;;) {
        skip_blanks();
        BaseKind base = BaseKind::none;
        if (match_keyword("const")) {
            type.quals |= QUAL_CONST;
        } else if (match_keyword("volatile")) {
            type.quals |= QUAL_VOLATILE;
        } else if (match_keyword("unsigned")) {
            is_unsigned = true;
        } else if (match_keyword("signed")) {
            is_signed = true;
        } else if (match_keyword("char")) {
            base = BaseKind::char_type;
        } else if (match_keyword("int") || match_keyword("short")) {
            base = BaseKind::int_type;
        } else if (match_keyword("void")) {
            base = BaseKind::void_type;
        } else if (match_keyword("enum")) {
            parse_enum();
            base = BaseKind::int_type;
        } else if (match_keyword("struct")) {
            type.record = read_record(false);
            base = BaseKind::record_type;
        } else if (match_keyword("union")) {
            type.record = read_record(true);
            base = BaseKind::record_type;
        } else if (refuse_unsupported_type()) {
        } else if (const TypedefEntry* td =
                       named == nullptr && type.base == BaseKind::none && !is_signed && !is_unsigned
                           ? typedef_named(here())
                           : nullptr) {
            Name unused{};
            read_symbol_name(unused);
            named = td;
            found = true;
            continue;
        } else {
            break;
        }
        found = true;
        if (base == BaseKind::none) continue;
        // "short int" and "int short" name one type.
        if (named != nullptr ||
            (type.base != BaseKind::none && !(type.base == base && base == BaseKind::int_type)))
            report_error("two types in one declaration");
        type.base = base;
    }
    specified_count_ = 0;
    if (!found) return false;
    if (named != nullptr) {
        if (is_signed || is_unsigned) report_error("two types in one declaration");
        const std::uint8_t quals = type.quals;
        type = named->type;
        type.quals |= quals;
        specified_count_ = named->count;
        return true;
    }
    if (is_signed && is_unsigned) report_error("signed and unsigned in one declaration");
    if (type.base == BaseKind::none) type.base = BaseKind::int_type;
    if (type.base == BaseKind::void_type && (is_signed || is_unsigned))
        report_error("void cannot be signed or unsigned");
    type.is_unsigned = is_unsigned && type.base != BaseKind::void_type;
    return true;
}

// A type word that is not taken: reported, so that the declaration goes on as one of an int and
// declares its names.
bool Compiler::refuse_unsupported_type() {
    for (std::string_view word : kUnsupportedTypeWords) {
        if (!match_keyword(word)) continue;
        report_error(std::string(word) + " is not supported");
        return true;
    }
    return false;
}

// ---- structures, unions and typedef names

const Member* Record::find(const char* name) const {
    for (const Member& m : members)
        if (word_length(m.name.data(), name, kNameMax) != 0) return &m;
    return nullptr;
}

Record* Compiler::new_record(const Name& tag, bool is_union) {
    Record& record = records_.emplace_back();
    record.tag = tag;
    record.is_union = is_union;
    if (tag[0] != 0) tags_.push_back(TagEntry{tag, &record, block_depth_});
    return &record;
}

// The innermost structure or union of that tag, or only one declared in the block at hand.
Record* Compiler::find_tag(const Name& tag, bool this_block_only) {
    for (auto it = tags_.rbegin(); it != tags_.rend(); ++it) {
        if (this_block_only && it->depth != block_depth_) break;
        if (word_length(it->name.data(), tag.data(), kNameMax) != 0) return it->record;
    }
    return nullptr;
}

// After "struct" or "union": a tag, members in braces, or both. A tag alone names the one
// declared before, or a new one whose members may follow later (pointers to it may be
// declared until then).
const Record* Compiler::read_record(bool is_union) {
    Name tag{};
    const bool tagged = read_symbol_name(tag);
    const bool body = match_token("{");
    Record* record = nullptr;
    if (!tagged && !body) {
        report_error("missing structure tag");
    } else if (tagged) {
        record = find_tag(tag, body);
        if (record != nullptr && record->is_union != is_union)
            report_error("struct and union of one tag", tag.data());
        if (record != nullptr && body && record->complete) {
            report_already_defined(tag.data());
            record = nullptr;
        }
    }
    if (record == nullptr) record = new_record(tag, is_union);
    if (body) read_members(*record);
    return record;
}

// The member declarations after "{", up to the "}". Each member follows the one before it
// with no padding; a union's all begin at 0.
void Compiler::read_members(Record& record) {
    while (!match_token("}")) {
        if (at_end_of_input()) {
            need_token("}");
            break;
        }
        CType type;
        if (!read_type_specifiers(type)) {
            report_error("illegal member type");
            skip_declaration();
            continue;
        }
        const int type_count = specified_count_;
        for (;;) {
            CType t = type;
            Name name{};
            int count = 0;
            const Declarator kind = read_declarator(type_count, t, name, count);
            if (kind == Declarator::unnamed) break;
            if (kind == Declarator::function_pointer) t = kIntType.pointer_to();
            if (match_token(":")) {
                report_error("bit fields are not supported");
                int width = 0;
                parse_constant_expr(width);
            }
            if (t.is_void()) {
                report_error("void variable", name.data());
                t = kIntType;
            }
            check_complete(t, name.data());
            if (record.find(name.data()) != nullptr) {
                report_already_defined(name.data());
            } else {
                Member member{name, t, record.is_union ? 0 : record.size, count};
                const int end = member.offset + member.bytes();
                record.size = std::max(record.size, end);
                record.members.push_back(member);
            }
            if (!match_token(",")) break;
        }
        need_semicolon();
    }
    record.complete = true;
}

// The "*"s, the name and the "[size]" of a member's or a typedef's declarator, on top of type;
// count is the array's element count (0: none), type_count that of an array typedef named by
// the specifiers. Without a name the error is reported and the declaration passed over.
Compiler::Declarator Compiler::read_declarator(int type_count, CType& type, Name& name,
                                               int& count) {
    const int stars = read_pointer_stars();
    type.depth = static_cast<std::uint8_t>(type.depth + stars);
    if (refuse_function_pointer(name)) return Declarator::function_pointer;
    if (!read_symbol_name(name)) {
        report_illegal_name();
        skip_declaration();
        return Declarator::unnamed;
    }
    if (type_count != 0 && stars != 0) report_error("pointers to arrays are not supported");
    count = stars != 0 ? 0 : type_count;
    if (match_token("[")) {
        if (count != 0) report_error("arrays of arrays are not supported");
        count = array_size();
        if (count == 0) {
            report_error("an array needs its size", name.data());
            count = 1;
        }
    }
    return Declarator::named;
}

// An object of a structure or union needs its members known.
void Compiler::check_complete(const CType& type, const char* name) {
    if (type.is_record() && (type.record == nullptr || !type.record->complete))
        report_error("incomplete structure", name);
}

// The typedef name that the text at s begins with, unless a local of the same name hides it.
const TypedefEntry* Compiler::typedef_named(const char* s) {
    if (typedefs_.empty() || !is_alpha(*s)) return nullptr;
    Name name{};
    for (int i = 0; is_alnum(s[i]); ++i)
        if (i < kNameMax) name[i] = s[i];
    for (auto it = typedefs_.rbegin(); it != typedefs_.rend(); ++it) {
        if (word_length(it->name.data(), name.data(), kNameMax) == 0) continue;
        if (it->depth == 0 && find_local(name.data()) != nullptr) return nullptr;
        return &*it;
    }
    return nullptr;
}

// After "typedef": declarators as a variable's, each name becoming the type it would have had.
void Compiler::declare_typedef() {
    CType type;
    if (!read_type_specifiers(type)) {
        report_error("illegal typedef");
        skip_declaration();
        return;
    }
    const int type_count = specified_count_;
    for (;;) {
        CType t = type;
        Name name{};
        int count = 0;
        const Declarator kind = read_declarator(type_count, t, name, count);
        if (kind == Declarator::unnamed) return;
        if (kind == Declarator::function_pointer) {
            skip_declaration();
            return;
        }
        if (at_token("(")) {
            report_error("function types are not supported", name.data());
            skip_declaration();
            return;
        }
        add_typedef(name, t, count);
        if (!match_token(",")) break;
    }
    need_semicolon();
}

void Compiler::add_typedef(const Name& name, const CType& type, int count) {
    for (auto it = typedefs_.rbegin(); it != typedefs_.rend() && it->depth == block_depth_; ++it) {
        if (word_length(it->name.data(), name.data(), kNameMax) == 0) continue;
        // The same type again is no conflict, as in C.
        if (!it->type.same_as(type) || it->count != count) report_already_defined(name.data());
        return;
    }
    typedefs_.push_back(TypedefEntry{name, type, count, block_depth_});
}

// A block ends: its tags and typedef names are forgotten.
void Compiler::end_scope() {
    while (!tags_.empty() && tags_.back().depth > block_depth_) tags_.pop_back();
    while (!typedefs_.empty() && typedefs_.back().depth > block_depth_) typedefs_.pop_back();
}

// Whether a declarator of a function pointer begins here: "(*" whose ")" is followed by the
// "(" of a parameter list (or by the end of the line, where the list would go on).
bool Compiler::function_pointer_follows() {
    skip_blanks();
    if (!at_token("(")) return false;
    const char* s = here() + 1;
    while (*s == ' ' || *s == '\t') ++s;
    if (*s != '*') return false;
    int depth = 1;
    for (; *s != 0 && depth != 0; ++s) {
        if (*s == '(') ++depth;
        if (*s == ')') --depth;
    }
    if (depth != 0) return false;
    while (*s == ' ' || *s == '\t') ++s;
    return *s == '(' || *s == 0;
}

// A function pointer's declarator, reported and passed over whole; name gets the name in it.
bool Compiler::refuse_function_pointer(Name& name) {
    if (!function_pointer_follows()) return false;
    report_error("function pointer declarators are not supported");
    match_token("(");
    read_pointer_stars();
    read_symbol_name(name);
    skip_to_closing_paren();
    if (match_token("(")) skip_to_closing_paren();
    return true;
}

// The "*"s of a declarator, each with its qualifiers (which only a pointer itself would carry).
int Compiler::read_pointer_stars() {
    int stars = 0;
    while (match_token("*")) {
        ++stars;
        while (match_keyword("const") || match_keyword("volatile")) {
        }
    }
    return stars;
}

// Whether the text at hand is "(" followed by a type keyword: a cast or sizeof of a type.
bool Compiler::type_name_follows_paren() {
    skip_blanks();
    if (cur_char() != '(') return false;
    const char* s = here() + 1;
    while (*s == ' ' || *s == '\t') ++s;
    for (std::string_view word : kTypeWords) {
        char buf[16] = {};
        word.copy(buf, word.size());
        if (word_length(s, buf, static_cast<int>(word.size())) != 0) return true;
    }
    return typedef_named(s) != nullptr;
}

// A type name after its "(": specifiers and the "*"s of an abstract declarator.
void Compiler::read_type_name(CType& type) {
    read_type_specifiers(type);
    type.depth = static_cast<std::uint8_t>(type.depth + read_pointer_stars());
    Name unused{};
    if (refuse_function_pointer(unused)) type = type.pointer_to();
}

// After "enum": an optional tag, then optionally the list of constants. The tag names no
// more than int, so it is not kept.
void Compiler::parse_enum() {
    Name tag{};
    read_symbol_name(tag);
    if (!match_token("{")) return;
    int next = 0;
    while (!match_token("}")) {
        if (at_end_of_input()) return;
        Name name{};
        if (!read_symbol_name(name)) {
            report_illegal_name();
            while (!at_statement_end() && !match_token("}")) next_input_char();
            return;
        }
        if (match_token("=") && !parse_constant_expr(next)) report_error("must be constant");
        declare_constant(name, next);
        next = wrap16(next + 1L);
        if (!match_token(",")) {
            need_token("}");
            return;
        }
    }
}

void Compiler::declare_constant(const Name& name, int value) {
    if (in_function_) {
        if (find_local(name.data()) != nullptr) {
            report_already_defined(name.data());
            return;
        }
        add_local(name.data(), IDENT_CONSTANT, kIntType, value, STORAGE_AUTO);
        return;
    }
    if (find_global(name.data()) != nullptr) {
        report_already_defined(name.data());
        return;
    }
    add_global(name.data(), IDENT_CONSTANT, kIntType, value, STORAGE_STATIC);
}

// ---- constant expressions: array sizes, case labels, enumeration values, initialisers

bool Compiler::parse_constant_expr(int& value) {
    ConstValue v;
    if (!const_expression(v) || v.is_address()) return false;
    value = wrap16(v.value);
    return true;
}

// "c ? a : b" and the logical operators above the binary levels. Both branches are read; the
// condition picks the value.
bool Compiler::const_expression(ConstValue& value) {
    if (!const_logical(value, true)) return false;
    if (!match_token("?")) return true;
    ConstValue first;
    ConstValue second;
    if (!const_expression(first)) return false;
    need_token(":");
    if (!const_expression(second) || value.is_address()) return false;
    value = value.value != 0 ? first : second;
    if (!value.is_address() && (first.type.is_unsigned_int() || second.type.is_unsigned_int()))
        value.type = kUnsignedType;
    return true;
}

// "||" (or_level) over "&&" over the binary levels; an int 0 or 1.
bool Compiler::const_logical(ConstValue& value, bool or_level) {
    auto operand = [&](ConstValue& v) {
        return or_level ? const_logical(v, false) : const_binary(v, 0);
    };
    if (!operand(value)) return false;
    const std::string_view op = or_level ? "||" : "&&";
    while (match_token(op)) {
        ConstValue right;
        if (!operand(right) || value.is_address() || right.is_address()) return false;
        bool truth =
            or_level ? value.value != 0 || right.value != 0 : value.value != 0 && right.value != 0;
        value = ConstValue{truth ? 1 : 0, kIntType};
    }
    return true;
}

// The binary levels from "|" (level 0) to "*" (level 7), each grouping from the left.
bool Compiler::const_binary(ConstValue& value, int level) {
    if (level == 8) return const_unary(value);
    if (!const_binary(value, level + 1)) return false;
    for (;;) {
        skip_blanks();
        char c = cur_char();
        char n = peek_char();
        std::string_view op;
        switch (level) {
        case 0:
            if (c == '|' && n != '|' && n != '=') op = "|";
            break;
        case 1:
            if (c == '^' && n != '=') op = "^";
            break;
        case 2:
            if (c == '&' && n != '&' && n != '=') op = "&";
            break;
        case 3:
            if ((c == '=' || c == '!') && n == '=') op = std::string_view(here(), 2);
            break;
        case 4:
            if ((c == '<' || c == '>') && n != c) op = std::string_view(here(), n == '=' ? 2 : 1);
            break;
        case 5:
            if ((at_token("<<") || at_token(">>")) && !at_token("<<=") && !at_token(">>="))
                op = c == '<' ? "<<" : ">>";
            break;
        case 6:
            if ((c == '+' || c == '-') && n != '=' && n != c) op = c == '+' ? "+" : "-";
            break;
        default:
            if ((c == '*' || c == '/' || c == '%') && n != '=') op = std::string_view(here(), 1);
            break;
        }
        if (op.empty()) return true;
        const std::string text(op);
        match_token(text);
        ConstValue right;
        if (!const_binary(right, level + 1)) return false;
        if (!const_operate(value, text, right)) return false;
    }
}

// left = left op right at 16 bits, with C's types: an unsigned operand makes "/", "%" and the
// comparisons unsigned, the left one alone decides ">>". An address only moves by a number
// of its elements, or gives their count when an address of the same object is taken from it.
bool Compiler::const_operate(ConstValue& left, std::string_view op, const ConstValue& right) {
    if (left.is_address() || right.is_address()) {
        if (op == "+" && left.is_address() != right.is_address()) {
            ConstValue address = left.is_address() ? left : right;
            long n = left.is_address() ? right.value : left.value;
            address.value = wrap16(address.value + n * std::max(1, address.type.step()));
            left = address;
            return true;
        }
        if (op != "-" || !left.is_address()) return false;
        int step = std::max(1, left.type.step());
        if (!right.is_address()) {
            left.value = wrap16(left.value - right.value * step);
            return true;
        }
        if (left.symbol != right.symbol || left.label != right.label) return false;
        left = ConstValue{wrap16((left.value - right.value) / step), kIntType};
        return true;
    }
    long a = wrap16(left.value);
    long b = wrap16(right.value);
    CType type = arithmetic_result(left.type, right.type);
    const bool is_unsigned = type.is_unsigned;
    // The comparisons' operands, without a sign when either is unsigned.
    const long ca = is_unsigned ? a & 0xFFFF : a;
    const long cb = is_unsigned ? b & 0xFFFF : b;
    long value = 0;
    if (op.size() == 2 && op != "<<" && op != ">>") {
        if (op == "==") value = ca == cb;
        if (op == "!=") value = ca != cb;
        if (op == "<=") value = ca <= cb;
        if (op == ">=") value = ca >= cb;
        left = ConstValue{value, kIntType};
        return true;
    }
    switch (op[0]) {
    case '|': value = a | b; break;
    case '^': value = a ^ b; break;
    case '&': value = a & b; break;
    case '<':
        if (op.size() == 1) {
            left = ConstValue{ca < cb ? 1 : 0, kIntType};
            return true;
        }
        type = left.type;
        value = (b & 0xFFFF) >= 16 ? 0 : a * (1L << b);
        break;
    case '>':
        if (op.size() == 1) {
            left = ConstValue{ca > cb ? 1 : 0, kIntType};
            return true;
        }
        type = left.type;
        if (type.is_unsigned)
            value = (b & 0xFFFF) >= 16 ? 0 : (a & 0xFFFF) >> b;
        else
            value = (b & 0xFFFF) >= 16 ? (a < 0 ? -1 : 0) : a >> b;
        break;
    case '+': value = a + b; break;
    case '-': value = a - b; break;
    case '*': value = a * b; break;
    default:
        if (b == 0) {
            report_error("division by zero");
        } else if (is_unsigned) {
            value = op[0] == '/' ? (a & 0xFFFF) / (b & 0xFFFF) : (a & 0xFFFF) % (b & 0xFFFF);
        } else {
            value = op[0] == '/' ? a / b : a % b;
        }
        break;
    }
    left = ConstValue{wrap16(value), type};
    return true;
}

bool Compiler::const_unary(ConstValue& value) {
    skip_blanks();
    char c = cur_char();
    if ((c == '-' || c == '+' || c == '~' || c == '!') && peek_char() != '=') {
        next_input_char();
        if (!const_unary(value) || value.is_address()) return false;
        if (c == '-') value.value = -value.value;
        if (c == '~') value.value = ~value.value;
        if (c == '!') value = ConstValue{value.value == 0 ? 1 : 0, kIntType};
        value.value = wrap16(value.value);
        return true;
    }
    if (type_name_follows_paren()) return const_conversion(value);
    if (c == '(') {
        next_input_char();
        if (!const_expression(value)) return false;
        need_token(")");
        return true;
    }
    if (match_keyword("sizeof")) {
        if (!type_name_follows_paren()) return const_sizeof_object(value);
        match_token("(");
        CType type;
        read_type_name(type);
        const int count = specified_count_ != 0 && !type.is_pointer() ? specified_count_ : 1;
        need_token(")");
        value = ConstValue{type.size() * count, kIntType};
        return true;
    }
    int n = 0;
    if (is_digit(c)) {
        parse_number(n);
        value = ConstValue{n, kIntType};
        return true;
    }
    if (parse_char_constant(n)) {
        value = ConstValue{n, kIntType};
        return true;
    }
    if (!constant_addresses_) return is_alpha(c) && const_name(value);
    if (c == '&' && peek_char() != '&') {
        next_input_char();
        return const_address_of(value);
    }
    int offset = 0;
    if (parse_string_constant(offset)) {
        value = ConstValue{offset, kCharType.pointer_to(), nullptr, literal_label_};
        return true;
    }
    return is_alpha(c) && const_name(value);
}

// "sizeof" of a named object, also of its elements or what it points to ("sizeof t",
// "sizeof(t[0])", "sizeof *p"). A subscript is not evaluated.
bool Compiler::const_sizeof_object(ConstValue& value) {
    const bool paren = match_token("(");
    int levels = 0;
    while (match_token("*")) ++levels;
    Name name{};
    if (!read_symbol_name(name)) return false;
    SymbolEntry* sym = find_local(name.data());
    if (sym == nullptr) sym = find_global(name.data());
    if (sym == nullptr || sym->ident == IDENT_FUNCTION) return false;
    while (match_token("[")) {
        ++levels;
        int depth = 1;
        for (char c = skip_to_code(); c != 0; c = skip_to_code()) {
            get_char();
            if (c == '[') ++depth;
            if (c == ']' && --depth == 0) break;
        }
    }
    if (paren) need_token(")");
    int size = 0;
    if (sym->ident == IDENT_CONSTANT) {
        if (levels != 0) return false;
        size = kIntSize;
    } else if (levels == 0) {
        // A local's offset is no element count: its size was noted at its declaration.
        const bool local = sym->storage == STORAGE_AUTO || sym->storage == STORAGE_LSTATIC;
        if (local) {
            size = sym->bytes != 0 ? sym->bytes : sym->type.size();
        } else {
            size = sym->offset * sym->type.size();
        }
    } else {
        CType type = sym->type;
        // An array's first level gives its element.
        if (sym->ident == IDENT_ARRAY) --levels;
        for (; levels > 0; --levels) {
            if (!type.is_pointer()) return false;
            type = type.element();
        }
        size = type.size();
    }
    value = ConstValue{wrap16(size), kIntType};
    return true;
}

// "(type) operand": a number converted as C converts it, or an address retyped.
bool Compiler::const_conversion(ConstValue& value) {
    match_token("(");
    CType type;
    read_type_name(type);
    need_token(")");
    if (!const_unary(value) || type.is_void()) return false;
    if (type.is_pointer()) {
        value.type = type;
        return true;
    }
    CType number = type.is_unsigned_int() ? kUnsignedType : kIntType;
    if (value.is_address()) {
        if (type.is_byte()) return false;
        value.type = number;
        return true;
    }
    if (type.is_byte()) {
        long byte = value.value & 0xFF;
        value.value = type.is_unsigned || byte < 0x80 ? byte : byte - 0x100;
    }
    value.type = number;
    value.value = wrap16(value.value);
    return true;
}

// A name in a constant: an enumeration constant; in an initialiser also an array or a
// function, whose value is its address. Any other name is left for the caller's message.
bool Compiler::const_name(ConstValue& value) {
    int start = line_pos_;
    Name name{};
    read_symbol_name(name);
    SymbolEntry* sym = find_local(name.data());
    bool local = sym != nullptr;
    if (!local) sym = find_global(name.data());
    if (sym != nullptr && sym->ident == IDENT_CONSTANT) {
        value = ConstValue{sym->offset, kIntType};
        return true;
    }
    if (constant_addresses_ && sym != nullptr && (!local || sym->storage == STORAGE_LSTATIC)) {
        if (sym->ident == IDENT_FUNCTION) {
            value = ConstValue{0, kIntType, sym};
            return true;
        }
        if (sym->ident == IDENT_ARRAY) {
            value = ConstValue{0, sym->type.pointer_to(), local ? nullptr : sym,
                               local ? sym->offset : -1};
            return true;
        }
    }
    line_pos_ = start;
    return false;
}

// After "&" in an initialiser: the address of a global or a local static, or of an element
// of one that is an array ("&t[2]").
bool Compiler::const_address_of(ConstValue& value) {
    Name name{};
    if (!read_symbol_name(name)) return false;
    SymbolEntry* sym = find_local(name.data());
    bool local = sym != nullptr;
    if (!local) sym = find_global(name.data());
    if (sym == nullptr || sym->ident == IDENT_CONSTANT) return false;
    if (local && sym->storage != STORAGE_LSTATIC) return false;
    CType type = sym->ident == IDENT_FUNCTION ? kIntType : sym->type.pointer_to();
    value = ConstValue{0, type, local ? nullptr : sym, local ? sym->offset : -1};
    if (match_token("[")) {
        ConstValue index;
        if (sym->ident != IDENT_ARRAY || !const_expression(index) || index.is_address())
            return false;
        need_token("]");
        value.value = wrap16(index.value * sym->type.size());
    }
    return true;
}

// ---- global declarations

bool Compiler::declare_globals(int storage) {
    skip_blanks();
    CType type;
    if (!read_type_specifiers(type)) {
        if (storage == STORAGE_PUBLIC) return false;
        type = kIntType;
    }
    if (parse_global_declarators(type, storage)) need_semicolon();
    return true;
}

bool Compiler::parse_global_declarators(CType type, int storage) {
    // A void variable is taken as an int, as it always was; only pointers and functions keep it.
    auto object_type = [&](CType t) { return t.is_void() ? kIntType : t; };
    const int type_count = specified_count_;
    auto brackets = [&](int& ident, int& count, CType& t) {
        // A typedef name of an array type: an array, unless "*" made a pointer to one.
        if (type_count != 0) {
            if (t.depth != type.depth) report_error("pointers to arrays are not supported");
            if (at_token("[")) report_error("arrays of arrays are not supported");
            ident = IDENT_ARRAY;
            count = type_count;
            return;
        }
        if (!match_token("[")) return;
        count = array_size();
        // "t[] = { ... }" takes its size from the list.
        if (count != 0 || storage == STORAGE_EXTERN || initial_value_follows()) {
            ident = IDENT_ARRAY;
        } else {
            // Empty brackets on a global that is no extern make a pointer.
            t = t.pointer_to();
            count = 1;
        }
    };
    Name name{};
    if (opt_.new_style) {
        if (at_statement_end()) return true;
        bool first = true;
        for (;;) {
            CType t = type;
            t.depth = static_cast<std::uint8_t>(t.depth + read_pointer_stars());
            if (refuse_function_pointer(name)) {
                skip_declaration();
                return false;
            }
            bool named = read_symbol_name(name);
            if (!named) report_illegal_name();
            if (named && match_token("(")) {
                if (define_or_declare_function(name, t, storage, first)) return false;
            } else {
                SymbolEntry* known = named ? find_global(name.data()) : nullptr;
                // An extern declaration is completed by the definition that follows it.
                bool completes = known != nullptr && known->ident != IDENT_FUNCTION &&
                                 (known->storage == STORAGE_EXTERN || storage == STORAGE_EXTERN) &&
                                 known->type.same_as(object_type(t));
                if (known != nullptr && !completes) report_already_defined(name.data());
                int ident = IDENT_VARIABLE;
                int count = 1;
                brackets(ident, count, t);
                t = object_type(t);
                SymbolEntry* defined = nullptr;
                if (completes) {
                    bool same_kind = known->ident == ident && known->type.same_as(t);
                    if (!same_kind) {
                        report_already_defined(name.data());
                    } else {
                        defined = known;
                        if (storage != STORAGE_EXTERN) {
                            known->storage = static_cast<std::uint8_t>(storage);
                            known->offset = count;
                        }
                    }
                } else if (named && known == nullptr) {
                    if (storage != STORAGE_EXTERN) check_complete(t, name.data());
                    defined = add_global(name.data(), ident, t, count, storage);
                }
                if (match_token("=")) initialise_global(defined);
            }
            if (!match_token(",")) return true;
            first = false;
            if (at_statement_end()) return true;
        }
    }
    // Old style: plain declarators only.
    while (!at_statement_end()) {
        CType t = type;
        t.depth = static_cast<std::uint8_t>(t.depth + read_pointer_stars());
        if (refuse_function_pointer(name)) {
            skip_declaration();
            return false;
        }
        bool named = read_symbol_name(name);
        if (!named) report_illegal_name();
        if (named && find_global(name.data()) != nullptr) report_already_defined(name.data());
        int ident = IDENT_VARIABLE;
        int count = 1;
        bool known = named && find_global(name.data()) != nullptr;
        brackets(ident, count, t);
        SymbolEntry* defined = nullptr;
        if (named) defined = add_global(name.data(), ident, object_type(t), count, storage);
        if (match_token("=")) initialise_global(known ? nullptr : defined);
        if (!match_token(",")) return true;
    }
    return true;
}

// After "name (": a definition (true, the body compiled) or a prototype (false).
bool Compiler::define_or_declare_function(const Name& name, CType type, int storage, bool first) {
    ListEnd end = parameter_list_end(here());
    // Inside a function (an extern declaration there) only a prototype can stand.
    if (!first || end == ListEnd::prototype || in_function_) {
        declare_prototype(name, type, storage);
        return false;
    }
    SymbolEntry* sym = find_global(name.data());
    if (sym == nullptr) {
        sym = add_global(name.data(), IDENT_FUNCTION, type, IDENT_FUNCTION, STORAGE_PUBLIC);
    } else if (sym->ident == IDENT_FUNCTION && sym->offset != IDENT_FUNCTION) {
        sym->type = type;
        sym->storage = STORAGE_PUBLIC;
        sym->offset = IDENT_FUNCTION;
    } else {
        report_already_defined(name.data());
        return false;
    }
    if (compile_function_new(name, sym, end == ListEnd::definition)) return true;
    // The parameter list ended on a later line before ";": a prototype after all.
    if (sym != nullptr) {
        sym->offset = 0;
        if (storage == STORAGE_STATIC) sym->storage = STORAGE_STATIC;
    }
    return false;
}

void Compiler::declare_prototype(const Name& name, CType type, int storage) {
    int count = 0;
    bool variadic = false;
    bool clean = read_parameters(false, count, variadic);
    SymbolEntry* sym = find_global(name.data());
    if (sym == nullptr) {
        int kept = storage == STORAGE_STATIC ? STORAGE_STATIC : STORAGE_PUBLIC;
        sym = add_global(name.data(), IDENT_FUNCTION, type, 0, kept);
    } else if (sym->ident != IDENT_FUNCTION) {
        report_already_defined(name.data());
        return;
    }
    if (sym == nullptr || !clean) return;
    if (sym->offset != IDENT_FUNCTION) sym->type = type;
    note_parameters(*sym, count, variadic);
}

// What a prototype or a definition says of a function's arguments; it must agree with what
// an earlier one said.
void Compiler::note_parameters(SymbolEntry& sym, int count, bool variadic) {
    if (count == kParamsUnknown) return;
    if (sym.params != kParamsUnknown && (sym.params != count || sym.variadic != variadic))
        report_error("conflicting declaration", sym.name.data());
    sym.params = count;
    sym.variadic = variadic;
}

int Compiler::array_size() {
    if (match_token("]")) return 0;
    int value = 0;
    if (!parse_constant_expr(value)) {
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

// "register" and the type specifiers of an argument; "register" alone is an int.
bool Compiler::read_argument_type(CType& type) {
    bool reg = match_keyword("register");
    if (read_type_specifiers(type)) return true;
    type = kIntType;
    return reg;
}

// The "*"s, the name and the brackets of an argument; brackets make a pointer. A prototype's
// argument may go without a name. Returns false when there was no name.
bool Compiler::read_argument_declarator(Name& name, CType& type, bool defining) {
    // An array typedef's argument is a pointer to its first element, as an array's is.
    const int type_count = specified_count_;
    const int stars = read_pointer_stars();
    if (type_count != 0 && stars != 0) report_error("pointers to arrays are not supported");
    type.depth = static_cast<std::uint8_t>(type.depth + stars + (type_count != 0 ? 1 : 0));
    // Refused, but still an argument of one word, so the others keep their places.
    if (refuse_function_pointer(name)) {
        type = type.pointer_to();
        return name[0] != 0;
    }
    skip_blanks();
    bool unnamed_ok = !defining && (cur_char() == ',' || cur_char() == ')' || cur_char() == '[');
    bool named = read_symbol_name(name);
    if (!named && !unnamed_ok) report_illegal_name();
    if (match_token("[")) {
        while (!at_statement_end())
            if (next_input_char() == ']') break;
        type = type.pointer_to();
    }
    if (type.is_void()) type = kIntType;
    return named;
}

// The arguments after "(", up to ")". A definition makes them locals, numbered from the left.
// count is the number of arguments, or unknown for the "()" of a prototype. False when an
// error was reported.
bool Compiler::read_parameters(bool defining, int& count, bool& variadic) {
    int errors_before = error_count_;
    count = 0;
    variadic = false;
    if (match_token(")")) {
        if (!defining) count = kParamsUnknown;
        return true;
    }
    // "(void)": no arguments.
    if (at_token("void")) {
        const char* s = here() + 4;
        while (*s == ' ' || *s == '\t') ++s;
        if (*s == ')') {
            match_keyword("void");
            match_token(")");
            return true;
        }
    }
    int arg_bytes = 0;
    for (;;) {
        if (match_token("...")) {
            variadic = true;
            need_token(")");
            break;
        }
        CType type;
        if (!read_argument_type(type)) {
            report_error("illegal argument type");
            skip_to_closing_paren();
            break;
        }
        Name arg{};
        if (read_argument_declarator(arg, type, defining) && defining) {
            if (find_local(arg.data()) != nullptr) {
                report_already_defined(arg.data());
            } else {
                check_complete(type, arg.data());
                add_local(arg.data(), IDENT_VARIABLE, type, arg_bytes, STORAGE_AUTO);
                arg_bytes += argument_bytes(type);
            }
        }
        ++count;
        if (match_token(")")) break;
        if (!match_token(",")) report_error("expected comma");
    }
    return error_count_ == errors_before;
}

// A new-style definition after its "(". The entry label comes first when the parameter list
// closes on this line; else it waits for the list, which may still end as a prototype (then
// false is returned and nothing has been written).
bool Compiler::compile_function_new(const Name& name, SymbolEntry* sym, bool label_first) {
    int label = label_counter_;
    return_label_ = new_label();
    return_type_ = sym != nullptr ? sym->type : kIntType;
    return_space_ = -1;
    if (label_first) {
        out_name(name.data());
        out_str(":\n\n");
    }
    local_count_ = 0;
    in_function_ = true;
    int count = 0;
    bool variadic = false;
    bool clean = read_parameters(true, count, variadic);
    if (!label_first) {
        skip_blanks();
        if (cur_char() == ';' || cur_char() == ',') {
            local_count_ = 0;
            in_function_ = false;
            label_counter_ = label;
            if (sym != nullptr && clean) note_parameters(*sym, count, variadic);
            return false;
        }
        out_name(name.data());
        out_str(":\n\n");
    }
    if (sym != nullptr && clean) note_parameters(*sym, count, variadic);
    // Arguments are pushed from the left, so the named ones of a variable list have no fixed
    // place; only a routine that reads the count in A can take one.
    if (variadic) report_error("a function with ... cannot be defined in C");
    stack_offset_ = 0;
    int arg_total = 0;
    for (int i = 0; i < local_count_; ++i) arg_total += argument_bytes(locals_[i].type);
    // The arguments were numbered from the left by their first byte; the last one pushed lies
    // nearest, just above the return address.
    for (int i = 0; i < local_count_; ++i)
        locals_[i].offset =
            arg_total + kIntSize - locals_[i].offset - argument_bytes(locals_[i].type);
    finish_function();
    return true;
}

void Compiler::compile_function_old() {
    return_label_ = new_label();
    return_type_ = kIntType;
    return_space_ = -1;
    Name name{};
    if (!read_symbol_name(name)) {
        report_error("illegal function or declaration");
        clear_line();
        return;
    }
    SymbolEntry* sym = find_global(name.data());
    if (sym == nullptr) {
        add_global(name.data(), IDENT_FUNCTION, kIntType, IDENT_FUNCTION, STORAGE_PUBLIC);
    } else if (sym->ident != IDENT_FUNCTION || sym->offset == IDENT_FUNCTION) {
        report_already_defined(name.data());
    } else {
        sym->offset = IDENT_FUNCTION;
    }
    if (!match_token("(")) report_error("missing open paren");
    out_name(name.data());
    out_str(":\n\n");
    local_count_ = 0;
    in_function_ = true;
    int arg_bytes = 0;
    while (!match_token(")")) {
        Name arg{};
        if (!read_symbol_name(arg)) {
            report_error("illegal argument name");
            skip_token();
        } else if (find_local(arg.data()) != nullptr) {
            report_already_defined(arg.data());
        } else {
            add_local(arg.data(), IDENT_NONE, CType{}, arg_bytes, STORAGE_AUTO);
            arg_bytes += kIntSize;
        }
        skip_blanks();
        if (!at_token(")") && !match_token(",")) report_error("expected comma");
        if (at_statement_end()) break;
    }
    stack_offset_ = 0;
    int arg_total = arg_bytes;
    while (arg_bytes != 0) {
        CType type;
        if (!read_argument_type(type)) {
            report_error("wrong number args");
            break;
        }
        while (arg_bytes != 0) {
            Name arg{};
            CType arg_type = type;
            if (read_argument_declarator(arg, arg_type, true)) {
                if (SymbolEntry* local = find_local(arg.data())) {
                    local->ident = IDENT_VARIABLE;
                    local->type = arg_type;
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
        locals_[i].type = kIntType;
        locals_[i].offset = arg_total - locals_[i].offset;
    }
    finish_function();
}

// The body, the common exit and the release of the outer block's locals.
void Compiler::finish_function() {
    function_level_ = 0;
    in_function_ = true;
    goto_label_count_ = 0;
    pending_goto_count_ = 0;
    compile_statement(true);
    // Locals declared after the first statement of the body: the fall-through path frees them
    // here, where every return arrives with them freed already.
    if (stack_offset_ != function_level_) stack_offset_ = gen_adjust_stack(function_level_);
    define_label(return_label_);
    stack_offset_ = gen_adjust_stack(0);
    gen_return();
    finish_gotos();
    stack_offset_ = 0;
    local_count_ = 0;
    in_function_ = false;
}

} // namespace molvex
