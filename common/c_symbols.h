// How a C program's names become the symbols of its assembly, and how a name written the way
// the program spells it finds its symbol again.
//
// A C name's symbol is the name with a '_' before it: "score" is "_score". A static variable
// declared in a function is named after the function and itself, each with its '_', joined by
// '.': "calls" of "f" is "_f._calls"; a second "calls" of another block of "f" is
// "_f._calls.2", the third "_f._calls.3". A C name holds no '.', the run-time's names and the
// compiler's labels begin with '.', and a banked link's trampolines add ".far" to a
// function's symbol, whose '.' a letter follows, never a '_': none of them is such a name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kit::symbols {

// The symbol of a C name: the name with '_' before it.
std::string of_c_name(std::string_view name);

// The symbol of the static variable name of a function, the repeat-th of that name in the
// function (1 for the first). Nothing when it would be longer than the object format's names.
std::optional<std::string> of_function_static(std::string_view function, std::string_view name,
                                              unsigned repeat);

// The symbol that C names joined by '.' stand for, each given its '_' and a number (the repeat
// of a function's static) kept: "f.calls" is "_f._calls", "f.calls.2" is "_f._calls.2".
std::string of_c_path(std::string_view path);

} // namespace kit::symbols
