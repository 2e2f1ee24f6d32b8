/*
 * Builds assembly symbols from C names, with of_c_name giving each part its '_'. of_c_path
 * rebuilds from dotted text the symbol that of_function_static made.
 */
#include "c_symbols.h"

#include "object_format.h"

namespace kit::symbols {

namespace {

bool is_number(std::string_view part) {
    if (part.empty()) return false;
    for (char c : part)
        if (c < '0' || c > '9') return false;
    return true;
}

} // namespace

std::string of_c_name(std::string_view name) {
    return "_" + std::string(name);
}

std::optional<std::string> of_function_static(std::string_view function, std::string_view name,
                                              unsigned repeat) {
    std::string symbol = of_c_name(function) + "." + of_c_name(name);
    if (repeat > 1) symbol += "." + std::to_string(repeat);
    // Measured after the repeat number is added, so the limit covers the whole symbol.
    if (symbol.size() > object::kNameLimit) return std::nullopt;
    return symbol;
}

std::string of_c_path(std::string_view path) {
    std::string symbol;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = path.find('.', start);
        // For the last part dot is npos, and the huge length makes substr take all that is left.
        const std::string_view part = path.substr(start, dot - start);
        if (start != 0) symbol += '.';
        // A C name cannot begin with a digit, so an all-digit part can only be a repeat number.
        symbol += is_number(part) ? std::string(part) : of_c_name(part);
        if (dot == std::string_view::npos) return symbol;
        start = dot + 1;
    }
}

} // namespace kit::symbols
