/*
 * Builds a WAV file from samples that arrive in pieces, although its header needs their total
 * size. On a target that can seek, a header with zero sizes goes first, samples follow as they
 * come, and the finished header is written over it at the end. Otherwise samples are held until
 * the header can go before them. Calls run open, append, finish; with no file open, append does
 * nothing and finish succeeds.
 */
#include "wav_writer.h"

#include "messages.h"

#include <array>
#include <cerrno>
#include <cstdio>

namespace gbrun {
namespace {

constexpr unsigned kChannels = 2;
constexpr unsigned kBytesPerSample = 2;
constexpr std::uint32_t kHeaderBytes = 44;
// The sizes in the header are 32-bit, the whole file's counted from byte 8.
constexpr std::uint64_t kMaxDataBytes = 0xFFFFFFFFull - (kHeaderBytes - 8);

void put16(std::string& out, std::uint32_t value) {
    // Low byte first, as WAV requires, whatever the host's byte order.
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void put32(std::string& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

std::string header(unsigned rate, std::uint32_t data_bytes) {
    std::string out = "RIFF";
    // This size leaves out the first 8 bytes of the file: 100 bytes of samples give 136.
    put32(out, data_bytes + kHeaderBytes - 8);
    out += "WAVEfmt ";
    put32(out, 16); // the format chunk's size
    put16(out, 1);  // PCM
    put16(out, kChannels);
    put32(out, rate);
    put32(out, rate * kChannels * kBytesPerSample);
    put16(out, kChannels * kBytesPerSample);
    put16(out, 8 * kBytesPerSample);
    out += "data";
    put32(out, data_bytes);
    return out;
}

bool write_all(std::FILE* stream, const std::string& bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
}

} // namespace

bool WavWriter::open(const std::string& path, unsigned rate, std::string& error) {
    file_ = kit::ReplacementFile::open(path);
    if (!file_) {
        error = message::cannot_create(path, errno);
        return false;
    }
    path_ = path;
    rate_ = rate;
    // Moves nothing; it only asks whether the stream can seek, which fails on a pipe.
    seekable_ = std::fseek(file_->stream(), 0, SEEK_CUR) == 0;
    // Sizes filled in by finish().
    if (seekable_) write_all(file_->stream(), header(rate_, 0));
    return true;
}

void WavWriter::append(const std::vector<std::int16_t>& stereo) {
    if (!file_ || too_long_ || stereo.empty()) return;
    const std::uint64_t bytes = stereo.size() * kBytesPerSample;
    // Once set, the flag drops all later samples too, and finish() abandons the file. data_bytes_
    // therefore stays within 32 bits for the cast there.
    if (data_bytes_ + bytes > kMaxDataBytes) {
        too_long_ = true;
        return;
    }
    std::string out;
    out.reserve(bytes);
    // The cast keeps the bits of a negative sample: -2 becomes FFFE, written as FE FF.
    for (std::int16_t sample : stereo) put16(out, static_cast<std::uint16_t>(sample));
    if (seekable_) {
        write_all(file_->stream(), out);
    } else {
        held_ += out;
    }
    data_bytes_ += bytes;
}

bool WavWriter::finish(std::string& error) {
    if (!file_) return true;
    if (too_long_) {
        file_->abandon();
        file_.reset();
        error = message::recording_too_long(path_);
        return false;
    }
    std::FILE* stream = file_->stream();
    const std::string complete = header(rate_, static_cast<std::uint32_t>(data_bytes_));
    const bool written = seekable_
                             ? std::fseek(stream, 0, SEEK_SET) == 0 && write_all(stream, complete)
                             : write_all(stream, complete) && write_all(stream, held_);
    // Copied at once, since abandoning the file may change errno before the message is made.
    const int write_error = errno;
    if (!written) {
        file_->abandon();
        file_.reset();
        error = message::cannot_write(path_, write_error);
        return false;
    }
    const bool committed = file_->commit();
    const int commit_error = errno;
    file_.reset();
    if (!committed) {
        error = message::cannot_write(path_, commit_error);
        return false;
    }
    return true;
}

} // namespace gbrun
