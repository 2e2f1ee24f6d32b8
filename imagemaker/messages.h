// Every message the image maker writes, in one place.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>

namespace ruskan {

enum class Failure {
    Usage,
    CantOpen,
    CantAllocate,
    WrongChecksum,
    Garbage,
    BeyondImage,
    CantWrite,
    SameFile,
};

struct FailureDetail {
    std::string_view file;     // CantOpen, CantWrite, SameFile
    std::size_t block = 0;     // CantAllocate
    std::uint16_t address = 0; // BeyondImage
};

// Writes the failure's message to the console; gives the exit status that goes with it.
int report(std::FILE* console, std::string_view program, Failure failure,
           const FailureDetail& detail = {});

} // namespace ruskan
