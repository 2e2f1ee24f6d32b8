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
    // The cartridge options.
    UnknownOption,
    BadOptionValue,
    OptionRepeated,
    RomBeyondController,
    RamWithoutController,
    RamBeyondController,
    BatteryWithoutRam,
    // The hex records that only the cartridges past 32 KB bring.
    BeyondController,
    UnsupportedRecordType,
    BadAddressRecord,
};

// The cartridge options, each with its own explanation of the values it takes.
enum class Option { Mbc, Rom, Ram, Battery, Title, Cgb, Sgb, Licensee, RomVersion };

struct FailureDetail {
    std::string_view file = {};     // CantOpen, CantWrite, SameFile
    std::size_t block = 0;          // CantAllocate
    std::uint32_t address = 0;      // BeyondImage, BeyondController
    std::string_view argument = {}; // the option as given: UnknownOption, BadOptionValue,
                                    // OptionRepeated
    Option option = Option::Mbc;    // BadOptionValue
    unsigned requested = 0;  // the size asked for: RomBeyondController ... RamBeyondController
    unsigned kilobytes = 32; // the size that holds: BeyondImage, RomBeyondController,
                             // RamBeyondController, BeyondController
    std::string_view controller = {}; // RomBeyondController, RamBeyondController, BeyondController
    std::uint8_t record_type = 0;     // UnsupportedRecordType, BadAddressRecord
};

// A failure found before the image is written, with what its message names.
struct Problem {
    Failure failure;
    FailureDetail detail = {};
};

// Writes the failure's message to the console; gives the exit status that goes with it.
int report(std::FILE* console, std::string_view program, Failure failure,
           const FailureDetail& detail = {});
inline int report(std::FILE* console, std::string_view program, const Problem& problem) {
    return report(console, program, problem.failure, problem.detail);
}

} // namespace ruskan
