// Feeds arbitrary bytes to the hex reader, from memory and through a file, and checks that
// both give the same result and that a loaded image keeps its 32 KB; then into the wider image
// of a cartridge, which must take all that the 32 KB one takes, alike.
#include "byte_source.h"
#include "hex_reader.h"
#include "image.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

ruskan::HexResult load(ruskan::ByteSource& source, ruskan::Image& image) {
    if (image.allocate()) std::abort();
    return ruskan::read_hex(source, image);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);

    ruskan::Image from_memory;
    ruskan::ByteSource memory(text);
    ruskan::HexResult a = load(memory, from_memory);

    std::FILE* file = fmemopen(const_cast<std::uint8_t*>(data), size, "r");
    if (!file) return 0; // fmemopen refuses empty buffers on some systems
    ruskan::Image from_file;
    ruskan::FileSource source(file);
    ruskan::HexResult b = load(source, from_file);
    std::fclose(file);

    if (a.status != b.status || a.address != b.address) std::abort();
    if (a.status == ruskan::HexStatus::BeyondImage && a.address < 0x8000) std::abort();
    ruskan::Image wide(1 << 20);
    ruskan::ByteSource again(text);
    ruskan::HexResult c = load(again, wide);
    if (c.status == ruskan::HexStatus::BeyondImage && wide.contains(c.address)) std::abort();
    if (a.status == ruskan::HexStatus::Ok) {
        if (c.status != ruskan::HexStatus::Ok) std::abort();
        for (std::size_t k = 0; k < ruskan::kBlockCount; ++k) {
            if (wide.block(k) != from_memory.block(k)) std::abort();
        }
        from_memory.fill_global_checksum();
        from_file.fill_global_checksum();
        for (std::size_t k = 0; k < ruskan::kBlockCount; ++k) {
            if (from_memory.block(k).size() != ruskan::kBlockSize) std::abort();
            if (from_memory.block(k) != from_file.block(k)) std::abort();
        }
    }
    return 0;
}
