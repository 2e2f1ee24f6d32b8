// The host side of the linker: streams of bytes and text, and files on disk or in memory.
#include "io.h"

#include "files.h"

#include <cstdarg>
#include <cstring>
#include <sys/stat.h>
#include <vector>

namespace felvor {

// Formats into a 512-byte stack buffer first, and only a longer result is formatted a second time
// into a heap buffer of the exact size. A negative length, which is a formatting error, gives an
// empty string.
std::string vformat(const char* format, va_list args) {
    va_list again;
    // The first vsnprintf uses up args, so the second pass needs a copy taken before it.
    va_copy(again, args);
    char small[512];
    int length = std::vsnprintf(small, sizeof small, format, args);
    std::string text;
    // The length leaves out the terminating zero: 511 characters still fit in the buffer, 512 do
    // not.
    if (length >= 0 && static_cast<std::size_t>(length) < sizeof small) {
        text.assign(small, static_cast<std::size_t>(length));
    } else if (length >= 0) {
        std::vector<char> large(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(large.data(), large.size(), format, again);
        text.assign(large.data(), static_cast<std::size_t>(length));
    }
    va_end(again);
    return text;
}

void print(TextSink& sink, const char* format, ...) {
    va_list args;
    va_start(args, format);
    sink.write(vformat(format, args));
    va_end(args);
}

// The characters not yet handed out lie from pos_ up to end_. When none is left, the last one
// moves to index 0 and the source fills the buffer from index 1, so a refill asks for at most 8191
// bytes.
int LineReader::get() {
    if (pos_ == end_) {
        // Keep the last character so that unget() works across a refill.
        if (end_ > 0) {
            buffer_[0] = buffer_[end_ - 1];
            pos_ = end_ = 1;
        }
        std::size_t got = source_.read(buffer_ + end_, sizeof buffer_ - end_);
        if (got == 0) return -1;
        end_ += got;
    }
    // The cast keeps a byte FF as 255; as a signed char it would read as -1, the end.
    return static_cast<unsigned char>(buffer_[pos_++]);
}

namespace {

// Owns the open file and closes it when destroyed.
class FileSource : public ByteSource {
public:
    explicit FileSource(std::FILE* file) : file_(file) {}
    ~FileSource() override { std::fclose(file_); }
    std::size_t read(char* buffer, std::size_t size) override {
        if (too_large_) return 0;
        const std::size_t got = std::fread(buffer, 1, size, file_);
        // taken_ never passes input_limit, so the subtraction cannot wrap. With 10 bytes left, a
        // chunk of 10 is accepted; one of 11 is dropped whole and every later read gives 0.
        if (got > input_limit - taken_) {
            too_large_ = true;
            return 0;
        }
        taken_ += got;
        return got;
    }
    bool failed() const override { return std::ferror(file_) != 0; }
    bool too_large() const override { return too_large_; }

private:
    std::FILE* file_;
    std::size_t taken_ = 0;
    bool too_large_ = false;
};

class MemorySource : public ByteSource {
public:
    // Holds a reference, not a copy: the text must outlive the source and stay unchanged while it
    // is read.
    explicit MemorySource(const std::string& text) : text_(text) {}
    std::size_t read(char* buffer, std::size_t size) override {
        std::size_t n = std::min(size, text_.size() - pos_);
        std::memcpy(buffer, text_.data() + pos_, n);
        pos_ += n;
        return n;
    }

private:
    const std::string& text_;
    std::size_t pos_ = 0;
};

} // namespace

FileSink::~FileSink() {
    close();
}

void FileSink::write(std::string_view text) {
    if (file_ != nullptr) std::fwrite(text.data(), 1, text.size(), file_);
}

// A stream that is not owned, such as a standard one, is flushed but left open. Clearing file_
// makes a second close return true and later writes do nothing.
bool FileSink::close() {
    if (file_ == nullptr) return true;
    // Flushing comes first so that errors in buffered data show; ferror also remembers a failure
    // of any earlier write.
    bool ok = std::fflush(file_) == 0 && std::ferror(file_) == 0;
    if (owned_ && std::fclose(file_) != 0) ok = false;
    file_ = nullptr;
    return ok;
}

std::unique_ptr<ByteSource> PosixHost::open_read(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return nullptr;
    // A directory opens on this host but cannot be read as a file.
    struct stat info;
    if (fstat(fileno(file), &info) != 0 || S_ISDIR(info.st_mode)) {
        std::fclose(file);
        return nullptr;
    }
    return std::make_unique<FileSource>(file);
}

namespace {

// A file on disk written beside its target and renamed over it when closed.
class ReplacementSink : public TextSink {
public:
    explicit ReplacementSink(kit::ReplacementFile file) : file_(std::move(file)) {}
    void write(std::string_view text) override {
        if (!closed_) std::fwrite(text.data(), 1, text.size(), file_.stream());
    }
    bool close() override {
        if (closed_) return true;
        // Set before the commit, so a failed commit is reported once and not tried again.
        closed_ = true;
        return file_.commit();
    }

private:
    kit::ReplacementFile file_;
    bool closed_ = false;
};

// A file in memory that takes its new content when closed.
class MemoryFileSink : public TextSink {
public:
    MemoryFileSink(std::map<std::string, std::string>& files, std::string path)
        : files_(files), path_(std::move(path)) {}
    void write(std::string_view text) override { text_.append(text); }
    bool close() override {
        // The guard keeps a second close from replacing the file with the moved-from text.
        if (!closed_) files_[path_] = std::move(text_);
        closed_ = true;
        return true;
    }

private:
    std::map<std::string, std::string>& files_;
    std::string path_;
    std::string text_;
    bool closed_ = false;
};

} // namespace

bool PosixHost::same_file(const std::string& a, const std::string& b) {
    return kit::same_file(a, b);
}

void PosixHost::remove(const std::string& path) {
    std::remove(path.c_str());
}

std::unique_ptr<TextSink> PosixHost::create(const std::string& path) {
    std::optional<kit::ReplacementFile> file = kit::ReplacementFile::open(path);
    if (!file) return nullptr;
    return std::make_unique<ReplacementSink>(std::move(*file));
}

std::unique_ptr<ByteSource> MemoryHost::open_read(const std::string& path) {
    auto found = files.find(path);
    if (found == files.end()) return nullptr;
    return std::make_unique<MemorySource>(found->second);
}

std::unique_ptr<TextSink> MemoryHost::create(const std::string& path) {
    return std::make_unique<MemoryFileSink>(files, path);
}

} // namespace felvor
