/*
 * Checks the character-code helpers against tables of inputs and expected results: hex digits to
 * values, bytes to hex text, and letter and octal escapes. The checks inside table loops print the
 * failing input.
 */
#include "char_codes.h"

#include <gtest/gtest.h>

namespace {

TEST(CharCodes, HexDigitsBothWays) {
    // 'F' is the last digit and 'g' the first letter past it, so the pair pins the edge of the
    // range.
    const std::pair<char, int> digits[] = {{'0', 0},  {'9', 9},  {'a', 10}, {'F', 15},
                                           {'g', -1}, {'G', -1}, {' ', -1}, {'\0', -1}};
    for (auto [c, value] : digits) EXPECT_EQ(kit::hex_digit(c), value) << c;
    std::string text;
    for (unsigned byte : {0x00u, 0x0Fu, 0xA5u, 0xFFu, 0x1FFu}) kit::append_hex_byte(text, byte);
    EXPECT_EQ(text, "000FA5FFFF"); // only the low 8 bits are a byte
}

TEST(CharCodes, EscapesEveryReaderKnows) {
    const std::pair<char, unsigned> letters[] = {
        {'b', 8}, {'f', 12}, {'n', 10}, {'r', 13}, {'t', 9}};
    for (auto [letter, code] : letters) EXPECT_EQ(kit::letter_escape(letter), code) << letter;
    for (char other : {'a', 'x', 'q', '\\', '0'}) EXPECT_FALSE(kit::letter_escape(other));

    struct Octal {
        const char* rest; // the text after the first digit
        char first;
        unsigned value;
        std::size_t used;
    };
    // Octal 412 is 266, and the mask leaves 10.
    const Octal cases[] = {
        {"", '7', 7, 0},  {"01", '1', 0101, 2},        {"777", '3', 0377, 2}, // cut to 8 bits
        {"8", '1', 1, 0}, {"12", '4', 0412 & 0xFF, 2},
    };
    for (const Octal& c : cases) {
        // pos counts only characters taken from rest: '1' with "01" gives 65 and pos 2.
        std::size_t pos = 0;
        EXPECT_EQ(kit::octal_escape(c.first, c.rest, pos), c.value) << c.first << c.rest;
        EXPECT_EQ(pos, c.used) << c.first << c.rest;
    }
}

} // namespace
