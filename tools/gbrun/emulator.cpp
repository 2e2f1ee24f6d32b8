#include "emulator.h"

#include "files.h"
#include "messages.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mgba/core/blip_buf.h>
#include <mgba/core/config.h>
#include <mgba/core/core.h>
#include <mgba/core/log.h>
#include <mgba/core/timing.h>
#include <mgba/gb/interface.h>
#include <mgba/internal/gb/gb.h>
#include <mgba/internal/sm83/sm83.h>
#include <unistd.h>

namespace gbrun {
namespace {

void drop_log(mLogger*, int, mLogLevel, const char*, va_list) {}

mLogger quiet_logger = {drop_log, nullptr};

constexpr std::uint16_t kVideoRamStart = 0x8000;
constexpr std::uint16_t kVideoRamEnd = 0xA000;
constexpr std::uint32_t kCartridgeRamEnd = kit::banks::kRamStart + kit::banks::kRamBankSize;
// The sprite table's memory block is numbered by its address.
constexpr std::uint16_t kSpriteTableStart = 0xFE00;
constexpr std::uint16_t kSpriteTableEnd = 0xFEA0;
// A raw read in the bank the machine has switched in.
constexpr int kCurrentBank = -1;

// The emulator's full volume; its options start at silence.
constexpr int kFullVolume = 0x100;
constexpr int kLeft = 0;
constexpr int kRight = 1;
// Samples the emulator may hold between two reads: more than two frames' worth.
constexpr std::size_t kSoundBuffer = 4096;
// Long enough for the output's coupling capacitor to settle on the level the machine starts
// at (it loses nearly all of a step within four frames).
constexpr int kSettleFrames = 12;

constexpr bool is_interrupt_vector(std::uint16_t address) {
    return address == 0x40 || address == 0x48 || address == 0x50 || address == 0x58 ||
           address == 0x60;
}

SM83Core* cpu_of(mCore* core) {
    return static_cast<SM83Core*>(core->cpu);
}

GB* board_of(mCore* core) {
    return static_cast<GB*>(core->board);
}

// The machine follows the cartridge's colour flag (0143): 80 or C0 runs on the colour GameBoy
// in colour, anything else on the monochrome one. A cartridge marked for the Super GameBoy runs
// as on a plain GameBoy too: its border would move the picture out of the top-left corner.
void choose_models(mCore* core) {
    const char* monochrome = GBModelToName(GB_MODEL_DMG);
    const char* colour = GBModelToName(GB_MODEL_CGB);
    mCoreConfigSetValue(&core->config, "gb.model", monochrome);
    mCoreConfigSetValue(&core->config, "sgb.model", monochrome);
    mCoreConfigSetValue(&core->config, "cgb.model", colour);
    mCoreConfigSetValue(&core->config, "cgb.hybridModel", colour);
    mCoreConfigSetValue(&core->config, "cgb.sgbModel", colour);
}

} // namespace

bool Emulator::load(const std::string& path, std::string& error) {
    mLogSetDefaultLogger(&quiet_logger);
    if (access(path.c_str(), R_OK) != 0) {
        error = message::cannot_open_cartridge(path, errno);
        return false;
    }
    if (!kit::is_regular_file(path)) {
        error = message::not_a_regular_file(path);
        return false;
    }
    mCore* core = mCoreFind(path.c_str());
    if (!core) {
        error = message::not_a_cartridge(path);
        return false;
    }
    if (core->platform(core) != mPLATFORM_GB) {
        std::free(core); // found but never initialised: only its memory to give back
        error = message::not_a_cartridge(path);
        return false;
    }
    if (!core->init(core)) {
        std::free(core);
        error = message::cannot_start_emulator(path);
        return false;
    }
    core_ = core;
    mCoreInitConfig(core, nullptr);
    config_ready_ = true;
    // Pass every button combination through as given, as the hardware does.
    mCoreConfigSetIntValue(&core->config, "allowOpposingDirections", 1);
    choose_models(core);
    core->opts.volume = kFullVolume;
    core->loadConfig(core, &core->config);

    // Asked before loading, the core gives its largest picture; the GameBoy's fills its top-left.
    unsigned width = 0;
    unsigned height = 0;
    core->desiredVideoDimensions(core, &width, &height);
    if (width < kScreenWidth || height < kScreenHeight) {
        width = kScreenWidth;
        height = kScreenHeight;
    }
    video_.assign(static_cast<std::size_t>(width) * height, 0);
    stride_ = width;
    static_assert(sizeof(color_t) == sizeof(std::uint32_t));
    core->setVideoBuffer(core, reinterpret_cast<color_t*>(video_.data()), width);

    if (!mCoreLoadFile(core, path.c_str())) {
        error = message::cannot_load_cartridge(path);
        return false;
    }
    core->reset(core);
    // The core's clock ticks tMultiplier times for each CPU cycle at the normal speed.
    int multiplier = static_cast<const SM83Core*>(core->cpu)->tMultiplier;
    time_scale_ = multiplier > 0 ? static_cast<std::uint64_t>(multiplier) : 1;
    reset_time_ = mTimingGlobalTime(core->timing);
    return true;
}

Emulator::~Emulator() {
    if (!core_) return;
    if (config_ready_) mCoreConfigDeinit(&core_->config);
    core_->deinit(core_);
}

void Emulator::run_frame() {
    core_->runFrame(core_);
}

void Emulator::run_frame_by_instruction(const std::function<bool(Place)>& after_each) {
    SM83Core* cpu = cpu_of(core_);
    const std::uint32_t frame = core_->frameCounter(core_);
    auto frame_over = [&] { return core_->frameCounter(core_) != frame; };
    while (!frame_over()) {
        // Events due before the next instruction are handled first, as a whole frame's run
        // handles them, so that the frame ends before that instruction rather than after it.
        while (cpu->cycles >= cpu->nextEvent && !frame_over()) cpu->irqh.processEvents(cpu);
        if (frame_over()) break;
        if (cpu->halted) {
            // Stepping a halted CPU never gets past it: run up to the next event instead.
            SM83Run(cpu);
            continue;
        }
        const Place place = place_of(cpu->pc);
        const bool interrupt_due = cpu->irqPending;
        core_->step(core_);
        if (interrupt_due && is_interrupt_vector(cpu->pc)) continue;
        if (!after_each(place)) return;
    }
}

void Emulator::step_instruction() {
    core_->step(core_);
}

std::uint16_t Emulator::pc() const {
    return cpu_of(core_)->pc;
}

Place Emulator::place_of(std::uint16_t address) const {
    const GBMemory& memory = board_of(core_)->memory;
    int bank = 0;
    if (address >= kit::banks::kWindowStart && address < kit::banks::kWindowEnd) {
        bank = memory.currentBank;
    } else if (address >= kit::banks::kRamStart && address < kCartridgeRamEnd) {
        bank = memory.sramCurrentBank;
    }
    return Place{static_cast<std::uint16_t>(bank), address};
}

void Emulator::start_sound(unsigned rate) {
    core_->setAudioBufferSize(core_, kSoundBuffer);
    blip_t* left = core_->getAudioChannel(core_, kLeft);
    blip_t* right = core_->getAudioChannel(core_, kRight);
    blip_set_rates(left, core_->frequency(core_), rate);
    blip_set_rates(right, core_->frequency(core_), rate);

    // Settled with the CPU halted, so that none of the program runs, then back to reset with
    // the capacitor's charge kept.
    const std::vector<std::uint8_t> at_reset = save_state();
    cpu_of(core_)->halted = true;
    std::vector<std::int16_t> discarded;
    for (int frame = 0; frame < kSettleFrames; ++frame) {
        run_frame();
        take_sound(discarded);
        discarded.clear();
    }
    GBAudio& audio = board_of(core_)->audio;
    const std::int32_t charge_left = audio.capLeft;
    const std::int32_t charge_right = audio.capRight;
    restore_state(at_reset);
    audio.capLeft = charge_left;
    audio.capRight = charge_right;
}

void Emulator::take_sound(std::vector<std::int16_t>& stereo) {
    blip_t* left = core_->getAudioChannel(core_, kLeft);
    blip_t* right = core_->getAudioChannel(core_, kRight);
    // The emulator places the wave's steps in these buffers ahead of the samples they make,
    // and completes a stretch of samples every 4096 cycles; a read keeps only the few steps
    // just past the last completed stretch. Read in between, the steps placed further on were
    // lost or moved: a period of the wave gone or garbled every few frames. So the stretch is
    // completed here, at the emulator's present clock, and the next one starts from there.
    GBAudio& audio = board_of(core_)->audio;
    if (audio.clock > 0) {
        blip_end_frame(left, static_cast<unsigned>(audio.clock));
        blip_end_frame(right, static_cast<unsigned>(audio.clock));
        audio.clock = 0;
    }
    const int count = blip_samples_avail(left);
    if (count <= 0) return;
    const std::size_t start = stereo.size();
    stereo.resize(start + 2 * static_cast<std::size_t>(count));
    static_assert(sizeof(short) == sizeof(std::int16_t));
    short* out = stereo.data() + start;
    const int got = blip_read_samples(left, out, count, 1);
    blip_read_samples(right, out + 1, got, 1);
    stereo.resize(start + 2 * static_cast<std::size_t>(got));
}

void Emulator::set_buttons(std::uint8_t buttons) {
    core_->setKeys(core_, buttons);
}

std::uint8_t Emulator::read(std::uint16_t address) {
    // The bus reads FF from video RAM while a line is drawn, and from the sprite table while
    // it is searched too, as the CPU would; a report wants what they hold whatever the mode.
    if (address >= kVideoRamStart && address < kVideoRamEnd) {
        return static_cast<std::uint8_t>(core_->rawRead8(core_, address, kCurrentBank));
    }
    if (address >= kSpriteTableStart && address < kSpriteTableEnd) {
        std::size_t size = 0;
        const auto* table = static_cast<const std::uint8_t*>(
            core_->getMemoryBlock(core_, kSpriteTableStart, &size));
        std::size_t offset = address - kSpriteTableStart;
        if (table && offset < size) return table[offset];
    }
    // Disabled, cartridge RAM gives what the bus last carried; the RAM bank selected still
    // holds its bytes.
    if (address >= kit::banks::kRamStart && address < kCartridgeRamEnd) {
        const GBMemory& memory = board_of(core_)->memory;
        if (memory.sram && memory.sramBank) {
            const std::size_t at = static_cast<std::size_t>(memory.sramBank - memory.sram) +
                                   (address - kit::banks::kRamStart);
            if (at < cartridge_ram_size()) return memory.sram[at];
        }
    }
    return static_cast<std::uint8_t>(core_->busRead8(core_, address));
}

std::uint8_t Emulator::read_in_bank(Place place) {
    const GBMemory& memory = board_of(core_)->memory;
    const std::uint16_t address = place.address;
    if (address >= kit::banks::kWindowStart && address < kit::banks::kWindowEnd) {
        const std::uint32_t offset = kit::banks::rom_offset(place.bank, address);
        return memory.rom && offset < memory.romSize ? memory.rom[offset] : 0xFF;
    }
    if (address >= kit::banks::kRamStart && address < kCartridgeRamEnd) {
        const std::size_t at =
            std::size_t{place.bank} * kit::banks::kRamBankSize + (address - kit::banks::kRamStart);
        return memory.sram && at < cartridge_ram_size() ? memory.sram[at] : 0xFF;
    }
    return read(address);
}

Registers Emulator::registers() const {
    const SM83Core* cpu = cpu_of(core_);
    return {cpu->af,    cpu->bc, cpu->de, cpu->hl, cpu->sp, cpu->pc, board_of(core_)->memory.ime,
            cpu->halted};
}

std::uint64_t Emulator::cycles() const {
    return (mTimingGlobalTime(core_->timing) - reset_time_) / time_scale_;
}

std::size_t Emulator::cartridge_ram_size() const {
    const GB* gb = board_of(core_);
    return gb->memory.sram ? gb->sramSize : 0;
}

std::vector<std::uint8_t> Emulator::cartridge_ram() const {
    const std::uint8_t* ram = board_of(core_)->memory.sram;
    return std::vector<std::uint8_t>(ram, ram + cartridge_ram_size());
}

void Emulator::set_cartridge_ram(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() != cartridge_ram_size()) return;
    std::copy(bytes.begin(), bytes.end(), board_of(core_)->memory.sram);
}

