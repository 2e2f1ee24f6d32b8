/*
 * Carries a cartridge's RAM from one run to the next through a file. The calls go in order: open
 * reads what an existing file holds and gets its replacement ready, the run follows, then save
 * fills the replacement and commits it. Each failure comes back as false with a message naming the
 * path.
 */
#include "battery.h"

#include "messages.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace gbrun {

bool BatteryFile::open(const std::string& path, const std::string& cartridge, std::size_t ram_size,
                       std::string& error) {
    if (ram_size == 0) {
        error = message::battery_without_ram(path, cartridge);
        return false;
    }
    path_ = path;
    if (access(path.c_str(), F_OK) == 0) {
        if (!kit::is_regular_file(path)) {
            error = message::battery_not_a_file(path);
            return false;
        }
        // The size first: a large file named by mistake is not read at all.
        std::error_code size_error;
        // The overload with an error code reports a failure here instead of throwing.
        const std::uintmax_t size = std::filesystem::file_size(path, size_error);
        if (size_error) {
            error = message::cannot_read(path, size_error.value());
            return false;
        }
        if (size != ram_size) {
            error = message::battery_wrong_size(path, size, ram_size);
            return false;
        }
        std::ifstream in(path, std::ios::binary);
        std::vector<std::uint8_t> bytes(ram_size);
        if (in.is_open()) in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(ram_size));
        if (!in.is_open() || !in || in.gcount() != std::streamsize(ram_size)) {
            error = message::cannot_read(path, errno);
            return false;
        }
        // Set only after every byte was read, so a failed read never passes for saved RAM.
        saved_ = std::move(bytes);
    }
    file_ = kit::ReplacementFile::open(path);
    if (!file_) {
        error = message::cannot_create(path, errno);
        return false;
    }
    return true;
}

bool BatteryFile::save(const std::vector<std::uint8_t>& ram, std::string& error) {
    // With no replacement open there is nothing to write, which counts as success.
    if (!file_) return true;
    const bool written = std::fwrite(ram.data(), 1, ram.size(), file_->stream()) == ram.size();
    // Copied at once, because abandon may change errno before the message is built.
    const int write_error = errno;
    if (!written) {
        file_->abandon();
        error = message::cannot_write(path_, write_error);
        return false;
    }
    if (!file_->commit()) {
        error = message::cannot_write(path_, errno);
        return false;
    }
    return true;
}

} // namespace gbrun
