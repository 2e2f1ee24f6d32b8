/*
 * Decides which memory controller, ROM size and RAM size a cartridge gets, and turns the decision
 * into options for the linker and the image maker, or into a refusal text. ProgramNeeds first
 * gathers area sizes, banks and symbol names from the program's modules, then from the library
 * members those modules pull in. refuse_request holds the user's wishes against the controller's
 * limits alone; choose_cartridge combines them with the gathered needs. The latter does not repeat
 * the check of the ROM size against the controller, so refuse_request belongs before it.
 */
#include "cartridge.h"

#include "banks.h"
#include "layout.h"
#include "messages.h"
#include "object_format.h"

namespace tavrin {

namespace {

using kit::banks::Controller;
using kit::banks::ControllerFacts;

constexpr unsigned kRomBankKb = kit::banks::kRomBankSize / 1024;
constexpr unsigned kRamBankKb = kit::banks::kRamBankSize / 1024;
constexpr unsigned kUnbankedRomKb = 2 * kRomBankKb;

// The areas that a link without banks lays from the _CODE base on.
bool fixed_in_bank0(std::string_view area) {
    return kit::banks::placeable_content(area) || kit::banks::is_home_marker(area) ||
           area == "_INITIALIZER";
}

// The controller the cartridge gets when banks or RAM are needed.
const ControllerFacts& controller_for(const CartridgeRequest& request) {
    // Only a missing choice is replaced by the default. An explicit Controller::none is a value
    // and stays.
    return kit::banks::facts(request.controller.value_or(kit::banks::kDefaultController));
}

// The smallest RAM size the image maker takes that holds `banks` banks of 8 KB.
unsigned ram_kb_holding(unsigned banks) {
    // Three banks start at 24 KB; if that has no size code, 32 KB is tried next. The loop ends
    // only when some size from the start upward has a code.
    unsigned kb = banks * kRamBankKb;
    while (!kit::banks::ram_size_code(kb)) kb += kRamBankKb;
    return kb;
}

} // namespace

void ProgramNeeds::add(const std::string& file,
                       const std::vector<kit::object::ModuleAreas>& modules) {
    for (const kit::object::ModuleAreas& module : modules) {
        for (const kit::object::DeclaredArea& area : module.areas) {
            if ((area.flags & kit::object::kAreaAbsolute) != 0) continue;
            if (fixed_in_bank0(area.name)) fixed_bytes += area.size;
            // The first file that names a ROM bank is kept, even for an empty area. Later ones
            // change nothing, as choose_cartridge needs only the fact and one file for its
            // message.
            if (const auto rom = kit::banks::rom_bank_of_area(area.name); rom && !rom_bank)
                rom_bank = NamedBank{file, rom->bank};
            const std::optional<unsigned> ram = kit::banks::ram_bank_of_area(area.name);
            // Keeps the highest RAM bank, since the RAM must reach that far. Empty areas do not
            // count, and on a tie the first file stays.
            if (ram && area.size != 0 && (!ram_bank || *ram > ram_bank->bank))
                ram_bank = NamedBank{file, *ram};
        }
        defined_.insert(module.defines.begin(), module.defines.end());
        referenced_.insert(module.references.begin(), module.references.end());
    }
}

// A member is wanted when it defines a name that is referenced but not yet defined by what has
// been added so far.
bool ProgramNeeds::needed(const LibraryMemberAreas& member) const {
    if (member.always) return true;
    for (const kit::object::ModuleAreas& module : member.modules)
        for (const std::string& name : module.defines)
            if (referenced_.contains(name) && !defined_.contains(name)) return true;
    return false;
}

// Repeats until a pass takes nothing, because a member may need one listed before it. If member 1
// is wanted and refers to a name in member 0, the first pass takes 1 and the second takes 0. The
// program's own modules must be added beforehand, as their references start the search. The taken
// flags keep a member's sizes from being counted twice.
void ProgramNeeds::add_linked_members(const std::vector<LibraryMemberAreas>& members) {
    std::vector<bool> taken(members.size(), false);
    for (bool more = true; more;) {
        more = false;
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (taken[i] || !needed(members[i])) continue;
            taken[i] = true;
            add(members[i].file, members[i].modules);
            more = true;
        }
    }
}

