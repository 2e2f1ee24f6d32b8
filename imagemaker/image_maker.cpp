#include "image_maker.h"

#include "byte_source.h"
#include "hex_reader.h"
#include "image.h"
#include "messages.h"

#include <algorithm>
#include <memory>
#include <sys/stat.h>

namespace ruskan {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// A name written with DOS separators names the same file; messages show it as given.
std::FILE* open_file(const std::string& name, const char* mode) {
    std::string path = name;
    std::replace(path.begin(), path.end(), '\\', '/');
    return std::fopen(path.c_str(), mode);
}

bool is_directory(std::FILE* file) {
    struct stat info {};
    return fstat(fileno(file), &info) == 0 && S_ISDIR(info.st_mode);
}

bool write_image(const Image& image, std::FILE* file) {
    for (std::size_t k = 0; k < kBlockCount; ++k) {
        const auto& block = image.block(k);
        if (std::fwrite(block.data(), 1, block.size(), file) != block.size()) return false;
    }
    return std::fflush(file) == 0;
}

Failure failure_of(HexStatus status) {
    switch (status) {
    case HexStatus::WrongChecksum: return Failure::WrongChecksum;
    case HexStatus::BeyondImage: return Failure::BeyondImage;
    case HexStatus::ReadError: return Failure::CantOpen;
    case HexStatus::Ok:
    case HexStatus::Garbage: break;
    }
    return Failure::Garbage;
}

} // namespace

int report_usage(const std::string& program, std::FILE* console) {
    return report(console, program, Failure::Usage);
}

int make_image(const Invocation& run, std::FILE* console) {
    File output(open_file(run.image_path, "wb"));
    if (!output || is_directory(output.get())) {
        return report(console, run.program, Failure::CantOpen, {run.image_path});
    }
    File input(open_file(run.hex_path, "r"));
    if (!input || is_directory(input.get())) {
        return report(console, run.program, Failure::CantOpen, {run.hex_path});
    }

    Image image;
    if (std::optional<std::size_t> missing = image.allocate()) {
        return report(console, run.program, Failure::CantAllocate, {.file = {}, .block = *missing});
    }

    FileSource source(input.get());
    HexResult loaded = read_hex(source, image);
    if (loaded.status != HexStatus::Ok) {
        return report(console, run.program, failure_of(loaded.status),
                      {.file = run.hex_path, .address = loaded.address});
    }

    image.fill_global_checksum();
    bool written = write_image(image, output.get());
    if (std::fclose(output.release()) != 0) written = false;
    if (!written) {
        // Never leave part of an image behind: the next step would take it for a whole one.
        File truncated(open_file(run.image_path, "wb"));
        return report(console, run.program, Failure::CantWrite, {run.image_path});
    }
    return 0;
}

} // namespace ruskan
