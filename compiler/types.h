// The C types molvex knows: a base kind with its signedness and qualifiers, and the pointer
// derivations on top of it. A symbol's outermost array or function is its identity (its element
// count, its parameters) and its type field holds the element or the return type. An array or a
// function type inside another type (a row of a 2-D array, what a pointer points to) is a base
// kind whose Shape gives its element or result. A structure or union is a base kind whose layout
// is a Record. Records and shapes are kept by the compiler for the whole file.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace molvex {

enum class BaseKind : std::uint8_t {
    none,
    void_type,
    char_type,
    int_type,
    long_type,
    record_type,
    array_type,
    function_type
};

struct Record;
struct Shape;

enum Qualifier : std::uint8_t { QUAL_CONST = 1, QUAL_VOLATILE = 2 };

// The "*"s of a declarator: how many, and bit n set when star n (from the left, nearest the base
// type) carries const.
struct PointerStars {
    int count = 0;
    std::uint16_t const_levels = 0;
};

// The bits of const_levels that belong to the first depth levels.
constexpr std::uint16_t level_mask(int depth) {
    return depth >= 16 ? 0xFFFF : static_cast<std::uint16_t>((1u << depth) - 1);
}

constexpr int kIntSize = 2;  // bytes of an int, a pointer, an argument slot
constexpr int kLongSize = 4; // bytes of a long: two argument slots

struct CType {
    BaseKind base = BaseKind::none;
    bool is_unsigned = false;
    std::uint8_t quals = 0;         // of the base object
    std::uint8_t depth = 0;         // pointer derivations
    const Record* record = nullptr; // the layout of a structure or union
    const Shape* shape = nullptr;   // the element of an array, the result of a function
    // Bit n set: the pointer of derivation n + 1 is const itself ("char *const p"). Levels past
    // the sixteenth are not kept.
    std::uint16_t const_levels = 0;
    // "signed char" as written: a char of C's. A plain char keeps the old dialect's ways (a
    // plain char function gives back the whole value it computed).
    bool signed_written = false;
    // _Bool: an unsigned char that holds 0 or 1, a value stored into it made 1 when it is not 0.
    bool boolean = false;

    bool empty() const { return base == BaseKind::none; }
    bool is_pointer() const { return depth != 0; }
    bool is_const_object() const {
        if (depth == 0) return (quals & QUAL_CONST) != 0;
        return depth <= 16 && (const_levels >> (depth - 1) & 1) != 0;
    }
    bool is_void() const { return depth == 0 && base == BaseKind::void_type; }
    // A single byte in memory: loaded widened, stored as its low byte.
    bool is_byte() const { return depth == 0 && base == BaseKind::char_type; }
    bool is_bool() const { return depth == 0 && boolean; }
    // An unsigned char or a signed char as written, a char of C's: a value of the type is
    // always its byte. (A plain char keeps what was computed for it, as the old dialect had it,
    // and a _Bool is made 0 or 1 on its own.)
    bool is_exact_byte() const { return is_byte() && !boolean && (is_unsigned || signed_written); }
    // The value is an unsigned int after the integer promotions (a char becomes an int).
    bool is_unsigned_int() const { return depth == 0 && base == BaseKind::int_type && is_unsigned; }
    // A long or unsigned long: 32 bits, in DE:HL as a value.
    bool is_long() const { return depth == 0 && base == BaseKind::long_type; }
    bool is_unsigned_long() const { return is_long() && is_unsigned; }
    // Compared without a sign: unsigned ints and addresses.
    bool compares_unsigned() const { return depth != 0 || is_unsigned_int(); }
    // A structure or union itself, whose value is the address of its bytes.
    bool is_record() const { return depth == 0 && base == BaseKind::record_type; }
    bool is_array() const { return depth == 0 && base == BaseKind::array_type; }
    bool is_function() const { return depth == 0 && base == BaseKind::function_type; }
    // An array or a function, whose value is its address: the array decays to a pointer to its
    // first element, the function to a pointer to itself.
    bool decays() const { return is_array() || is_function(); }
    inline CType decayed() const;
    // What a pointer to a function returns; empty for any other type.
    inline CType callee_result() const;
    // The function a call through this type reaches: its result and parameters, if known.
    inline const Shape* callee_shape() const;
    inline int size() const;
    CType element() const {
        CType t = *this;
        if (t.depth != 0) --t.depth;
        t.const_levels &= level_mask(t.depth);
        return t;
    }
    CType pointer_to() const {
        CType t = *this;
        t.const_levels &= level_mask(t.depth);
        ++t.depth;
        return t;
    }
    // The pointers that a declarator's stars put on top of this type.
    void add_pointers(const PointerStars& stars) {
        if (depth < 16) const_levels |= static_cast<std::uint16_t>(stars.const_levels << depth);
        depth = static_cast<std::uint8_t>(depth + stars.count);
    }
    // A typedef'd pointer made const: the pointer itself is.
    void make_const() {
        if (depth == 0) {
            quals |= QUAL_CONST;
        } else if (depth <= 16) {
            const_levels |= static_cast<std::uint16_t>(1u << (depth - 1));
        }
    }
    // Bytes that one step of a pointer of this type moves; 0 for a value that is no pointer.
    int step() const { return depth != 0 ? element().size() : 0; }
    // The type with the derivations taken off.
    CType base_type() const {
        CType t = *this;
        t.depth = 0;
        t.const_levels = 0;
        return t;
    }
    inline bool same_as(const CType& o) const;
};

