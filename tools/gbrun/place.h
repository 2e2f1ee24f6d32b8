// An address together with the bank the cartridge maps there at that moment, as the reports
// print it and the symbol file gives it.
#pragma once

#include "banks.h"

#include <cstdint>
#include <string>

namespace gbrun {

// bank: the ROM bank for 4000-7FFF, the cartridge RAM bank for A000-BFFF, 0 elsewhere.
struct Place {
    std::uint16_t bank = 0;
    std::uint16_t address = 0;
    friend bool operator==(const Place&, const Place&) = default;
};

// "BB:AAAA", as the symbol file writes it.
inline std::string place_text(Place place) {
    return kit::banks::bank_address(place.bank, place.address);
}

} // namespace gbrun
