// What the linker needs from the world: files to read, files to create, and text streams.
// Kept behind small interfaces so that tests and the fuzzer can link entirely in memory.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace felvor {

// A stream of bytes read in chunks.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Fills up to `size` bytes; 0 means the end (or a read error, see failed()).
    virtual std::size_t read(char* buffer, std::size_t size) = 0;
    virtual bool failed() const { return false; }
    // Whether the end came from the size limit that stops an endless input (a device, a pipe).
    virtual bool too_large() const { return false; }
};

// The most a file may hold: far more than any object or list the kit writes.
inline constexpr std::size_t input_limit = std::size_t{256} << 20;
inline constexpr const char* input_limit_text = "256 MiB";

// A text stream written in pieces. An output file made by a Host replaces the file of its
// name only at close(); destroyed without close(), it leaves the old file as it was.
class TextSink {
public:
    virtual ~TextSink() = default;
    virtual void write(std::string_view text) = 0;
    // Flushes and closes; false when anything written was lost.
    virtual bool close() { return true; }
};

// printf-style formatting, and writing to a sink.
std::string vformat(const char* format, va_list args);
void print(TextSink& sink, const char* format, ...) __attribute__((format(printf, 2, 3)));

class Host {
public:
    virtual ~Host() = default;
    virtual std::unique_ptr<ByteSource> open_read(const std::string& path) = 0;
    // Starts the file's new content; the file is replaced when the sink is closed. nullptr
    // when the file cannot be made.
    virtual std::unique_ptr<TextSink> create(const std::string& path) = 0;
    // Whether both names lead to one existing file, so that replacing one destroys the other.
    virtual bool same_file(const std::string& a, const std::string& b) { return a == b; }
    virtual void remove(const std::string& path) = 0;
};

// Reads text one line at a time from a ByteSource. A line ends at a line feed, a carriage
// return or the end of the input; the ending character is not stored.
class LineReader {
public:
    explicit LineReader(ByteSource& source) : source_(source) {}

    // The next character, or -1 at the end.
    int get();
    // Puts back the character just read (one only).
    void unget() { --pos_; }

private:
    ByteSource& source_;
    char buffer_[8192];
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
};

// The files of the real machine, and the standard streams.
class FileSink : public TextSink {
public:
    FileSink(std::FILE* file, bool owned) : file_(file), owned_(owned) {}
    ~FileSink() override;
    void write(std::string_view text) override;
    bool close() override;

private:
    std::FILE* file_;
    bool owned_;
};

class PosixHost : public Host {
public:
    std::unique_ptr<ByteSource> open_read(const std::string& path) override;
    std::unique_ptr<TextSink> create(const std::string& path) override;
    bool same_file(const std::string& a, const std::string& b) override;
    void remove(const std::string& path) override;
};

// A host whose files live in memory: for tests and the fuzzer.
class MemoryHost : public Host {
public:
    std::map<std::string, std::string> files;

    std::unique_ptr<ByteSource> open_read(const std::string& path) override;
    std::unique_ptr<TextSink> create(const std::string& path) override;
    void remove(const std::string& path) override { files.erase(path); }
};

class StringSink : public TextSink {
public:
    explicit StringSink(std::string& text) : text_(text) {}
    void write(std::string_view text) override { text_.append(text); }

private:
    std::string& text_;
};

} // namespace felvor
