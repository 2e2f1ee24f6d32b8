// Types and top-level declarations: type specifiers and declarators, enumerations, constant
// expressions, global variables, pointers and arrays, prototypes, and function definitions in
// the new (typed argument list) and the old (type lines before the body) style.
#include "compiler.h"

#include "banks.h"
#include "layout.h"

#include <algorithm>

namespace molvex {

namespace {

// The words of C's types that are not taken: each is reported by name.
constexpr std::string_view kUnsupportedTypeWords[] = {"float", "double"};

// The words that begin a type name (in a cast or sizeof), those refused among them.
constexpr std::string_view kTypeWords[] = {"char",  "int",   "short",    "signed", "unsigned",
                                           "void",  "const", "volatile", "enum",   "struct",
                                           "union", "long",  "float",    "double", "_Bool"};

// Where the ")" that closes a parameter list stands, seen from the text after its "(": before
// ";" or "," (a prototype), before anything else (a definition), or not on this line.
enum class ListEnd { prototype, definition, unknown };

ListEnd list_end_after(const char* s) {
    while (*s == ' ' || *s == '\t') ++s;
    return *s == ';' || *s == ',' ? ListEnd::prototype : ListEnd::definition;
}

ListEnd parameter_list_end(const char* s) {
    int depth = 1;
    for (; *s != 0; ++s) {
        if (*s == '(') ++depth;
        if (*s == ')' && --depth == 0) break;
    }
    if (*s == 0) return ListEnd::unknown;
    ++s;
    while (*s == ' ' || *s == '\t') ++s;
    return list_end_after(s);
}

} // namespace

// "inline" before more of a declaration's specifiers; a name "inline" of an object stays one.
bool Compiler::inline_specifier_follows() {
    const char* s = here();
    if (std::string_view(s).substr(0, 6) != "inline" || is_alnum(s[6])) return false;
    s += 6;
    while (*s == ' ' || *s == '\t') ++s;
    return is_alpha(*s);
}

// Type keywords and qualifiers in any order: "unsigned char", "const int", "short",
// "enum tag { ... }". False, with nothing consumed but blanks, when there is none.
bool Compiler::read_type_specifiers(CType& type) {
    bool found = false;
    bool is_signed = false;
    bool is_unsigned = false;
    bool is_long = false; // "long" seen: with "int" or alone it names a long
    bool is_bool = false;
    const TypedefEntry* named = nullptr;
    type = CType{};
    for (;;) {
        skip_blanks();
        BaseKind base = BaseKind::none;
        if (match_keyword("const")) {
            type.quals |= QUAL_CONST;
        } else if (match_keyword("volatile")) {
            type.quals |= QUAL_VOLATILE;
        } else if (inline_specifier_follows()) {
            // Every function is compiled once, where it stands; "inline" decides only whether
            // the module exports it.
            match_keyword("inline");
            inline_written_ = true;
        } else if (match_keyword("unsigned")) {
            is_unsigned = true;
        } else if (match_keyword("signed")) {
            is_signed = true;
        } else if (match_keyword("char")) {
            base = BaseKind::char_type;
        } else if (match_keyword("_Bool")) {
            base = BaseKind::char_type;
            is_bool = true;
        } else if (match_keyword("int") || match_keyword("short")) {
            base = BaseKind::int_type;
        } else if (match_keyword("long")) {
            if (is_long) report_error("long long is not supported");
            is_long = true;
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
        } else if (const TypedefEntry* td = named == nullptr && type.base == BaseKind::none &&
                                                    !is_signed && !is_unsigned && !is_long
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
        if (is_signed || is_unsigned || is_long) report_error("two types in one declaration");
        const std::uint8_t quals = type.quals;
        type = named->type;
        // On a typedef'd pointer the qualifiers are the pointer's own.
        if (type.depth == 0) type.quals |= quals;
        if ((quals & QUAL_CONST) != 0) type.make_const();
        specified_count_ = named->count;
        return true;
    }
    if (is_signed && is_unsigned) report_error("signed and unsigned in one declaration");
    if (is_long) {
        if (type.base != BaseKind::none && type.base != BaseKind::int_type)
            report_error("two types in one declaration");
        type.base = BaseKind::long_type;
    }
    if (type.base == BaseKind::none) type.base = BaseKind::int_type;
    if (type.base == BaseKind::void_type && (is_signed || is_unsigned))
        report_error("void cannot be signed or unsigned");
    type.is_unsigned = is_unsigned && type.base != BaseKind::void_type;
    type.signed_written = is_signed && type.base == BaseKind::char_type;
    if (is_bool) {
        if (is_signed || is_unsigned || is_long) report_error("two types in one declaration");
        type.is_unsigned = true;
        type.signed_written = false;
        type.boolean = true;
    }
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
    for (const std::vector<Member>* list : {&members, &reached})
        for (const Member& m : *list)
            if (m.name[0] != 0 && word_length(m.name.data(), name, kNameMax) != 0) return &m;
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
    if (!body) return record;
    // Structures inside structures nest as deep as statements may.
    if (!enter_nesting()) {
        skip_braced_group();
        record->complete = true;
        return record;
    }
    read_members(*record);
    leave_nesting();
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
        if (type.is_record() && type.depth == 0 && type.record != nullptr &&
            type.record->tag[0] == 0 && match_token(";")) {
            add_anonymous_member(record, type);
            continue;
        }
        for (;;) {
            CType t = type;
            Name name{};
            int count = 0;
            const Declarator kind = read_declarator(type_count, t, name, count);
            if (kind == Declarator::unnamed) break;
            if (kind == Declarator::function || t.is_function()) {
                report_error("a member cannot be a function", name.data());
                t = t.decayed();
            }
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
            } else if (record.size + Member{name, t, 0, count}.bytes() > kObjectMax) {
                report_error("structure too large", name.data());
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

// "struct { ... };" or "union { ... };" without a name among members: it lies as a member
// does, and its members (and theirs) are reached as members of the record that holds it.
void Compiler::add_anonymous_member(Record& record, const CType& type) {
    const Record& inner = *type.record;
    const int base = record.is_union ? 0 : record.size;
    if (base + inner.size > kObjectMax) {
        report_error("structure too large");
        return;
    }
    for (const std::vector<Member>* list : {&inner.members, &inner.reached}) {
        for (const Member& m : *list) {
            if (m.name[0] == 0) continue;
            if (record.find(m.name.data()) != nullptr) {
                report_already_defined(m.name.data());
                continue;
            }
            record.reached.push_back(Member{m.name, m.type, base + m.offset, m.count});
        }
    }
    record.members.push_back(Member{Name{}, type, base, 0});
    record.size = std::max(record.size, base + inner.size);
}

// The declarator of a member or a typedef on top of type: "*"s, the name, "[size]"s, or a
// declarator in parentheses; count is the outermost array's element count (0: none), type_count
// that of an array typedef named by the specifiers. Without a name the error is reported and
// the declaration passed over.
Compiler::Declarator Compiler::read_declarator(int type_count, CType& type, Name& name,
                                               int& count) {
    const CType specified = type;
    const PointerStars stars = read_pointer_stars();
    const bool nested = nested_declarator_follows();
    if (type_count != 0 && (stars.count != 0 || nested)) type = array_of(specified, type_count);
    type.add_pointers(stars);
    if (nested) {
        type = read_declarator_rest(type, name);
        if (name[0] == 0) {
            report_illegal_name();
            skip_declaration();
            return Declarator::unnamed;
        }
        if (type.is_function()) return Declarator::function;
        int ident = IDENT_VARIABLE;
        split_array(type, ident, count);
        if (ident != IDENT_VARIABLE && count == 0) {
            report_error("an array needs its size", name.data());
            count = 1;
        }
        if (ident == IDENT_VARIABLE) count = 0;
        return Declarator::named;
    }
    if (!read_symbol_name(name)) {
        report_illegal_name();
        skip_declaration();
        return Declarator::unnamed;
    }
    count = stars.count != 0 ? 0 : type_count;
    if (match_token("[")) {
        const int outer = array_size(name.data());
        // A row of an array typedef, or the rows that further brackets give.
        if (count != 0) type = array_of(specified, count);
        if (at_token("[")) type = read_declarator_suffixes(type);
        count = outer;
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
        // "typedef int op(int);": a function type, for pointers to it and prototypes.
        if (kind == Declarator::named && count == 0 && at_token("(")) {
            t = read_declarator_suffixes(t);
            own_params_ = -1;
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

// Whether a declarator in parentheses begins here: "(" and then "*", as in "(*fp)(int)",
// "(*rows)[4]" or the abstract "(*)(int)".
bool Compiler::nested_declarator_follows() {
    skip_blanks();
    if (!at_token("(")) return false;
    const char* s = here() + 1;
    while (*s == ' ' || *s == '\t') ++s;
    return *s == '*';
}

CType Compiler::array_of(const CType& element, int count) {
    // Bigger than the address space, its size would not even fit the sums made of it.
    if (static_cast<long>(count) * element.size() > 0xFFFF) {
        report_error("array too large");
        count = 1;
    }
    Shape& shape = shapes_.emplace_back(Shape{element, count, false});
    CType t{};
    t.base = BaseKind::array_type;
    // An array of const objects is const itself, so that a const table lies in ROM.
    if (element.depth == 0) t.quals = element.quals;
    if (element.is_const_object()) t.quals |= QUAL_CONST;
    t.shape = &shape;
    return t;
}

CType Compiler::function_returning(const CType& result, int params, bool variadic,
                                   std::uint32_t long_params) {
    Shape& shape = shapes_.emplace_back(Shape{result, params, variadic, long_params});
    CType t{};
    t.base = BaseKind::function_type;
    t.shape = &shape;
    return t;
}

// A declarator's type made a symbol's identity: its outermost array is an array of that many
// elements; anything else is a variable.
void Compiler::split_array(CType& type, int& ident, int& count) {
    if (!type.is_array()) return;
    ident = IDENT_ARRAY;
    count = type.shape->count;
    type = type.shape->of;
}

// A declarator after its "*"s (already on type): a declarator in parentheses, or the name
// (none in a type name or an unnamed argument), then its "[size]"s and parameter lists. What
// the parentheses hold applies to the type that the suffixes after them make, so those are read
// first and the inside after them; the parentheses close on their line. own_params_ gets where
// the parameter list right after the name begins, for a function declared so.
CType Compiler::read_declarator_rest(CType type, Name& name) {
    if (!nested_declarator_follows()) {
        int params = -1;
        if (read_symbol_name(name)) {
            skip_blanks();
            if (cur_char() == '(') params = line_pos_;
        }
        type = read_declarator_suffixes(type);
        if (params >= 0) own_params_ = params;
        return type;
    }
    match_token("(");
    const int inside = line_pos_;
    int depth = 1;
    while (cur_char() != 0 && depth != 0) {
        const char c = get_char();
        if (c == '(') ++depth;
        if (c == ')') --depth;
    }
    if (depth != 0) {
        // The declaration ends at its ";", if it has one on the line.
        report_error("a declarator in parentheses must end on its line");
        line_pos_ = inside;
        while (cur_char() != 0 && cur_char() != ';') get_char();
        return type.pointer_to();
    }
    const unsigned long line = lines_read_;
    type = read_declarator_suffixes(type);
    if (lines_read_ != line) {
        // A parameter list went on to another line: the text inside is gone.
        report_error("a declarator in parentheses must end on its line");
        return type.pointer_to();
    }
    const int end = line_pos_;
    line_pos_ = inside;
    type.add_pointers(read_pointer_stars());
    type = read_declarator_rest(type, name);
    need_token(")");
    line_pos_ = end;
    return type;
}

// "[size]"s and parameter lists, the first of them the outermost derivation. Only those that
// begin on the line are taken, so that a declarator's end is not looked for on the next one.
CType Compiler::read_declarator_suffixes(CType type) {
    while (cur_char() == ' ' || cur_char() == '\t') get_char();
    if (cur_char() != '[' && cur_char() != '(') return type;
    if (match_token("[")) {
        const int count = array_size();
        return array_of(read_declarator_suffixes(type), count);
    }
    if (match_token("(")) {
        // The list of a function type inside a parameter list leaves that list's widths alone.
        const std::uint32_t outer_longs = long_params_;
        int count = 0;
        bool variadic = false;
        read_parameters(false, count, variadic);
        const std::uint32_t long_params = long_params_;
        long_params_ = outer_longs;
        return function_returning(read_declarator_suffixes(type), count, variadic, long_params);
    }
    return type;
}

// The "*"s of a declarator, each with its qualifiers: a const one makes that pointer itself
// const.
// "restrict" after a "*" promises the optimiser something it does not use: read and dropped.
// Before ";", "," or "=" it is the name of a pointer, as programs of the old dialect may have.
bool Compiler::restrict_qualifier_follows() {
    skip_blanks();
    const char* s = here();
    if (std::string_view(s).substr(0, 8) != "restrict" || is_alnum(s[8])) return false;
    s += 8;
    while (*s == ' ' || *s == '\t') ++s;
    if (!is_alpha(*s) && *s != '*' && *s != '(' && *s != ')' && *s != '[') return false;
    line_pos_ += 8;
    return true;
}

PointerStars Compiler::read_pointer_stars() {
    PointerStars stars;
    while (match_token("*")) {
        for (;;) {
            if (match_keyword("const")) {
                if (stars.count < 16)
                    stars.const_levels |= static_cast<std::uint16_t>(1u << stars.count);
            } else if (!match_keyword("volatile") && !restrict_qualifier_follows()) {
                break;
            }
        }
        ++stars.count;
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

// A type name after its "(": specifiers and an abstract declarator ("int *[3]", "int (*)(int)").
// An array typedef under a derivation becomes the array type it stands for.
void Compiler::read_type_name(CType& type) {
    read_type_specifiers(type);
    const PointerStars stars = read_pointer_stars();
    const bool nested = nested_declarator_follows();
    if (specified_count_ != 0 && (stars.count != 0 || nested)) {
        type = array_of(type, specified_count_);
        specified_count_ = 0;
    }
    type.add_pointers(stars);
    Name unused{};
    type = nested ? read_declarator_rest(type, unused) : read_declarator_suffixes(type);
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
        if (find_in_scope(name.data()) != nullptr) {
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

// "_Static_assert(constant, "message");" at file level or in a block: the constant checked as
// it is read, an error with the message when it is 0. Nothing is compiled for it.
bool Compiler::static_assertion() {
    if (!match_keyword("_Static_assert")) return false;
    need_token("(");
    ConstValue value;
    const bool constant = const_expression(value) && !value.is_address();
    if (!constant) report_error("must be constant");
    std::string message;
    if (match_token(",")) {
        // The message's text as written, adjacent literals joined.
        skip_blanks();
        while (cur_char() == '"') {
            for (next_input_char(); cur_char() != 0 && cur_char() != '"'; next_input_char()) {
                if (cur_char() == '\\' && peek_char() != 0) message += next_input_char();
                message += cur_char();
            }
            if (cur_char() == '"') next_input_char();
            skip_blanks();
        }
    }
    need_token(")");
    need_semicolon();
    if (constant && value.value == 0) report_error("static assertion failed", message);
    return true;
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
        if (left.symbol != right.symbol || left.label != right.label ||
            left.bank_of != right.bank_of)
            return false;
        left = ConstValue{wrap16((left.value - right.value) / step), kIntType};
        return true;
    }
    CType type = arithmetic_result(left.type, right.type);
    // Both operands as numbers of the result's type, without a sign when it is unsigned.
    const long ca = number_of(const_converted(left, type), type);
    const long cb = number_of(const_converted(right, type), type);
    // Sums, differences and products wrap, so they are worked out without a sign.
    const auto ua = static_cast<unsigned long>(ca);
    const auto ub = static_cast<unsigned long>(cb);
    long value = 0;
    if (op.size() == 2 && op != "<<" && op != ">>") {
        if (op == "==") value = ca == cb;
        if (op == "!=") value = ca != cb;
        if (op == "<=") value = ca <= cb;
        if (op == ">=") value = ca >= cb;
        left = ConstValue{value, kIntType};
        return true;
    }
    // A shift: of the left operand's type, by the count's low word taken without a sign.
    const long count = right.value & 0xFFFF;
    const long width = left.type.is_long() ? 32 : 16;
    const long shifted = number_of(left.value, left.type);
    switch (op[0]) {
    case '|': value = ca | cb; break;
    case '^': value = ca ^ cb; break;
    case '&': value = ca & cb; break;
    case '<':
        if (op.size() == 1) {
            left = ConstValue{ca < cb ? 1 : 0, kIntType};
            return true;
        }
        type = left.type;
        value =
            count >= width ? 0 : static_cast<long>(static_cast<unsigned long>(shifted) << count);
        break;
    case '>':
        if (op.size() == 1) {
            left = ConstValue{ca > cb ? 1 : 0, kIntType};
            return true;
        }
        type = left.type;
        if (count >= width)
            value = shifted < 0 ? -1 : 0;
        else
            value = shifted >> count;
        break;
    case '+': value = static_cast<long>(ua + ub); break;
    case '-': value = static_cast<long>(ua - ub); break;
    case '*': value = static_cast<long>(ua * ub); break;
    default:
        if (cb == 0) {
            report_error("division by zero");
        } else {
            value = op[0] == '/' ? ca / cb : ca % cb;
        }
        break;
    }
    left = ConstValue{stored_as(value, type), type};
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
        value.value = stored_as(value.value, value.type);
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
    if (is_digit(c)) return read_integer_constant(value);
    if (parse_char_constant(n)) {
        value = ConstValue{n, kIntType};
        return true;
    }
    if (match_keyword("__bank")) return const_bank_of(value);
    if (!constant_addresses_ && c == '&' && offset_of_follows()) {
        // offsetof: the address of a part of what a constant pointer points to is a number.
        next_input_char();
        return const_address_of(value) && !value.is_address();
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
    if (at_token("{")) return constant_addresses_ && const_compound_literal(type, value, false);
    if (!const_unary(value) || type.is_void()) return false;
    if (type.is_pointer()) {
        value.type = type;
        return true;
    }
    CType number = type.is_unsigned_int() ? kUnsignedType : kIntType;
    if (type.is_long()) number = type.is_unsigned ? kUnsignedLongType : kLongType;
    if (value.is_address()) {
        if (type.is_byte() && !value.bank_of) return false;
        value.type = number;
        return true;
    }
    if (type.is_byte()) {
        long byte = value.value & 0xFF;
        value.value = type.is_unsigned || byte < 0x80 ? byte : byte - 0x100;
        value.type = number;
    }
    value.value = const_converted(value, number);
    value.type = number;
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

// Whether "&((type" follows, the start of what offsetof expands to.
bool Compiler::offset_of_follows() {
    const char* s = here() + 1;
    while (*s == ' ' || *s == '\t') ++s;
    if (*s != '(') return false;
    const int at = line_pos_;
    line_pos_ = static_cast<int>(s + 1 - line_.data());
    const bool cast = type_name_follows_paren();
    line_pos_ = at;
    return cast;
}

// After "&" in an initialiser: the address of a global or a local static, or of a part of one
// chosen by constant subscripts and members ("&t[2]", "&s.a", "&g[1][2].v[3]", "&g->a"), or of
// a compound literal.
bool Compiler::const_address_of(ConstValue& value) {
    if (type_name_follows_paren()) {
        match_token("(");
        CType type;
        read_type_name(type);
        need_token(")");
        return at_token("{") && const_compound_literal(type, value, true);
    }
    // The part designated so far: its type, and whether it is an array of that type (the
    // symbol's or a member's own) of count elements; a row of an array of arrays is an array
    // type itself.
    CType object;
    bool array = false;
    int count = 0;
    bool pointed = false;
    if (match_token("(")) {
        if (!type_name_follows_paren()) {
            if (!const_address_of(value)) return false;
            need_token(")");
            return true;
        }
        // "((struct s *)0)->m", as offsetof has it: the parts of the objects a constant pointer
        // points to, "->" and "[" selecting from them as from an array.
        if (!const_unary(value) || !value.type.is_pointer() || value.bank_of) return false;
        need_token(")");
        object = value.type.element();
        array = true;
        pointed = true;
    } else {
        Name name{};
        if (!read_symbol_name(name)) return false;
        SymbolEntry* sym = find_local(name.data());
        bool local = sym != nullptr;
        if (!local) sym = find_global(name.data());
        if (sym == nullptr || sym->ident == IDENT_CONSTANT) return false;
        if (local && sym->storage != STORAGE_LSTATIC) return false;
        value = ConstValue{0, kIntType, local ? nullptr : sym, local ? sym->offset : -1};
        if (sym->ident == IDENT_FUNCTION) return true;
        object = sym->type;
        array = sym->ident == IDENT_ARRAY;
        count = array ? element_count(*sym) : 0;
    }
    // The first element of the array at hand, which "[" and "->" select from.
    auto element = [&](CType& of) {
        if (array) {
            of = object;
        } else if (object.is_array()) {
            of = object.shape->of;
        } else {
            return false;
        }
        return true;
    };
    for (;;) {
        CType of;
        bool subscript = false;
        if (match_token("[")) {
            ConstValue index;
            if (!element(of) || !const_expression(index) || index.is_address()) return false;
            need_token("]");
            value.value = wrap16(value.value + index.value * of.size());
            subscript = true;
        } else if (match_token("->")) {
            if (!element(of)) return false;
        } else if (match_token(".")) {
            if (array) return false;
            of = object;
        } else {
            break;
        }
        object = of;
        array = false;
        if (subscript) continue;
        // After "." or "->": a member of the structure at hand.
        Name member_name{};
        if (!object.is_record() || object.record == nullptr || !read_symbol_name(member_name))
            return false;
        const Member* member = object.record->find(member_name.data());
        if (member == nullptr) {
            report_error(object.record->complete ? "no such member" : "incomplete structure",
                         member_name.data());
            return false;
        }
        value.value = wrap16(value.value + member->offset);
        object = member->type;
        array = member->count != 0;
        count = member->count;
    }
    // The pointer alone keeps its type.
    if (pointed && array) return true;
    // An array named whole is a pointer to the whole array, which moves by whole arrays.
    value.type = (array ? array_of(object, count) : object).pointer_to();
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
    Name name{};
    auto brackets = [&](int& ident, int& count, CType& t) {
        // A typedef name of an array type: an array, unless "*" made a pointer to one; further
        // brackets make an array of its rows.
        if (type_count != 0) {
            // The stars' levels are those above the typedef's own.
            const int above = type.depth < 16 ? t.const_levels >> type.depth : 0;
            const PointerStars stars{t.depth - type.depth, static_cast<std::uint16_t>(above)};
            const CType row = array_of(type, type_count);
            if (stars.count != 0) {
                t = row;
                t.add_pointers(stars);
                return;
            }
            ident = IDENT_ARRAY;
            count = type_count;
            if (match_token("[")) {
                count = array_size(name.data());
                t = read_declarator_suffixes(row);
            }
            return;
        }
        if (!match_token("[")) return;
        count = array_size(name.data());
        if (at_token("[")) t = read_declarator_suffixes(t);
        // "t[] = { ... }" takes its size from the list.
        if (count != 0 || storage == STORAGE_EXTERN || initial_value_follows()) {
            ident = IDENT_ARRAY;
        } else {
            // Empty brackets on a global that is no extern make a pointer.
            t = t.pointer_to();
            count = 1;
        }
    };
    // The name, and what the declarator makes of the type; a declarator in parentheses gives
    // its identity at once (nested), the brackets after a plain name are read later.
    auto read_name = [&](CType& t, bool& nested, int& ident, int& count) {
        t = type;
        ident = IDENT_VARIABLE;
        count = 1;
        const PointerStars stars = read_pointer_stars();
        nested = nested_declarator_follows();
        if (nested && type_count != 0) t = array_of(type, type_count);
        t.add_pointers(stars);
        if (!nested) return read_symbol_name(name);
        own_params_ = -1;
        name = Name{};
        t = read_declarator_rest(t, name);
        split_array(t, ident, count);
        return name[0] != 0;
    };
    if (opt_.new_style) {
        if (at_statement_end()) return true;
        bool first = true;
        for (;;) {
            CType t;
            bool nested = false;
            int ident = IDENT_VARIABLE;
            int count = 1;
            bool named = read_name(t, nested, ident, count);
            if (!named) report_illegal_name();
            if (nested && t.is_function()) {
                if (named && declare_nested_function(name, t, storage, first)) return false;
            } else if (!nested && named && t.is_function() && !at_token("[")) {
                declare_function_of_type(name, t, storage);
            } else if (!nested && named && match_token("(")) {
                if (define_or_declare_function(name, t, storage, first)) return false;
            } else {
                SymbolEntry* known = named ? find_global(name.data()) : nullptr;
                // An extern declaration is completed by the definition that follows it, and a
                // definition without a value (tentative, as C89 has it) by another of the same
                // linkage: "int x; int x = 3;". Only one of them may give a value.
                const bool tentative = known != nullptr && known->storage == storage &&
                                       (storage == STORAGE_PUBLIC || storage == STORAGE_STATIC);
                bool completes =
                    known != nullptr && known->ident != IDENT_FUNCTION &&
                    known->ident != IDENT_CONSTANT &&
                    (known->storage == STORAGE_EXTERN || storage == STORAGE_EXTERN || tentative) &&
                    known->type.same_as(object_type(t));
                if (known != nullptr && !completes) report_already_defined(name.data());
                if (!nested) brackets(ident, count, t);
                if (t.is_function()) {
                    report_error("function types are not supported", name.data());
                    t = t.decayed();
                }
                t = object_type(t);
                SymbolEntry* defined = nullptr;
                if (completes) {
                    // Two sizes given must agree: "int t[3]; int t[4];" is two arrays.
                    bool same_kind = known->ident == ident && known->type.same_as(t) &&
                                     (ident != IDENT_ARRAY || known->offset == 0 || count == 0 ||
                                      known->offset == count);
                    if (!same_kind) {
                        report_already_defined(name.data());
                    } else {
                        defined = known;
                        if (storage != STORAGE_EXTERN) {
                            known->storage = static_cast<std::uint8_t>(storage);
                            if (count != 0) known->offset = count;
                        }
                    }
                } else if (named && known == nullptr) {
                    if (storage != STORAGE_EXTERN) check_complete(t, name.data());
                    defined = add_global(name.data(), ident, t, count, storage);
                }
                if (match_token("=")) initialise_global(defined);
                if (defined != nullptr) check_room(*defined);
            }
            if (!match_token(",")) return true;
            first = false;
            if (at_statement_end()) return true;
        }
    }
    // Old style: no function declarators.
    while (!at_statement_end()) {
        CType t;
        bool nested = false;
        int ident = IDENT_VARIABLE;
        int count = 1;
        bool named = read_name(t, nested, ident, count);
        if (!named) report_illegal_name();
        if (named && find_global(name.data()) != nullptr) report_already_defined(name.data());
        bool known = named && find_global(name.data()) != nullptr;
        if (!nested) brackets(ident, count, t);
        if (t.is_function()) {
            report_error("function types are not supported", name.data());
            t = t.decayed();
        }
        SymbolEntry* defined = nullptr;
        if (named) defined = add_global(name.data(), ident, object_type(t), count, storage);
        if (match_token("=")) initialise_global(known ? nullptr : defined);
        if (!match_token(",")) return true;
    }
    return true;
}

// "op f;" with op a typedef name of a function type: a prototype of f.
void Compiler::declare_function_of_type(const Name& name, const CType& type, int storage) {
    SymbolEntry* sym = find_global(name.data());
    if (sym == nullptr) {
        const int kept = storage == STORAGE_STATIC ? STORAGE_STATIC : STORAGE_PUBLIC;
        sym = add_global(name.data(), IDENT_FUNCTION, type.shape->of, 0, kept);
    } else if (sym->ident != IDENT_FUNCTION) {
        report_already_defined(name.data());
        return;
    }
    if (sym == nullptr) return;
    note_linkage(*sym, storage);
    long_params_ = type.shape->long_params;
    note_parameters(*sym, type.shape->count, type.shape->variadic);
}

// A function whose declarator had parentheses, as one returning a function pointer:
// "int (*pick(int n))(int)". Its parameter list is read again from the name on, as a plain
// function's, and the input goes on after the declarator.
bool Compiler::declare_nested_function(const Name& name, const CType& type, int storage,
                                       bool first) {
    if (own_params_ < 0) {
        report_error("function types are not supported", name.data());
        return false;
    }
    resume_pos_ = line_pos_;
    line_pos_ = own_params_;
    own_params_ = -1;
    match_token("(");
    const bool defined = define_or_declare_function(name, type.shape->of, storage, first);
    // A name defined already has its list left unread: the input goes on after the declarator.
    if (resume_pos_ >= 0) line_pos_ = resume_pos_;
    resume_pos_ = -1;
    return defined;
}

// After "name (": a definition (true, the body compiled) or a prototype (false).
bool Compiler::define_or_declare_function(const Name& name, CType type, int storage, bool first) {
    ListEnd end =
        resume_pos_ >= 0 ? list_end_after(&line_[resume_pos_]) : parameter_list_end(here());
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
    note_linkage(*sym, storage);
    // The body's own declarations say nothing of it.
    inline_written_ = false;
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
    resume_after_parameters();
    SymbolEntry* sym = find_global(name.data());
    if (sym == nullptr) {
        int kept = storage == STORAGE_STATIC ? STORAGE_STATIC : STORAGE_PUBLIC;
        sym = add_global(name.data(), IDENT_FUNCTION, type, 0, kept);
    } else if (sym->ident != IDENT_FUNCTION) {
        report_already_defined(name.data());
        return;
    }
    if (sym == nullptr) return;
    note_linkage(*sym, storage);
    if (!clean) return;
    if (sym->offset != IDENT_FUNCTION) sym->type = type;
    note_parameters(*sym, count, variadic);
}

// What a prototype or a definition says of a function's arguments; it must agree with what
// an earlier one said.
// A declaration or definition of the function sym, with its storage class: what it says of the
// function's linkage.
void Compiler::note_linkage(SymbolEntry& sym, int storage) {
    if (inline_written_) sym.linkage_marks |= kInlineWritten;
    if (!inline_written_ || storage == STORAGE_EXTERN) sym.linkage_marks |= kPlainWritten;
    if (storage == STORAGE_STATIC) sym.linkage_marks |= kStaticWritten;
}

void Compiler::note_parameters(SymbolEntry& sym, int count, bool variadic) {
    if (count == kParamsUnknown) return;
    if (sym.params != kParamsUnknown &&
        (sym.params != count || sym.variadic != variadic || sym.long_params != long_params_))
        report_error("conflicting declaration", sym.name.data());
    sym.params = count;
    sym.variadic = variadic;
    sym.long_params = long_params_;
}

int Compiler::array_size(const char* name) {
    if (match_token("]")) return 0;
    long value = 1;
    ConstValue v;
    if (!const_expression(v) || v.is_address()) {
        report_error("must be constant");
    } else {
        value = number_of(v.value, v.type);
    }
    if (value < 0) {
        report_error("negative size illegal");
        value = -value;
    }
    // An array of no elements would be a pointer holding 0; one past the largest object has a
    // size that sizeof cannot give and no memory could hold.
    if (value == 0 || value > kObjectMax) {
        report_error(value == 0 ? "zero size illegal" : "array too large", name);
        value = 1;
    }
    need_token("]");
    return static_cast<int>(value);
}

// Where an array lies bounds its size: the stack's region for an automatic one, the ROM after
// the run-time's own area for an initialised const one, work RAM below the sprite table's copy
// for any other.
void Compiler::check_room(const SymbolEntry& array) {
    if (array.ident != IDENT_ARRAY || array.storage == STORAGE_EXTERN) return;
    long room = kit::layout::kOamShadow - kit::layout::kBssBase;
    if (array.storage == STORAGE_AUTO) {
        room = kit::layout::kStackTop - kit::layout::kStackBase;
    } else if (array.initialised && array.type.is_const_object()) {
        room = static_cast<long>(kit::banks::kWindowEnd) - kit::layout::kCodeBase;
    }
    const long bytes = static_cast<long>(element_count(array)) * array.type.size();
    if (bytes > room) report_error("array too large", array.name.data());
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
    const PointerStars stars = read_pointer_stars();
    if (nested_declarator_follows()) {
        // "int (*f)(int)", "int (*rows)[4]": an array or a function given is its address.
        if (type_count != 0) type = array_of(type, type_count);
        type.add_pointers(stars);
        type = read_declarator_rest(type, name).decayed();
        if (name[0] == 0 && defining) report_illegal_name();
        return name[0] != 0;
    }
    if (type_count != 0 && stars.count != 0) {
        type = array_of(type, type_count);
    } else if (type_count != 0) {
        type = type.pointer_to();
    }
    type.add_pointers(stars);
    skip_blanks();
    bool unnamed_ok = !defining && (cur_char() == ',' || cur_char() == ')' || cur_char() == '[');
    bool named = read_symbol_name(name);
    if (!named && !unnamed_ok) report_illegal_name();
    if (match_token("[")) {
        while (!at_statement_end())
            if (next_input_char() == ']') break;
        // "int m[][4]": a pointer to its rows.
        if (at_token("[")) type = read_declarator_suffixes(type);
        type = type.pointer_to();
    }
    if (type.is_void()) type = kIntType;
    // A function given is its address, as with "int (*f)(int)".
    type = type.decayed();
    return named;
}

// The arguments after "(", up to ")". A definition makes them locals, numbered from the left.
// count is the number of arguments, or unknown for the "()" of a prototype. False when an
// error was reported.
bool Compiler::read_parameters(bool defining, int& count, bool& variadic) {
    int errors_before = error_count_;
    count = 0;
    variadic = false;
    long_params_ = 0;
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
        const bool named = read_argument_declarator(arg, type, defining);
        if (type.is_long() && count < kLongParamsMax) long_params_ |= 1U << count;
        if (named && defining) {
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
    if (label_first) define_function_label(name);
    enter_function(name);
    int count = 0;
    bool variadic = false;
    bool clean = read_parameters(true, count, variadic);
    resume_after_parameters();
    if (!label_first) {
        skip_blanks();
        if (cur_char() == ';' || cur_char() == ',') {
            local_count_ = 0;
            in_function_ = false;
            label_counter_ = label;
            if (sym != nullptr && clean) note_parameters(*sym, count, variadic);
            return false;
        }
        define_function_label(name);
    }
    if (sym != nullptr && clean) note_parameters(*sym, count, variadic);
    // Arguments are pushed from the left, so the named ones of a variable list have no fixed
    // place: they are found from the count in A, which option a leaves out.
    if (variadic && !opt_.arg_count)
        report_error("a function with ... needs the argument count that option a leaves out");
    stack_offset_ = 0;
    int arg_total = 0;
    for (int i = 0; i < local_count_; ++i) arg_total += argument_bytes(locals_[i].type);
    // The arguments were numbered from the left by their first byte; the last one pushed lies
    // nearest, just above the return address.
    for (int i = 0; i < local_count_; ++i)
        locals_[i].offset =
            arg_total + kIntSize - locals_[i].offset - argument_bytes(locals_[i].type);
    if (variadic && opt_.arg_count) gen_variadic_entry(arg_total);
    // A _Bool parameter holds 0 or 1 whatever word the caller passed: made so on entry.
    for (int i = 0; i < local_count_; ++i) {
        if (!locals_[i].type.is_bool() || locals_[i].ident != IDENT_VARIABLE) continue;
        gen_stack_address(locals_[i].offset);
        gen_push();
        gen_fetch_indirect(kIntType);
        gen_to_bool(kIntType);
        gen_store_indirect(kIntType);
    }
    finish_function();
    return true;
}

// The entry of a function with "...": the named arguments lie above the others, as far from SP
// as the count of argument words in A says. Their address is kept in the local __va_args (where
// va_start begins, the others lying below it) and they are copied into locals of their own, so
// that the body finds them at fixed places.
void Compiler::gen_variadic_entry(int named_bytes) {
    gen_named_arguments_address(named_bytes);
    const int named = local_count_;
    gen_push();
    add_local("__va_args", IDENT_VARIABLE, kCharType.pointer_to(), stack_offset_, STORAGE_AUTO);
    if (named_bytes == 0) return;
    stack_offset_ = gen_adjust_stack(stack_offset_ - named_bytes);
    const int block = stack_offset_;
    gen_stack_address(block);
    gen_copy_hl_to_de();
    gen_stack_address(block + named_bytes);
    gen_fetch_indirect(kIntType);
    gen_copy_bytes(named_bytes);
    for (int i = 0; i < named; ++i) locals_[i].offset += block - kIntSize;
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
    define_function_label(name);
    enter_function(name);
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
                // Each argument of this form has one word; a long or a structure needs the
                // other form.
                if (arg_type.is_long()) report_error("a long argument needs a typed list");
                if (arg_type.is_record()) report_error("a structure argument needs a typed list");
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
