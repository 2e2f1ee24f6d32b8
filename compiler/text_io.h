// Buffered character input and text output for molvex: a file or memory on either side.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

namespace molvex {

// Reads a file or a text in memory one character at a time.
class TextIn {
public:
    explicit TextIn(std::FILE* file) : file_(file) {}
    explicit TextIn(std::string_view text) : text_(text) {}

    // The next byte (0 to 255), or -1 at the end.
    int get() {
        if (pos_ == len_ && !refill()) return -1;
        return static_cast<unsigned char>(data_[pos_++]);
    }
    // Whether the end came from a failed read rather than the end of the file.
    bool failed() const { return failed_; }
    // Whether the end came from the size limit: an endless input (a device, a pipe that never
    // ends) stops there.
    bool too_large() const { return too_large_; }

    static constexpr std::size_t kFileLimit = std::size_t{256} << 20;
    static constexpr const char* kFileLimitText = "256 MiB";

private:
    bool refill();

    std::FILE* file_ = nullptr;
    std::string_view text_;
    bool text_used_ = false;
    std::array<char, 65536> buffer_{};
    const char* data_ = nullptr;
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
    bool failed_ = false;
    std::size_t file_read_ = 0; // bytes taken from the file so far
    bool too_large_ = false;
};

// Collects output text and writes it to a file in large blocks. Without a file the text is kept
// (for tests) or dropped (for the fuzzer).
class TextOut {
public:
    enum class Mode { file, keep, drop };
    explicit TextOut(std::FILE* file) : file_(file), mode_(Mode::file) {}
    explicit TextOut(Mode mode) : mode_(mode) {}
    TextOut(const TextOut&) = delete;
    TextOut& operator=(const TextOut&) = delete;
    ~TextOut() { flush(); }

    void put(char c) {
        buffer_.push_back(c);
        if (buffer_.size() >= kBlock) spill();
    }
    void write(std::string_view s) {
        buffer_.append(s);
        if (buffer_.size() >= kBlock) spill();
    }
    // Writes what is pending to the file; returns false once a write has failed.
    bool flush();
    const std::string& kept() const { return buffer_; }
    // Hands over the text kept so far and starts afresh.
    std::string take() { return std::exchange(buffer_, {}); }

private:
    static constexpr std::size_t kBlock = 1 << 16;
    void spill() {
        if (mode_ != Mode::keep) flush();
    }

    std::FILE* file_ = nullptr;
    Mode mode_;
    std::string buffer_;
    bool failed_ = false;
};

} // namespace molvex
