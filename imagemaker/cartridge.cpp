/*
 * Turns cartridge options into limits, sizes and header bytes. check tests the options against a
 * controller's banks, capacity says how much the records may fill, and beyond picks the failure
 * for data that exceeds it. Once the data is loaded, complete settles the controller and ROM size,
 * and finish_image pads the ROM and writes the header from that result. The controller may stay
 * open until complete runs; until then the limits are those of the default controller.
 */
#include "cartridge.h"

#include <algorithm>

namespace ruskan {
namespace {

using kit::banks::Controller;
using kit::banks::ControllerFacts;

namespace header {
inline constexpr std::uint16_t kTitle = 0x0134;
inline constexpr std::uint16_t kColourFlag = 0x0143;
inline constexpr std::uint16_t kNewLicensee = 0x0144;
inline constexpr std::uint16_t kSuperGameBoyFlag = 0x0146;
inline constexpr std::uint16_t kType = 0x0147;
inline constexpr std::uint16_t kRomSize = 0x0148;
inline constexpr std::uint16_t kRamSize = 0x0149;
inline constexpr std::uint16_t kOldLicensee = 0x014B;
inline constexpr std::uint16_t kRomVersion = 0x014C;
inline constexpr std::uint16_t kChecksum = 0x014D;
// 014B holds this when the licensee is the two characters at 0144; the Super GameBoy also
// takes its flag only then.
inline constexpr std::uint8_t kUseNewLicensee = 0x33;
inline constexpr std::uint8_t kSuperGameBoy = 0x03;
} // namespace header

constexpr std::uint32_t kKilobyte = 1024;
constexpr unsigned kSmallestRom = kImageSize / kKilobyte;

// The controller named, or the one the sizes asked for need; nothing while the data decides.
std::optional<Controller> chosen_controller(const CartridgeOptions& options) {
    // A controller that was named wins over the sizes, even Controller::none; check then decides
    // whether the sizes fit it.
    if (options.controller) return options.controller;
    // A ROM of 32 KB or RAM of 0 makes no demand and leaves the choice open, while 8 KB of RAM
    // alone already brings in the default controller.
    if (options.rom_kilobytes.value_or(kSmallestRom) > kSmallestRom ||
        options.ram_kilobytes.value_or(0) > 0) {
        return kit::banks::kDefaultController;
    }
    return std::nullopt;
}

const ControllerFacts& limiting_controller(const CartridgeOptions& options) {
    return kit::banks::facts(chosen_controller(options).value_or(kit::banks::kDefaultController));
}

} // namespace

unsigned rom_limit_kilobytes(const ControllerFacts& controller) {
    return controller.rom_banks * kit::banks::kRomBankSize / kKilobyte;
}

unsigned ram_limit_kilobytes(const ControllerFacts& controller) {
    return controller.ram_banks * kit::banks::kRamBankSize / kKilobyte;
}

std::optional<Problem> check(const CartridgeOptions& options) {
    const ControllerFacts& controller = limiting_controller(options);
    if (options.rom_kilobytes && *options.rom_kilobytes > rom_limit_kilobytes(controller)) {
        return Problem{Failure::RomBeyondController,
                       {.requested = *options.rom_kilobytes,
                        .kilobytes = rom_limit_kilobytes(controller),
                        .controller = controller.name}};
    }
    const unsigned ram = options.ram_kilobytes.value_or(0);
    // This comes before the limit test below, which with a limit of 0 would also refuse the RAM,
    // but with the message for too much of it.
    if (ram > 0 && controller.ram_banks == 0) {
        return Problem{Failure::RamWithoutController, {.requested = ram}};
    }
    if (ram > ram_limit_kilobytes(controller)) {
        return Problem{Failure::RamBeyondController,
                       {.requested = ram,
                        .kilobytes = ram_limit_kilobytes(controller),
                        .controller = controller.name}};
    }
    if (options.battery && ram == 0) return Problem{Failure::BatteryWithoutRam};
    return std::nullopt;
}

std::uint32_t capacity(const CartridgeOptions& options) {
    if (options.rom_kilobytes) return *options.rom_kilobytes * kKilobyte;
    return rom_limit_kilobytes(limiting_controller(options)) * kKilobyte;
}

Problem beyond(const CartridgeOptions& options, std::uint32_t address) {
    const unsigned kilobytes = capacity(options) / kKilobyte;
    const ControllerFacts& controller = limiting_controller(options);
    // With a fixed ROM size, or no controller, the message gives the image size alone; otherwise
    // the controller's limit stopped the data, so it is named.
    if (options.rom_kilobytes || controller.kind == Controller::none) {
        return Problem{Failure::BeyondImage, {.address = address, .kilobytes = kilobytes}};
    }
    return Problem{Failure::BeyondController,
                   {.address = address, .kilobytes = kilobytes, .controller = controller.name}};
}

Cartridge complete(const CartridgeOptions& options, std::uint32_t data_end) {
    // Starts at 32 KB and doubles until the data fits, so data ending at 0x8001 gives 64 KB. A
    // size asked for is taken as it is, without a look at data_end.
    std::uint32_t rom_size = kImageSize;
    if (options.rom_kilobytes) {
        rom_size = *options.rom_kilobytes * kKilobyte;
    } else {
        while (rom_size < data_end) rom_size *= 2;
    }
    // RAM needs no test here, since any RAM asked for has already made chosen_controller give a
    // controller.
    Controller controller = chosen_controller(options).value_or(
        rom_size > kImageSize ? kit::banks::kDefaultController : Controller::none);
    return {controller, rom_size, options.ram_kilobytes.value_or(0), options.battery};
}

// The byte wraps modulo 256: over 25 zero bytes the result is 0 - 25, which is 0xE7.
std::uint8_t header_checksum(const Image& image) {
    std::uint8_t x = 0;
    for (std::uint16_t address = header::kTitle; address < header::kChecksum; ++address) {
        x = static_cast<std::uint8_t>(x - image.at(address) - 1);
    }
    return x;
}

void finish_image(Image& image, const CartridgeOptions& options, const Cartridge& cartridge) {
    // Padding comes before the header fields because a store can raise data_end; a title stored
    // first could leave the bytes between short data and the header unpadded.
    image.fill(std::min(image.data_end(), cartridge.rom_size), cartridge.rom_size, 0xFF);

    if (options.title) {
        for (std::size_t i = 0; i < kit::banks::kTitleLength; ++i) {
            // A short title is filled up with zeros, so nothing of a longer one from the hex file
            // remains in the field.
            const char c = i < options.title->size() ? (*options.title)[i] : '\0';
            image.store(header::kTitle + i, static_cast<std::uint8_t>(c));
        }
    }
    if (options.colour_flag) image.store(header::kColourFlag, *options.colour_flag);
    if (options.licensee) {
        image.store(header::kNewLicensee, static_cast<std::uint8_t>((*options.licensee)[0]));
        image.store(header::kNewLicensee + 1, static_cast<std::uint8_t>((*options.licensee)[1]));
    }
    if (options.licensee || options.super_gameboy) {
        image.store(header::kOldLicensee, header::kUseNewLicensee);
    }
    if (options.super_gameboy) image.store(header::kSuperGameBoyFlag, header::kSuperGameBoy);
    if (options.rom_version) image.store(header::kRomVersion, *options.rom_version);

    // The options were checked, so every code exists.
    const bool ram = cartridge.ram_kilobytes > 0;
    image.store(header::kType,
                kit::banks::header_type(cartridge.controller, ram, cartridge.battery).value_or(0));
    image.store(header::kRomSize,
                kit::banks::rom_size_code(cartridge.rom_size / kKilobyte).value_or(0));
    image.store(header::kRamSize, kit::banks::ram_size_code(cartridge.ram_kilobytes).value_or(0));
    // The header checksum covers the fields stored above and is itself part of the global sum, so
    // these two steps stay last and in this order.
    image.store(header::kChecksum, header_checksum(image));
    image.fill_global_checksum(cartridge.rom_size);
}

} // namespace ruskan
