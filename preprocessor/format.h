// Applies a message format with one %-conversion to its argument.
#pragma once

#include <string>
#include <string_view>

namespace prendu {

// %s takes the text; %d, %c and %x take the number. "%%" gives "%".
std::string format(std::string_view fmt, std::string_view text);
std::string format(std::string_view fmt, long number);

} // namespace prendu
