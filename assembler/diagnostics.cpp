/*
 * Appends each error to one growing text and counts it as it goes.
 */
#include "diagnostics.hpp"

namespace okrand {

void Diagnostics::error(int line, std::string_view text) {
    text_ += file_;
    text_ += ':';
    text_ += std::to_string(line);
    text_ += ": error: ";
    text_ += text;
    text_ += '\n';
    ++errors_;
}

} // namespace okrand
