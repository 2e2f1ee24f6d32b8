#include "runner.h"

#include "battery.h"
#include "emulator.h"
#include "png_writer.h"
#include "report.h"
#include "symbols.h"
#include "trace.h"
#include "vram_picture.h"
#include "wav_writer.h"

#include "files.h"
#include "messages.h"
#include "names.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace gbrun {
namespace {

// Cycles in one frame of the GameBoy's screen; the exit record is looked for within a little
// more than one frame after the state saved before the frame it appeared in.
constexpr std::uint64_t kFrameCycles = 70224;
constexpr std::uint64_t kMaxSteps = 2 * kFrameCycles; // an instruction takes at least 4 cycles

// The sample rate of --wav.
constexpr unsigned kSoundRate = 44100;

struct Outcome {
    bool exited = false;
    std::uint8_t value = 0;
    std::uint64_t cycles = 0;
    std::uint32_t frames = 0;
    Place stopped_at;   // the next instruction when the run timed out or reached a break
    bool broke = false; // stopped before the first instruction of a --break line
    std::vector<std::uint32_t> picture;
};

// What is kept as the run goes: the last instructions, the sound, the dumps due at a frame.
struct Recorders {
    std::optional<PcTrace> trace;
    bool trace_ended = false; // at the exit record
    WavWriter wav;
    std::vector<std::int16_t> sound;
    std::vector<TimedDump> timed_dumps; // by frame, in the order given within one frame
    std::size_t next_dump = 0;
    std::vector<Place> breaks; // where the lines of --break begin
    bool broke = false;
};

bool exit_record_set(Emulator& emulator) {
    return emulator.read(kExitMark) == kExitMarkValue;
}

MemoryReader reader_of(Emulator& emulator) {
    return [&emulator](std::uint16_t address) { return emulator.read(address); };
}

// What a dump reads: a symbol's bytes from the symbol's bank, other dumps what is switched in.
MemoryReader reader_of(Emulator& emulator, const Dump& dump) {
    if (dump.symbol.empty()) return reader_of(emulator);
    return [&emulator, bank = dump.bank](std::uint16_t address) {
        return emulator.read_in_bank(Place{bank, address});
    };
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

// A frame of the run itself, with the program counters recorded up to the exit record when
// --trace asks for them, and the sound it played taken.
void run_recorded_frame(Emulator& emulator, Recorders& recorders) {
    if ((recorders.trace && !recorders.trace_ended) || !recorders.breaks.empty()) {
        emulator.run_frame_by_instruction([&](Place place) {
            if (recorders.trace && !recorders.trace_ended) {
                recorders.trace->record(place);
                recorders.trace_ended = exit_record_set(emulator);
            }
            if (recorders.breaks.empty()) return true;
            const Place next = emulator.place_of(emulator.pc());
            recorders.broke = std::find(recorders.breaks.begin(), recorders.breaks.end(), next) !=
                              recorders.breaks.end();
            return !recorders.broke;
        });
    } else {
        emulator.run_frame();
    }
    if (recorders.wav.is_open()) {
        emulator.take_sound(recorders.sound);
        recorders.wav.append(recorders.sound);
        recorders.sound.clear();
    }
}

// Prints the dumps due once frames frames have run.
void take_timed_dumps(Emulator& emulator, Recorders& recorders, std::uint32_t frames,
                      std::FILE* out) {
    auto& dumps = recorders.timed_dumps;
    while (recorders.next_dump < dumps.size() && dumps[recorders.next_dump].frame == frames) {
        const Dump& dump = dumps[recorders.next_dump].dump;
        std::fputs(memory_dump(reader_of(emulator, dump), dump.address, dump.length).c_str(), out);
        ++recorders.next_dump;
    }
}

Outcome run(Emulator& emulator, const Options& options, Recorders& recorders, std::FILE* out) {
    Outcome outcome;
    std::vector<std::uint8_t> before;
    take_timed_dumps(emulator, recorders, 0, out);
    for (std::uint32_t frame = 0; frame < options.frames; ++frame) {
        std::uint8_t buttons = buttons_in_frame(options.presses, frame);
        emulator.set_buttons(buttons);
        if (options.cycles) before = emulator.save_state();
        run_recorded_frame(emulator, recorders);
        outcome.frames = frame + 1;
        outcome.cycles = emulator.cycles();
        if (recorders.broke) {
            outcome.broke = true;
            break;
        }
        take_timed_dumps(emulator, recorders, outcome.frames, out);
        if (exit_record_set(emulator)) {
            outcome.exited = true;
            outcome.value = emulator.read(kExitValueLow);
            finish_exited_run(emulator, options, before, buttons, outcome);
            return outcome;
        }
    }
    outcome.stopped_at = emulator.place_of(emulator.pc());
    outcome.picture = emulator.picture();
    return outcome;
}

// Also for outputs not made yet: their names are compared once resolved.
bool one_file(const std::string& a, const std::string& b) {
    const std::string first = kit::host_path(a);
    const std::string second = kit::host_path(b);
    if (first == second || kit::same_file(first, second)) return true;
    std::error_code error;
    const std::filesystem::path resolved_first = std::filesystem::weakly_canonical(first, error);
    if (error) return false;
    const std::filesystem::path resolved_second = std::filesystem::weakly_canonical(second, error);
    return !error && resolved_first == resolved_second;
}

// An output written over the cartridge would destroy it, and two outputs in one file would
// lose one: refused whatever the spelling, with the reason.
std::optional<std::string> outputs_clash(const Options& options) {
    const std::vector<std::pair<message::Output, const std::string*>> outputs = {
        {message::Output::screenshot, &options.png_path},
        {message::Output::recording, &options.wav_path},
        {message::Output::battery, &options.battery_path},
        {message::Output::vram_picture, &options.vram_path},
    };
    for (const auto& [output, path] : outputs) {
        if (!path->empty() && one_file(*path, options.cartridge)) {
            return message::output_over_cartridge(output, *path, options.cartridge);
        }
    }
    for (std::size_t first = 0; first < outputs.size(); ++first) {
        for (std::size_t second = first + 1; second < outputs.size(); ++second) {
            const std::string& path = *outputs[second].second;
            if (!outputs[first].second->empty() && !path.empty() &&
                one_file(*outputs[first].second, path)) {
                return message::outputs_one_file(outputs[first].first, outputs[second].first, path);
            }
        }
    }
    return std::nullopt;
}

std::string symbols_path(const Options& options) {
    return kit::with_extension(kit::host_path(options.cartridge), "sym");
}

std::string lines_path(const Options& options) {
    return kit::with_extension(kit::host_path(options.cartridge), "lines");
}

// The table of a file of "BB:AAAA NAME" lines, or none when there is no such file; a file that
// cannot be used is said on err (what is "symbols" or "lines") and the run goes on without it.
SymbolTable load_table(const std::string& path, std::string_view what, SymbolTable::Names names,
                       std::FILE* err) {
    if (access(path.c_str(), F_OK) != 0) return {};
    if (!kit::is_regular_file(path)) {
        message::show(err, message::symbols_not_a_file(path, what));
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in.is_open()) text << in.rdbuf();
    if (!in.is_open() || in.bad()) {
        message::show(err, message::cannot_read_symbols(path, errno, what));
        return {};
    }
    std::size_t bad_line = 0;
    std::optional<SymbolTable> symbols = SymbolTable::parse(text.str(), bad_line, names);
    if (!symbols) {
        message::show(err, message::bad_symbol_line(path, bad_line, what));
        return {};
    }
    return std::move(*symbols);
}

SymbolTable load_symbols(const Options& options, std::FILE* err) {
    return load_table(symbols_path(options), "symbols", SymbolTable::Names::words, err);
}

// The places where the lines of --break begin; the reason when one has none.
std::optional<std::string> resolve_breaks(const Options& options, const SymbolTable& lines,
                                          std::vector<Place>& places) {
    const std::string path = lines_path(options);
    for (const std::string& line : options.breaks) {
        if (lines.empty()) return message::break_needs_lines(line, path);
        const std::vector<Place> found = lines.places_of(line);
        if (found.empty()) return message::no_such_line(line, path);
        places.insert(places.end(), found.begin(), found.end());
    }
    return std::nullopt;
}

// Where the run stopped at a break: the place, the registers and the top of the stack.
std::string break_report(Emulator& emulator, const std::string& place) {
    const Registers registers = emulator.registers();
    constexpr std::uint32_t kStackBytes = 16;
    const std::uint32_t length =
        std::min<std::uint32_t>(kStackBytes, 0x10000 - std::uint32_t{registers.sp});
    return message::break_hit(place) + registers_text(registers, place) + "stack:\n" +
           memory_dump(reader_of(emulator), registers.sp, length);
}

// Gives a dump of a symbol its address and bank; the reason when it cannot be made.
std::optional<std::string> resolve(Dump& dump, const SymbolTable& symbols, bool have_symbols,
                                   const std::string& path) {
    if (dump.symbol.empty()) return std::nullopt;
    if (!have_symbols) return message::dump_needs_symbols(dump.symbol, path);
    const std::optional<Place> place = symbols.find(dump.symbol);
    if (!place) return message::no_such_symbol(dump.symbol, path);
    if (place->address + dump.length > 0x10000) {
        return message::symbol_dump_too_long(dump.symbol, place->address, dump.length);
    }
    dump.address = place->address;
    dump.bank = place->bank;
    return std::nullopt;
}

bool names_a_symbol(const Options& options) {
    auto named = [](const Dump& dump) { return !dump.symbol.empty(); };
    return std::any_of(options.dumps.begin(), options.dumps.end(), named) ||
           std::any_of(options.timed_dumps.begin(), options.timed_dumps.end(),
                       [&](const TimedDump& timed) { return named(timed.dump); });
}

// The dumps of symbols given their places; the first reason one cannot be made.
std::optional<std::string> resolve_dumps(Options& options, const SymbolTable& symbols) {
    const std::string path = symbols_path(options);
    const bool have_symbols = access(path.c_str(), F_OK) == 0 && !symbols.empty();
    for (Dump& dump : options.dumps)
        if (auto reason = resolve(dump, symbols, have_symbols, path)) return reason;
    for (TimedDump& timed : options.timed_dumps)
        if (auto reason = resolve(timed.dump, symbols, have_symbols, path)) return reason;
    return std::nullopt;
}

// The text, the dumps, the cycle count, the registers and the trace, in that order; false when
// they (or the timed dumps before them) could not all be written.
bool write_report(Emulator& emulator, const Options& options, const Outcome& outcome,
                  const Recorders& recorders, const SymbolTable& symbols, const SymbolTable& lines,
                  std::FILE* out) {
    const MemoryReader read = reader_of(emulator);
    if (options.text) std::fputs(screen_text(read).c_str(), out);
    for (const Dump& dump : options.dumps) {
        std::fputs(memory_dump(reader_of(emulator, dump), dump.address, dump.length).c_str(), out);
    }
    if (options.cycles) {
        std::fprintf(out, "cycles: %llu\nframes: %lu\n",
                     static_cast<unsigned long long>(outcome.cycles),
                     static_cast<unsigned long>(outcome.frames));
    }
    if (options.registers) {
        const Registers registers = emulator.registers();
        const std::string place = describe_place(symbols, lines, emulator.place_of(registers.pc));
        std::fputs(registers_text(registers, place).c_str(), out);
    }
    if (recorders.trace) {
        for (Place place : recorders.trace->last()) {
            std::fputs((describe_place(symbols, lines, place) + "\n").c_str(), out);
        }
    }
    return std::fflush(out) == 0 && std::ferror(out) == 0;
}

} // namespace

int run_cartridge(const Options& given, std::FILE* out, std::FILE* err) {
    Options options = given; // with the dumps of symbols resolved
    if (std::optional<std::string> clash = outputs_clash(options)) {
        message::show(err, *clash);
        return kStatusCannotRun;
    }
    Emulator emulator;
    std::string error;
    if (!emulator.load(kit::host_path(options.cartridge), error)) {
        message::show(err, error);
        return kStatusCannotRun;
    }
    SymbolTable symbols;
    SymbolTable lines =
        load_table(lines_path(options), "lines", SymbolTable::Names::to_line_end, err);
    bool symbols_read = false;
    Recorders recorders;
    if (std::optional<std::string> reason = resolve_breaks(options, lines, recorders.breaks)) {
        message::show(err, *reason);
        return kStatusCannotRun;
    }
    if (names_a_symbol(options)) {
        symbols = load_symbols(options, err);
        symbols_read = true;
        if (std::optional<std::string> reason = resolve_dumps(options, symbols)) {
            message::show(err, *reason);
            return kStatusCannotRun;
        }
    }
    BatteryFile battery;
    if (!options.battery_path.empty()) {
        if (!battery.open(kit::host_path(options.battery_path), options.cartridge,
                          emulator.cartridge_ram_size(), error)) {
            message::show(err, error);
            return kStatusCannotRun;
        }
        if (battery.saved()) emulator.set_cartridge_ram(*battery.saved());
    }
    if (options.trace > 0) recorders.trace.emplace(options.trace);
    recorders.timed_dumps = options.timed_dumps;
    std::stable_sort(recorders.timed_dumps.begin(), recorders.timed_dumps.end(),
                     [](const TimedDump& a, const TimedDump& b) { return a.frame < b.frame; });
    if (!options.wav_path.empty()) {
        if (!recorders.wav.open(kit::host_path(options.wav_path), kSoundRate, error)) {
            message::show(err, error);
            return kStatusCannotRun;
        }
        emulator.start_sound(kSoundRate);
    }
    Outcome outcome = run(emulator, options, recorders, out);
    // Kept whether main returned or not: a game keeps its score and plays on.
    if (!battery.save(emulator.cartridge_ram(), error)) {
        message::show(err, error);
        return kStatusCannotRun;
    }
    for (std::size_t i = recorders.next_dump; i < recorders.timed_dumps.size(); ++i) {
        message::show(err,
                      message::dump_not_reached(recorders.timed_dumps[i].frame, outcome.frames));
    }
    if (!symbols_read &&
        (recorders.trace || options.registers || !outcome.exited || outcome.broke)) {
        symbols = load_symbols(options, err);
    }

    if (outcome.broke) {
        const std::string place = describe_place(symbols, lines, outcome.stopped_at);
        std::fputs(break_report(emulator, place).c_str(), out);
    }
    if (!write_report(emulator, options, outcome, recorders, symbols, lines, out)) {
        message::show(err, message::cannot_write_report(errno));
        return kStatusCannotRun;
    }
    if (!options.png_path.empty() && !write_png(kit::host_path(options.png_path), outcome.picture,
                                                kScreenWidth, kScreenHeight, error)) {
        message::show(err, error);
        return kStatusCannotRun;
    }
    if (!options.vram_path.empty()) {
        const Picture picture = vram_picture(reader_of(emulator));
        if (!write_png(kit::host_path(options.vram_path), picture.pixels, picture.width,
                       picture.height, error)) {
            message::show(err, error);
            return kStatusCannotRun;
        }
    }
    if (!recorders.wav.finish(error)) {
        message::show(err, error);
        return kStatusCannotRun;
    }
    if (outcome.broke) return kStatusBreak;
    if (!outcome.exited) {
        message::show(err, message::no_exit_record(
                               outcome.frames, describe_place(symbols, lines, outcome.stopped_at)));
        return kStatusTimeOut;
    }
    return outcome.value;
}

} // namespace gbrun
