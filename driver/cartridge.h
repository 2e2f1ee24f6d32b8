// The cartridge a program gets: whether the link places code in banks, which memory bank
// controller the image declares, how much cartridge RAM and whether a battery keeps it.
//
// The objects decide first: a module that names a ROM bank (_CODE_3, _DATA_3), or code and
// data for bank 0 (_CODE, _DATA, _INITIALIZER and _HOME of every module linked: the objects
// and the library members the link takes) beyond what fits
// from the _CODE base to 8000, need a banked link; storage in cartridge RAM (_SRAM, _SRAM_2)
// needs RAM, the banks up to the highest one used, kept by a battery. The user's options come
// on top: --mbc=mbc3|mbc5 or a --rom past 32 KB asks for banks, --ram for RAM. Banks or RAM
// without a chosen controller get mbc5. A banked link may use the banks of the ROM size
// (given, or the controller's most); RAM alone needs no banked link. The image maker is told
// the controller, the RAM and the battery. Nothing of this and no header option: the link and
// the image are made as they always were.
#pragma once

#include "module_areas.h"
#include "options.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tavrin {

// A bank and the object file that first names it, for the messages.
struct NamedBank {
    std::string file;
    unsigned bank = 0;
};

// A member of a library, with the modules it holds.
struct LibraryMemberAreas {
    std::string file; // the library's
    bool always = false;
    std::vector<kit::object::ModuleAreas> modules;
};

// What the objects of a link declare.
struct ProgramNeeds {
    std::uint32_t fixed_bytes = 0;     // code and data that stay in bank 0 without banks
    std::optional<NamedBank> rom_bank; // the first area of a numbered ROM bank
    std::optional<NamedBank> ram_bank; // the highest cartridge RAM bank that holds storage

    // Adds the modules of one object file.
    void add(const std::string& file, const std::vector<kit::object::ModuleAreas>& modules);

    // Adds the members of the libraries that the link takes, after every object file: those
    // always linked, and each one that defines a name some module taken takes and none
    // defines, until no more is needed (as the linker chooses them).
    void add_linked_members(const std::vector<LibraryMemberAreas>& members);

private:
    bool needed(const LibraryMemberAreas& member) const;

    std::set<std::string> defined_;
    std::set<std::string> referenced_;
};

// What the linker and the image maker are given besides today's arguments, or why the
// cartridge cannot be made.
struct Cartridge {
    std::vector<std::string> link_options;  // "-r511", or nothing
    std::vector<std::string> image_options; // "--mbc=mbc5" ... and the header options
    std::string refusal;                    // not empty: no link, no image
};

// The message that refuses a request no program could meet (a ROM or RAM size the controller
// does not have), or nothing.
std::optional<std::string> refuse_request(const CartridgeRequest& request);

// The cartridge for a request that refuse_request() accepted and the program's needs.
Cartridge choose_cartridge(const CartridgeRequest& request, const ProgramNeeds& needs);

} // namespace tavrin
