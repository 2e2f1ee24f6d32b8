// Every message of the linker leaves through these: warnings, fatal conditions and reports.
#include "linker.h"

#include <cstdarg>

namespace felvor {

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

// Does not stop the program: it records the failure and returns false, so that a bool function can
// report and leave with one return statement.
bool fatal(Linker& linker, const char* format, ...) {
    va_list args;
    va_start(args, format);
    linker.err.write(vformat(format, args));
    va_end(args);
    linker.failed = true;
    return false;
}

// Counts the error without setting linker.failed, so the caller carries on and further errors can
// be reported.
void image_error(Linker& linker, const char* format, ...) {
    va_list args;
    va_start(args, format);
    linker.err.write(vformat(format, args));
    va_end(args);
    ++linker.image_errors;
}

// Falls back to the linker's own name when no file name is known, so the result is never empty for
// a null link in the chain.
std::string module_file(const Module* module) {
    if (module == nullptr || module->file == nullptr || module->file->name == nullptr)
        return "felvor";
    return module->file->name;
}

std::string sizes_of(const std::vector<const Area*>& areas) {
    std::string text;
    for (const Area* area : areas) {
        // Empty areas are left out. The comma depends on the text so far, so sizes 0, 16 and 32
        // list two areas with one comma between them.
        if (area_extent(*area) == 0) continue;
        if (!text.empty()) text += ", ";
        text += format_text("%s (%u bytes)", area->name.text().c_str(),
                            static_cast<unsigned>(area_extent(*area)));
    }
    return text;
}

// Takes finished text, so a percent sign in it is harmless, and repeats it in the map when one is
// open.
void report_image_error(Linker& linker, const std::string& text) {
    linker.err.write(text);
    if (linker.map) linker.map->write(text);
    ++linker.image_errors;
}

} // namespace felvor
