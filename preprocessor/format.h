// Applies a message format with one %-conversion to its argument.
#pragma once

#include <string>
#include <string_view>

namespace prendu {

// %s takes the text; %d, %c and %x take the number. "%%" gives "%".
std::string format(std::string_view fmt, std::string_view text);
std::string format(std::string_view fmt, long number);

// A file name as C text: a string literal, with every byte that would end or change the
// literal written as an escape.
std::string c_string_literal(std::string_view text);

// The bytes that the content of a C string literal (without its quotes) stands for.
std::string c_string_value(std::string_view content);

} // namespace prendu