// The emulator's state leaves the cartridge's RAM out; it is kept after it here, so that a frame
// run again from a saved state starts from the RAM it had then (a count kept there goes up once).
std::vector<std::uint8_t> Emulator::save_state() {
    std::vector<std::uint8_t> state(core_->stateSize(core_));
    if (!core_->saveState(core_, state.data())) return {};
    const std::vector<std::uint8_t> ram = cartridge_ram();
    state.insert(state.end(), ram.begin(), ram.end());
    return state;
}

bool Emulator::restore_state(const std::vector<std::uint8_t>& state) {
    const std::size_t machine = core_->stateSize(core_);
    const std::size_t ram = cartridge_ram_size();
    if (state.size() != machine + ram || !core_->loadState(core_, state.data())) return false;
    std::copy(state.begin() + static_cast<std::ptrdiff_t>(machine), state.end(),
              board_of(core_)->memory.sram);
    return true;
}

std::vector<std::uint32_t> Emulator::picture() const {
    std::vector<std::uint32_t> pixels;
    pixels.reserve(kScreenWidth * kScreenHeight);
    for (unsigned y = 0; y < kScreenHeight; ++y) {
        for (unsigned x = 0; x < kScreenWidth; ++x) {
            std::uint32_t color = video_.at(y * stride_ + x);
            // The emulator keeps red in the low byte, blue in the third.
            std::uint32_t red = color & 0xFF;
            std::uint32_t green = (color >> 8) & 0xFF;
            std::uint32_t blue = (color >> 16) & 0xFF;
            pixels.push_back(red << 16 | green << 8 | blue);
        }
    }
    return pixels;
}

} // namespace gbrun
