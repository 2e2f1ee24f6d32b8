/*
 * Builds message texts and returns them as strings; nothing is written to a stream here. Each
 * function glues fixed words to its arguments through join, which ends the text with a line feed
 * unless the caller gives another third part. Longer messages nest join calls, and the inner ones
 * override that default so that the line feed comes once, at the very end.
 */
#include "messages.h"

#include <cstring>

namespace tavrin::msg {

namespace {

// The parts are copied before the call returns, so a part may be the temporary string of an inner
// join, which lives until the whole expression ends.
std::string join(std::string_view a, std::string_view b, std::string_view c = "\n") {
    std::string text;
    text.reserve(a.size() + b.size() + c.size());
    text.append(a).append(b).append(c);
    return text;
}

} // namespace

std::string usage(std::string_view program) {
    return join("Usage: ", program,
                " [-cs] [-o outfile] files...\n"
                "\t-c\tCompile without assembling\n"
                "\t-s\tAssemble without linking\n");
}

std::string echo(std::string_view command) {
    return join("\n-----> ", command);
}
std::string unknown_type(std::string_view name) {
    return join("Unknown file type: ", name);
}
std::string name_too_long(std::string_view name) {
    return join("File name too long: ", name);
}
std::string line_break(std::string_view name) {
    return join("File name holds a line break: ", name);
}
std::string preprocess_failed(std::string_view name) {
    return join("Error while preprocessing ", name);
}
std::string compile_failed(std::string_view name) {
    return join("Error while compiling ", name);
}
std::string assemble_failed(std::string_view name) {
    return join("Error while assembling ", name);
}
std::string convert_failed(std::string_view name) {
    return join("Error while converting ", name);
}

std::string cannot_start(std::string_view tool, std::string_view reason) {
    return join(join("Cannot run ", tool, ": "), reason);
}

std::string killed(std::string_view tool, int signal) {
    // A later strsignal call may reuse the buffer, so join copies the name at once. Signal 9 on
    // Linux ends the line with "signal 9 (Killed)"; a null name leaves the brackets out.
    const char* name = strsignal(signal);
    return join(join(tool, " was killed by signal ", std::to_string(signal)),
                name != nullptr ? join(" (", name, ")") : std::string(), "\n");
}

std::string not_written(std::string_view tool, std::string_view file) {
    return join(join(tool, " ended well but did not write ", ""), file);
}

std::string no_such_file(std::string_view name) {
    return join("No such file: ", name);
}

std::string bad_jobs(std::string_view text, std::size_t most) {
    return join(join("Bad number of jobs for -j: ", text, ""),
                " (give a number from 1 to " + std::to_string(most) + ")");
}

std::string clash_overwrite(std::string_view maker, std::string_view input) {
    return join(join("Name clash: ", maker, " would write over the input "), input);
}

std::string clash_both_make(std::string_view first, std::string_view second,
                            std::string_view file) {
    return join(join(join("Name clash: ", first, " and "), second, " both make "), file);
}

std::string clash_same_file(std::string_view first, std::string_view second) {
    // Only the texts are compared: a.c given twice is "named twice", while a.c and ./a.c are
    // reported as two names of the same file.
    if (first == second) return join(join("Name clash: ", first, " is named twice"), "");
    return join(join(join("Name clash: ", first, " and "), second, " are the same file"), "");
}

} // namespace tavrin::msg
