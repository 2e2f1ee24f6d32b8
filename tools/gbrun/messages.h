// Every text gbrun writes besides its reports: the usage and the reasons a run failed.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace gbrun::message {

std::string_view usage();

// What is wrong with the command line.
std::string needs_value(std::string_view option);
std::string bad_frame_count(std::string_view value);
std::string png_needs_name();
std::string bad_dump(std::string_view value);
std::string bad_press(std::string_view value);
std::string wav_needs_name();
std::string battery_needs_name();
std::string vram_needs_name();
std::string bad_trace_count(std::string_view value, std::uint32_t most);
std::string bad_break(std::string_view value);
std::string bad_timed_dump(std::string_view value);
std::string unknown_option(std::string_view option);
std::string several_cartridges();
std::string no_cartridge();

// Why the cartridge did not run; error is an errno value.
std::string cannot_open_cartridge(std::string_view path, int error);
std::string not_a_regular_file(std::string_view path);
std::string not_a_cartridge(std::string_view path);
std::string cannot_start_emulator(std::string_view path);
std::string cannot_load_cartridge(std::string_view path);

// The files a run writes besides its report.
enum class Output { screenshot, recording, battery, vram_picture };
std::string output_over_cartridge(Output output, std::string_view path, std::string_view cartridge);
std::string outputs_one_file(Output first, Output second, std::string_view path);

// Why the battery file cannot be used; the run does not start.
std::string battery_without_ram(std::string_view path, std::string_view cartridge);
std::string battery_not_a_file(std::string_view path);
std::string battery_wrong_size(std::string_view path, std::uintmax_t size, std::size_t ram_size);

// place: as "00:0213", with a symbol and offset when one places it.
std::string no_exit_record(std::uint32_t frames, std::string_view place);
std::string dump_not_reached(std::uint32_t frame, std::uint32_t frames);

// Why a dump of a symbol cannot be made; the run does not start.
std::string dump_needs_symbols(std::string_view name, std::string_view path);
std::string no_such_symbol(std::string_view name, std::string_view path);
std::string symbol_dump_too_long(std::string_view name, std::uint16_t address,
                                 std::uint32_t length);

// Why the symbols beside the cartridge are not used; the run goes on without them.
// Of the symbol file (what "symbols") or the line table ("lines"), which the run goes without.
std::string cannot_read_symbols(std::string_view path, int error, std::string_view what);
std::string symbols_not_a_file(std::string_view path, std::string_view what);
std::string bad_symbol_line(std::string_view path, std::size_t line, std::string_view what);
std::string no_such_line(std::string_view place, std::string_view path);
std::string break_needs_lines(std::string_view place, std::string_view path);
std::string break_hit(std::string_view place);

// Why a file was not read or an output not written; error is an errno value.
std::string cannot_read(std::string_view path, int error);
std::string screenshot_wrong_size();
std::string recording_too_long(std::string_view path);
std::string cannot_create(std::string_view path, int error);
std::string cannot_write(std::string_view path, int error);
std::string cannot_write_report(int error);
std::string cannot_write_usage(int error);

// Writes "gbrun: MESSAGE" as a line on err; after a bad command line also where the options
// are listed.
void show(std::FILE* err, std::string_view message);
void show_argument_error(std::FILE* err, std::string_view message);

} // namespace gbrun::message