// An empty result means the request fits. Without a chosen controller the default one's limits
// apply, the same controller choose_cartridge falls back to.
std::optional<std::string> refuse_request(const CartridgeRequest& request) {
    const ControllerFacts& controller = controller_for(request);
    if (request.rom_kb) {
        const unsigned kb = *request.rom_kb;
        if (controller.kind == Controller::none && kb > kUnbankedRomKb)
            return msg::rom_needs_controller(kb);
        if (kb > controller.rom_banks * kRomBankKb)
            return msg::rom_beyond_controller(kb, controller.name,
                                              controller.rom_banks * kRomBankKb);
    }
    if (request.ram_kb && *request.ram_kb > controller.ram_banks * kRamBankKb) {
        if (controller.ram_banks == 0) return std::string(msg::kRamNeedsController);
        return msg::ram_beyond_controller(*request.ram_kb, controller.name,
                                          controller.ram_banks * kRamBankKb);
    }
    if (request.battery && controller.ram_banks == 0)
        return std::string(msg::kBatteryNeedsController);
    return std::nullopt;
}

Cartridge choose_cartridge(const CartridgeRequest& request, const ProgramNeeds& needs) {
    // A program that exactly fills the space from kCodeBase to kWindowEnd still fits.
    const bool too_large = needs.fixed_bytes > kit::banks::kWindowEnd - kit::layout::kCodeBase;
    // Banks count from 0, so a highest bank of 2 means three banks.
    const unsigned ram_banks_used = needs.ram_bank ? needs.ram_bank->bank + 1 : 0;
    // A program that places data in a RAM bank gets a battery without asking for one.
    const bool battery = request.battery || ram_banks_used != 0;
    Cartridge cartridge;
    // True only for an explicit none. A controller left open passes on and can still become the
    // default below.
    if (request.controller == Controller::none) {
        if (needs.rom_bank)
            cartridge.refusal =
                msg::bank_needs_controller(needs.rom_bank->file, needs.rom_bank->bank);
        else if (too_large)
            cartridge.refusal = msg::size_needs_controller(needs.fixed_bytes);
        else if (needs.ram_bank)
            cartridge.refusal = msg::storage_needs_controller(needs.ram_bank->file);
        if (!cartridge.refusal.empty()) return cartridge;
    }
    // Reached only when the user asked for the battery, since banks in use would have made the
    // count nonzero.
    if (battery && ram_banks_used == 0 && request.ram_kb.value_or(0) == 0) {
        cartridge.refusal = msg::kBatteryNeedsRam;
        return cartridge;
    }
    // ROM banks: the program's, or the user's controller or size. Cartridge RAM alone needs
    // a controller but no banks: the link without banks places it too.
    const bool banked = needs.rom_bank || too_large ||
                        request.controller.value_or(Controller::none) != Controller::none ||
                        request.rom_kb.value_or(0) > kUnbankedRomKb;
    const bool ram = ram_banks_used != 0 || request.ram_kb.value_or(0) > 0;
    const ControllerFacts& controller = kit::banks::facts(request.controller.value_or(
        banked || ram ? kit::banks::kDefaultController : Controller::none));
    // More banks than a limit means at least one is used, so ram_bank is set and may be read here
    // and in the next check.
    if (ram_banks_used > controller.ram_banks) {
        cartridge.refusal = msg::ram_bank_beyond_controller(
            needs.ram_bank->file, needs.ram_bank->bank, controller.name, controller.ram_banks);
        return cartridge;
    }
    // A program using bank 2 needs 3 * 8 = 24 KB, so a requested 8 KB is refused.
    if (request.ram_kb && ram_banks_used * kRamBankKb > *request.ram_kb) {
        cartridge.refusal =
            msg::ram_bank_beyond_size(needs.ram_bank->file, needs.ram_bank->bank, *request.ram_kb,
                                      *request.ram_kb / kRamBankKb);
        return cartridge;
    }
    std::vector<std::string>& image = cartridge.image_options;
    if (banked) {
        // The linker may fill every bank of the ROM; the image maker then makes the image no
        // larger than the program, unless the user chose the size.
        const unsigned rom_banks =
            request.rom_kb ? *request.rom_kb / kRomBankKb : controller.rom_banks;
        // The option takes the highest bank number, not the count: 32 banks give -r31.
        cartridge.link_options.push_back("-r" + std::to_string(rom_banks - 1));
    }
    // An explicit none is passed on as well; a plain program with no wishes gets no controller
    // option.
    if (banked || ram || request.controller)
        image.push_back("--mbc=" + std::string(controller.name));
    if (request.rom_kb) image.push_back("--rom=" + std::to_string(*request.rom_kb));
    // The user's size wins over the computed one, having been checked above to hold the banks in
    // use.
    if (request.ram_kb || ram_banks_used != 0)
        image.push_back("--ram=" +
                        std::to_string(request.ram_kb.value_or(ram_kb_holding(ram_banks_used))));
    if (battery) image.push_back("--battery");
    image.insert(image.end(), request.header.begin(), request.header.end());
    return cartridge;
}

} // namespace tavrin
