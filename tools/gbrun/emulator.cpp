#include "emulator.h"

#include "files.h"
#include "messages.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mgba/core/config.h>
#include <mgba/core/core.h>
#include <mgba/core/log.h>
#include <mgba/core/timing.h>
#include <mgba/internal/sm83/sm83.h>
#include <unistd.h>

namespace gbrun {
namespace {

void drop_log(mLogger*, int, mLogLevel, const char*, va_list) {}

mLogger quiet_logger = {drop_log, nullptr};

constexpr std::uint16_t kVideoRamStart = 0x8000;
constexpr std::uint16_t kVideoRamEnd = 0xA000;
// The sprite table's memory block is numbered by its address.
constexpr std::uint16_t kSpriteTableStart = 0xFE00;
constexpr std::uint16_t kSpriteTableEnd = 0xFEA0;
// A raw read in the bank the machine has switched in.
constexpr int kCurrentBank = -1;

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

void Emulator::step_instruction() {
    core_->step(core_);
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
    return static_cast<std::uint8_t>(core_->busRead8(core_, address));
}

std::uint64_t Emulator::cycles() const {
    return (mTimingGlobalTime(core_->timing) - reset_time_) / time_scale_;
}

std::vector<std::uint8_t> Emulator::save_state() {
    std::vector<std::uint8_t> state(core_->stateSize(core_));
    if (!core_->saveState(core_, state.data())) state.clear();
    return state;
}

bool Emulator::restore_state(const std::vector<std::uint8_t>& state) {
    return !state.empty() && core_->loadState(core_, state.data());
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
