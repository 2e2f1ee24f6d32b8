// Characters of the hex input, read one at a time from memory or from a file.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace ruskan {

inline constexpr int kEndOfInput = -1;

class ByteSource {
public:
    ByteSource() = default;
    explicit ByteSource(std::string_view text)
        : next_(text.data()), end_(text.data() + text.size()) {}
    virtual ~ByteSource() = default;
    ByteSource(const ByteSource&) = delete;
    ByteSource& operator=(const ByteSource&) = delete;

    int peek() {
        if (next_ == end_ && !refill()) return kEndOfInput;
        return static_cast<unsigned char>(*next_);
    }
    int get() {
        int c = peek();
        if (c != kEndOfInput) ++next_;
        return c;
    }
    // True when the input could not be read to its end.
    bool read_failed() const { return read_failed_; }

protected:
    // Makes more characters available between next_ and end_; false at the end of the input.
    virtual bool refill() { return false; }

    const char* next_ = nullptr;
    const char* end_ = nullptr;
    bool read_failed_ = false;
};

class FileSource : public ByteSource {
public:
    explicit FileSource(std::FILE* file) : file_(file) {}

protected:
    bool refill() override;

private:
    std::FILE* file_;
    std::array<char, 1 << 16> buffer_{};
};

} // namespace ruskan
