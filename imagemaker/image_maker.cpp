/*
 * Runs the whole conversion: opens both files, loads the hex records into an Image, completes the
 * header or just the global checksum, then writes and commits. A step that fails reports it and
 * returns at once. The cartridge in the Invocation decides the capacity of the image, the message
 * for data beyond it, how the header is finished and how many bytes are written.
 */
#include "image_maker.h"

#include "byte_source.h"
#include "hex_reader.h"
#include "image.h"
#include "messages.h"

#include "files.h"
#include "names.h"

#include <memory>
#include <optional>

namespace ruskan {
namespace {

// unique_ptr does not call this for a null pointer, so a failed fopen needs no test here.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

Failure failure_of(HexStatus status) {
    switch (status) {
    case HexStatus::WrongChecksum: return Failure::WrongChecksum;
    case HexStatus::BeyondImage: return Failure::BeyondImage;
    case HexStatus::ReadError: return Failure::CantOpen;
    case HexStatus::UnsupportedType: return Failure::UnsupportedRecordType;
    case HexStatus::BadAddressRecord: return Failure::BadAddressRecord;
    // Ok is listed only so that the switch names every status; make_image calls this for failures
    // alone.
    case HexStatus::Ok:
    case HexStatus::Garbage: break;
    }
    return Failure::Garbage;
}

} // namespace

// The image goes to a file beside its target that replaces the target only once it is whole,
// so every failure leaves the previous image, or none: never an empty or a partial one that
// the next step could take for a program.
int make_image(const Invocation& run, std::FILE* console) {
    std::optional<kit::ReplacementFile> output =
        kit::ReplacementFile::open(kit::host_path(run.image_path));
    if (!output) return report(console, run.program, Failure::CantOpen, {run.image_path});
    const std::string hex_path = kit::host_path(run.hex_path);
    // On some platforms fopen opens a directory for reading and only the reads fail, so a
    // directory is turned away beforehand.
    File input(kit::is_directory(hex_path) ? nullptr : std::fopen(hex_path.c_str(), "r"));
    if (!input) return report(console, run.program, Failure::CantOpen, {run.hex_path});
    // Without this test, commit would replace the hex file with the image made from it.
    if (kit::same_file(output->target(), hex_path)) {
        return report(console, run.program, Failure::SameFile, {run.hex_path});
    }

    Image image(run.cartridge ? capacity(*run.cartridge) : kImageSize);
    if (std::optional<std::size_t> missing = image.allocate()) {
        return report(console, run.program, Failure::CantAllocate, {.file = {}, .block = *missing});
    }

    FileSource source(input.get());
    HexResult loaded = read_hex(source, image);
    if (loaded.status == HexStatus::BeyondImage && run.cartridge) {
        return report(console, run.program, beyond(*run.cartridge, loaded.address));
    }
    if (loaded.status != HexStatus::Ok) {
        return report(
            console, run.program, failure_of(loaded.status),
            {.file = run.hex_path, .address = loaded.address, .record_type = loaded.type});
    }

    std::uint32_t size = kImageSize;
    if (run.cartridge) {
        // The ROM size can depend on where the data ends, so this waits until the records are
        // loaded. The image may have been allocated larger than rom_size; only the first rom_size
        // bytes are written.
        const Cartridge cartridge = complete(*run.cartridge, image.data_end());
        finish_image(image, *run.cartridge, cartridge);
        size = cartridge.rom_size;
    } else {
        image.fill_global_checksum();
    }
    // commit runs only after a full write, because a failed write ends the condition first.
    if (!image.write(output->stream(), size) || !output->commit()) {
        return report(console, run.program, Failure::CantWrite, {run.image_path});
    }
    return 0;
}

} // namespace ruskan
