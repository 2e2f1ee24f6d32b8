// The cartridge the options describe: its controller, ROM and RAM sizes and the header fields
// that the options name. Without options there is none, and the image is the plain 32 KB one
// with the header as the hex file has it.
#pragma once

#include "banks.h"
#include "image.h"
#include "messages.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruskan {

// What the command line asked for; a field left empty keeps its default.
struct CartridgeOptions {
    std::optional<kit::banks::Controller> controller;
    std::optional<unsigned> rom_kilobytes; // a power of two from 32
    std::optional<unsigned> ram_kilobytes; // 0, 8, 32, 64 or 128
    bool battery = false;
    std::optional<std::string> title; // at most kit::banks::kTitleLength printable characters
    std::optional<std::uint8_t> colour_flag; // 0x80 enhanced, 0xC0 only
    bool super_gameboy = false;
    std::optional<std::string> licensee; // two characters
    std::optional<std::uint8_t> rom_version;
};

// The cartridge once the data's size is known.
struct Cartridge {
    kit::banks::Controller controller;
    std::uint32_t rom_size; // bytes: 32 KB << the header's ROM size code
    unsigned ram_kilobytes;
    bool battery;
};

// The most ROM and RAM the controller addresses, in KB.
unsigned rom_limit_kilobytes(const kit::banks::ControllerFacts& controller);
unsigned ram_limit_kilobytes(const kit::banks::ControllerFacts& controller);

// The options that do not fit together or not the controller: a ROM or RAM larger than it
// has, RAM on the cartridge without a controller, a battery without RAM.
std::optional<Problem> check(const CartridgeOptions& options);

// How many bytes the records may fill: the ROM size asked for, else the most the controller
// addresses (the largest controller's when none was named).
std::uint32_t capacity(const CartridgeOptions& options);

// The data that does not fit: the image of the size asked for, or the controller's ROM.
Problem beyond(const CartridgeOptions& options, std::uint32_t address);

// The controller and sizes for data ending at `data_end`: the ROM size asked for or the
// smallest that holds the data; the controller named, else mbc5 when the cartridge needs
// banks or RAM and none when it does not.
Cartridge complete(const CartridgeOptions& options, std::uint32_t data_end);

// The header byte 014D: x = x - byte - 1 for each byte from 0134 to 014C.
std::uint8_t header_checksum(const Image& image);

// Pads the ROM with FF past the data, writes the header's type, ROM and RAM size codes and
// the fields the options name, then the header checksum and the global checksum.
void finish_image(Image& image, const CartridgeOptions& options, const Cartridge& cartridge);

} // namespace ruskan
