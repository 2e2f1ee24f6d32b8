// The file of --battery: the cartridge's battery-backed RAM, kept from one run to the next.
#pragma once

#include "files.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gbrun {

class BatteryFile {
public:
    // Before the run: reads the file when it exists, which must then be a regular file of
    // exactly ram_size bytes (anything else is most likely another file, which the end of the
    // run would replace), and opens its replacement. False, and a message in error, when the
    // cartridge has no RAM or the file cannot be used; the file is then left as it was.
    bool open(const std::string& path, const std::string& cartridge, std::size_t ram_size,
              std::string& error);

    // What the file held; nothing when there was no file.
    const std::optional<std::vector<std::uint8_t>>& saved() const { return saved_; }

    // After the run: the whole RAM as the file's new content. False, and a message in error,
    // when it could not be written; the file is then as it was.
    bool save(const std::vector<std::uint8_t>& ram, std::string& error);

private:
    std::string path_;
    std::optional<std::vector<std::uint8_t>> saved_;
    std::optional<kit::ReplacementFile> file_;
};

} // namespace gbrun