// An array type's element and count, or a function type's result and parameter count
// (kShapeParamsUnknown when no prototype gave them).
struct Shape {
    CType of{};
    int count = 0;
    bool variadic = false;
    std::uint32_t long_params = 0; // of a function: bit n set when parameter n is a long
};

constexpr int kShapeParamsUnknown = -1;

inline bool CType::same_as(const CType& o) const {
    if (base != o.base || is_unsigned != o.is_unsigned || depth != o.depth || record != o.record ||
        boolean != o.boolean)
        return false;
    if (shape == o.shape) return true;
    if (shape == nullptr || o.shape == nullptr) return false;
    return shape->count == o.shape->count && shape->of.same_as(o.shape->of);
}

inline CType CType::decayed() const {
    if (is_array()) return shape->of.pointer_to();
    if (is_function()) return pointer_to();
    return *this;
}

inline CType CType::callee_result() const {
    const Shape* s = callee_shape();
    return s != nullptr ? s->of : CType{};
}

inline const Shape* CType::callee_shape() const {
    if (is_function() || (depth == 1 && base == BaseKind::function_type)) return shape;
    return nullptr;
}

// Identifiers, tags and members are told apart on their first kNameMax characters; a longer
// one is cut there.
constexpr int kNameMax = 63;
using Name = std::array<char, kNameMax + 1>;

// A member of a structure or union: its offset from the start, and its element count when it
// is an array (0 when it is not).
struct Member {
    Name name{};
    CType type{};
    int offset = 0;
    int count = 0;

    int bytes() const { return count != 0 ? count * type.size() : type.size(); }
};

// A structure's or union's layout. There is no padding: a structure's members follow each other
// byte after byte, a union's all begin at 0. Until its members are read it is incomplete, its
// size 0; pointers to it may be declared already.
struct Record {
    Name tag{}; // empty for one without a tag
    bool is_union = false;
    bool complete = false;
    int size = 0;
    std::vector<Member> members; // an anonymous structure or union among them without a name
    // The members of the anonymous ones, reached by name as members of this one: their
    // offsets from this one's start.
    std::vector<Member> reached;

    // A member by its name, also one of an anonymous member.
    const Member* find(const char* name) const;
};

inline int CType::size() const {
    if (depth != 0) return kIntSize;
    switch (base) {
    case BaseKind::char_type: return 1;
    case BaseKind::int_type: return kIntSize;
    case BaseKind::long_type: return kLongSize;
    case BaseKind::void_type: return 1; // so that void pointers move by bytes
    case BaseKind::record_type: return record != nullptr ? record->size : 0;
    case BaseKind::array_type: return shape->count * shape->of.size();
    case BaseKind::function_type: return 1; // as a void pointer moves
    case BaseKind::none: break;
    }
    return 0;
}

constexpr CType kIntType{BaseKind::int_type, false, 0, 0};
constexpr CType kUnsignedType{BaseKind::int_type, true, 0, 0};
constexpr CType kCharType{BaseKind::char_type, false, 0, 0};
constexpr CType kLongType{BaseKind::long_type, false, 0, 0};
constexpr CType kUnsignedLongType{BaseKind::long_type, true, 0, 0};

// Whether every value of type from lies in the range of the char of C's to already: a _Bool's,
// and that of a char of C's of the same sign. A plain char's value may be any int.
inline bool holds_byte_range(const CType& from, const CType& to) {
    if (from.is_bool()) return true;
    return from.is_exact_byte() && from.is_unsigned == to.is_unsigned;
}

// The stack bytes of an argument: a word, two for a long, or a structure's bytes rounded up
// to words.
inline int argument_bytes(const CType& t) {
    return t.is_record() || t.is_long() ? (t.size() + 1) & ~1 : kIntSize;
}

// The usual arithmetic conversions: a long when either operand is one (unsigned when either is
// an unsigned long; a long holds every unsigned int), else unsigned when either operand is an
// unsigned int, else int.
inline CType arithmetic_result(const CType& a, const CType& b) {
    if (a.is_long() || b.is_long())
        return a.is_unsigned_long() || b.is_unsigned_long() ? kUnsignedLongType : kLongType;
    return a.is_unsigned_int() || b.is_unsigned_int() ? kUnsignedType : kIntType;
}

// The integer promotions: every char becomes an int; an unsigned int and a long stay as they
// are.
inline CType promoted(const CType& t) {
    if (t.depth != 0) return t;
    if (t.is_long()) return t.is_unsigned ? kUnsignedLongType : kLongType;
    return t.is_unsigned_int() ? kUnsignedType : kIntType;
}

} // namespace molvex
