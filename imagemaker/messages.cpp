/*
 * Turns a Failure and its details into one line of text on the console and the exit status 1, so
 * that a caller can return the result of report() directly.
 */
#include "messages.h"

#include "image.h"

namespace ruskan {
namespace {

// The precision of %.*s has to be an int, and it is what bounds the text: a string_view need not
// end in a zero byte.
int length(std::string_view s) {
    return static_cast<int>(s.size());
}

} // namespace

int report(std::FILE* console, std::string_view program, Failure failure,
           const FailureDetail& detail) {
    const int p = length(program);
    const char* name = program.data();
    switch (failure) {
    case Failure::Usage: std::fprintf(console, "Usage: %.*s outfile file.ihx\n", p, name); break;
    case Failure::CantOpen:
    case Failure::CantWrite:
        // Both failures share this format and differ only in the verb.
        std::fprintf(console, "%.*s: Can't %s file %.*s\n", p, name,
                     failure == Failure::CantOpen ? "open" : "write", length(detail.file),
                     detail.file.data());
        break;
    case Failure::CantAllocate:
        // The block number counts from 0, as allocate() gives it. Both values are std::size_t and
        // are cast because %d reads an int.
        std::fprintf(console, "%.*s: Can't allocate %dth segment of memory (%d bytes)\n", p, name,
                     static_cast<int>(detail.block), static_cast<int>(kBlockSize));
        break;
    case Failure::WrongChecksum: std::fprintf(console, "%.*s: Wrong checksum\n", p, name); break;
    case Failure::Garbage: std::fprintf(console, "%.*s: Garbage at end of file\n", p, name); break;
    case Failure::SameFile:
        std::fprintf(console, "%.*s: The image would overwrite its own hex file %.*s\n", p, name,
                     length(detail.file), detail.file.data());
        break;
    case Failure::BeyondImage:
        std::fprintf(console, "%.*s: Data beyond the 32 KB image at %04X\n", p, name,
                     static_cast<unsigned>(detail.address));
        break;
    }
    return 1;
}

} // namespace ruskan
