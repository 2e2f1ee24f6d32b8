// An address together with the bank the cartridge maps there at that moment, as the reports
// print it and the symbol file gives it.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace gbrun {

// bank: the ROM bank for 4000-7FFF, the cartridge RAM bank for A000-BFFF, 0 elsewhere.
struct Place {
    std::uint16_t bank = 0;
    std::uint16_t address = 0;
    friend bool operator==(const Place&, const Place&) = default;
};

// "BB:AAAA" in hex: the bank in two digits, three once it passes FF.
inline std::string place_text(Place place) {
    std::array<char, 12> text{};
    std::snprintf(text.data(), text.size(), "%02X:%04X", static_cast<unsigned>(place.bank),
                  static_cast<unsigned>(place.address));
    return text.data();
}

} // namespace gbrun
