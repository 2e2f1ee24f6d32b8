// Byte classes, the marks that carry meaning inside the preprocessor, and the #if operator codes.
#pragma once

#include <array>
#include <cstdint>

namespace prendu {

// Bytes that never occur in ordinary source text.
constexpr unsigned char NO_EXPAND_MARK = 0x1D; // before a name that must not be expanded again
constexpr unsigned char PASTE_MARK = 0x1E;     // a token paste
constexpr unsigned char PARAM_MARK = 0x7F;     // + i: formal parameter i of a macro body
constexpr unsigned char STRINGIZE_MARK = 0x9F; // a quoted parameter
// In a macro body a source byte that falls among the parameter marks (0x7F to 0x9F, common in
// UTF-8 text) is stored after two STRINGIZE_MARKs, which name no parameter, so that it is
// given back unchanged.
inline bool is_reserved_in_body(int c) {
    return c >= PARAM_MARK && c <= STRINGIZE_MARK;
}
// What a STRINGIZE_MARK followed by one of these bytes stands for in a body.
constexpr unsigned char SPELL_CODE = 0x01; // then PARAM_MARK + i: parameter i as a string
constexpr unsigned char JOIN_CODE = 0x02;  // "##": the tokens on either side become one
constexpr int MAX_PARAMS = 31;

// #if operator codes; for a one-character operator the code is also the byte's class.
enum Op : uint8_t {
    OP_END = 0,
    OP_VAL = 1,
    OP_ID = 2,
    OP_ADD = 3,
    OP_SUB = 4,
    OP_MUL = 5,
    OP_DIV = 6,
    OP_MOD = 7,
    OP_ASL = 8,
    OP_ASR = 9,
    OP_AND = 10,
    OP_OR = 11,
    OP_XOR = 12,
    OP_EQ = 13,
    OP_NE = 14,
    OP_LT = 15,
    OP_LE = 16,
    OP_GE = 17,
    OP_GT = 18,
    OP_ANA = 19,
    OP_ORO = 20,
    OP_QUE = 21,
    OP_COL = 22,
    OP_CMA = 23,
    OP_PLU = 24,
    OP_NEG = 25,
    OP_COM = 26,
    OP_NOT = 27,
    OP_LPA = 28,
    OP_RPA = 29,
    OP_NONE = 30,
    OP_FAIL = 31, // an error has already been reported
};

// Classes of bytes that are not operators; all lie above the operator codes.
enum CharClass : uint8_t {
    CC_END = 40,
    CC_WHITE,
    CC_DIGIT,
    CC_IDENT,
    CC_QUOTE,
    CC_DOT,
    CC_BACKSLASH,
    CC_OTHER,
};

constexpr std::array<uint8_t, 256> make_class_table() {
    std::array<uint8_t, 256> t{};
    for (auto& c : t) c = CC_OTHER;
    t[0] = CC_END;
    t['\t'] = t[0x1F] = t[' '] = CC_WHITE;
    for (int c = '0'; c <= '9'; ++c) t[c] = CC_DIGIT;
    for (int c = 'A'; c <= 'Z'; ++c) t[c] = t[c - 'A' + 'a'] = CC_IDENT;
    t['_'] = t[NO_EXPAND_MARK] = CC_IDENT;
    t['"'] = t['\''] = CC_QUOTE;
    t['.'] = CC_DOT;
    t['\\'] = CC_BACKSLASH;
    t['+'] = OP_ADD;
    t['-'] = OP_SUB;
    t['*'] = OP_MUL;
    t['/'] = OP_DIV;
    t['%'] = OP_MOD;
    t['&'] = OP_AND;
    t['|'] = OP_OR;
    t['^'] = OP_XOR;
    t['='] = OP_EQ;
    t['<'] = OP_LT;
    t['>'] = OP_GT;
    t['?'] = OP_QUE;
    t[':'] = OP_COL;
    t['!'] = OP_NOT;
    t['~'] = OP_COM;
    t['('] = OP_LPA;
    t[')'] = OP_RPA;
    return t;
}

inline constexpr std::array<uint8_t, 256> char_class = make_class_table();

inline uint8_t class_of(int c) {
    return char_class[static_cast<unsigned char>(c)];
}
inline bool is_line_end(int c) {
    return c == '\n' || c == '\r';
}
inline bool is_digit(int c) {
    return c >= '0' && c <= '9';
}
// Bytes that a message may show as themselves: letters, digits, punctuation, blank.
inline bool is_showable(int c) {
    return c >= 0x20 && c < 0x7F;
}

} // namespace prendu
