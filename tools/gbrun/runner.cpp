#include "runner.h"

#include "emulator.h"
#include "png_writer.h"
#include "report.h"

#include "files.h"
#include "messages.h"
#include "names.h"

#include <cerrno>
#include <string>
#include <vector>

namespace gbrun {
namespace {

// Cycles in one frame of the GameBoy's screen; the exit record is looked for within a little
// more than one frame after the state saved before the frame it appeared in.
constexpr std::uint64_t kFrameCycles = 70224;
constexpr std::uint64_t kMaxSteps = 2 * kFrameCycles; // an instruction takes at least 4 cycles

struct Outcome {
    bool exited = false;
    std::uint8_t value = 0;
    std::uint64_t cycles = 0;
    std::uint32_t frames = 0;
    std::vector<std::uint32_t> picture;
};

bool exit_record_set(Emulator& emulator) {
    return emulator.read(kExitMark) == kExitMarkValue;
}

// Goes back to the start of the last frame and steps one instruction at a time up to the one
// that wrote the exit record, so the count of cycles is exact. Should the record not show up
// again, the frame is run once more and the count stays at the frame's end.
void find_exit_cycle(Emulator& emulator, const std::vector<std::uint8_t>& before,
                     std::uint8_t buttons, Outcome& outcome) {
    if (!emulator.restore_state(before)) return;
    emulator.set_buttons(buttons);
    const std::uint64_t limit = emulator.cycles() + 2 * kFrameCycles;
    for (std::uint64_t steps = 0; steps < kMaxSteps && emulator.cycles() < limit; ++steps) {
        if (exit_record_set(emulator)) {
            outcome.cycles = emulator.cycles();
            return;
        }
        emulator.step_instruction();
    }
    if (emulator.restore_state(before)) {
        emulator.set_buttons(buttons);
        emulator.run_frame();
    }
}

// Reports on a run that wrote its exit record in the frame just run. Part of that frame was
// drawn before the record, so the picture is of the next frame, drawn whole after it. The
// machine is then put back at the end of the record's frame, with or without --cycles, so the
// text and the dumps read the same memory either way.
void finish_exited_run(Emulator& emulator, const Options& options,
                       const std::vector<std::uint8_t>& before, std::uint8_t buttons,
                       Outcome& outcome) {
    const bool want_picture = !options.png_path.empty();
    if (!want_picture && !options.cycles) return;
    const std::vector<std::uint8_t> at_frame_end = emulator.save_state();
    if (want_picture) {
        emulator.set_buttons(buttons_in_frame(options.presses, outcome.frames));
        emulator.run_frame();
        outcome.picture = emulator.picture();
        emulator.restore_state(at_frame_end);
    }
    if (options.cycles) {
        find_exit_cycle(emulator, before, buttons, outcome);
        emulator.restore_state(at_frame_end);
    }
}

Outcome run(Emulator& emulator, const Options& options) {
    Outcome outcome;
    std::vector<std::uint8_t> before;
    for (std::uint32_t frame = 0; frame < options.frames; ++frame) {
        std::uint8_t buttons = buttons_in_frame(options.presses, frame);
        emulator.set_buttons(buttons);
        if (options.cycles) before = emulator.save_state();
        emulator.run_frame();
        outcome.frames = frame + 1;
        outcome.cycles = emulator.cycles();
        if (exit_record_set(emulator)) {
            outcome.exited = true;
            outcome.value = emulator.read(kExitValueLow);
            finish_exited_run(emulator, options, before, buttons, outcome);
            return outcome;
        }
    }
    outcome.picture = emulator.picture();
    return outcome;
}

// A screenshot written over the cartridge would destroy it: refused whatever the spelling.
bool writes_over_cartridge(const Options& options) {
    if (options.png_path.empty()) return false;
    const std::string png = kit::host_path(options.png_path);
    const std::string cartridge = kit::host_path(options.cartridge);
    return png == cartridge || kit::same_file(png, cartridge);
}

// The text, the dumps and the cycle count, in that order; false when they could not all be
// written.
bool write_report(Emulator& emulator, const Options& options, const Outcome& outcome,
                  std::FILE* out) {
    MemoryReader read = [&emulator](std::uint16_t address) { return emulator.read(address); };
    if (options.text) std::fputs(screen_text(read).c_str(), out);
    for (const Dump& dump : options.dumps) {
        std::fputs(memory_dump(read, dump.address, dump.length).c_str(), out);
    }
    if (options.cycles) {
        std::fprintf(out, "cycles: %llu\nframes: %lu\n",
                     static_cast<unsigned long long>(outcome.cycles),
                     static_cast<unsigned long>(outcome.frames));
    }
    return std::fflush(out) == 0 && std::ferror(out) == 0;
}

} // namespace

int run_cartridge(const Options& options, std::FILE* out, std::FILE* err) {
    if (writes_over_cartridge(options)) {
        message::show(err, message::png_over_cartridge(options.png_path, options.cartridge));
        return kStatusCannotRun;
    }
    Emulator emulator;
    std::string error;
    if (!emulator.load(kit::host_path(options.cartridge), error)) {
        message::show(err, error);
        return kStatusCannotRun;
    }
    Outcome outcome = run(emulator, options);

    if (!write_report(emulator, options, outcome, out)) {
        message::show(err, message::cannot_write_report(errno));
        return kStatusCannotRun;
    }
    if (!options.png_path.empty() && !write_png(kit::host_path(options.png_path), outcome.picture,
                                                kScreenWidth, kScreenHeight, error)) {
        message::show(err, error);
        return kStatusCannotRun;
    }
    if (!outcome.exited) {
        message::show(err, message::no_exit_record(outcome.frames));
        return kStatusTimeOut;
    }
    return outcome.value;
}

} // namespace gbrun
