// Every text the driver writes, in one place.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrin::msg {

std::string usage(std::string_view program);
std::string echo(std::string_view command);
std::string unknown_type(std::string_view name);
std::string name_too_long(std::string_view name);
std::string line_break(std::string_view name);
std::string preprocess_failed(std::string_view name);
std::string compile_failed(std::string_view name);
std::string assemble_failed(std::string_view name);
std::string convert_failed(std::string_view name);
// The reason goes in as it stands, so an error number has to be turned into words by the caller.
std::string cannot_start(std::string_view tool, std::string_view reason);
// The signal is the bare number, as in a Killed outcome, not a raw wait status.
std::string killed(std::string_view tool, int signal);
std::string not_written(std::string_view tool, std::string_view file);
std::string no_such_file(std::string_view name);
std::string bad_jobs(std::string_view text, std::size_t most);

// Names that clash; a maker is a file argument, kTheLink or kTheImage.
std::string clash_overwrite(std::string_view maker, std::string_view input);
// find_clashes gives the file as its first maker spells it, even where the second reaches it by
// another path.
std::string clash_both_make(std::string_view first, std::string_view second, std::string_view file);
std::string clash_same_file(std::string_view first, std::string_view second);
// Take the place of a file argument as the maker, as in "Name clash: the link would write over the
// input x.rel".
inline constexpr std::string_view kTheLink = "the link";
inline constexpr std::string_view kTheImage = "the image";

// The fixed texts carry their own line feed, as the functions' results do, so a caller adds none.
inline constexpr std::string_view kLinkFailed = "Error while linking\n";
inline constexpr std::string_view kImageFailed = "Error while building image\n";
inline constexpr std::string_view kCannotOpenList = "Cannot open file link.lst\n";
inline constexpr std::string_view kCannotWriteList = "Cannot write file link.lst\n";
inline constexpr std::string_view kOutputTooLong = "Output name too long\n";
inline constexpr std::string_view kNothingToLink = "Nothing to link: no image made\n";

} // namespace tavrin::msg
