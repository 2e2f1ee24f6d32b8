#include "linker.h"

#include <cstdarg>
#include <vector>

namespace felvor {

namespace {

std::string vformat(const char* format, va_list args) {
    va_list again;
    va_copy(again, args);
    char small[512];
    int length = std::vsnprintf(small, sizeof small, format, args);
    std::string text;
    if (length >= 0 && static_cast<std::size_t>(length) < sizeof small) {
        text.assign(small, static_cast<std::size_t>(length));
    } else if (length >= 0) {
        std::vector<char> large(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(large.data(), large.size(), format, again);
        text.assign(large.data(), static_cast<std::size_t>(length));
    }
    va_end(again);
    return text;
}

} // namespace

std::string format_text(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    return text;
}

void warn(Linker& linker, const char* format, ...) {
    va_list args;
    va_start(args, format);
    linker.err.write(vformat(format, args));
    va_end(args);
}

bool fatal(Linker& linker, const char* format, ...) {
    va_list args;
    va_start(args, format);
    linker.err.write(vformat(format, args));
    va_end(args);
    linker.failed = true;
    return false;
}

void report(Linker& linker, const std::string& text) {
    linker.err.write(text);
    if (linker.map) linker.map->write(text);
}

} // namespace felvor
