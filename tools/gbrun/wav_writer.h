// Writes what the program played as a WAV file: 16-bit PCM, two channels.
#pragma once

#include "files.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gbrun {

// Written as the run goes, so a long recording does not wait in memory; the file replaces its
// target only when finish() succeeds. A target that cannot seek back to its header (a pipe)
// gets the whole file at the end instead.
class WavWriter {
public:
    // False (and a message in error) when the file cannot be created.
    bool open(const std::string& path, unsigned rate, std::string& error);
    bool is_open() const { return file_.has_value(); }

    // Left and right samples in turn.
    void append(const std::vector<std::int16_t>& stereo);

    // Completes the header and replaces the target; false (and a message in error) when any
    // write failed or the recording outgrew what a WAV file can hold.
    bool finish(std::string& error);

private:
    std::optional<kit::ReplacementFile> file_;
    std::string path_;
    unsigned rate_ = 0;
    std::uint64_t data_bytes_ = 0;
    bool seekable_ = true;
    std::string held_; // the samples, when the target cannot seek
    bool too_long_ = false;
};

} // namespace gbrun
