// Loads Intel hex records into the image, up to and including the end record.
#pragma once

#include "byte_source.h"
#include "image.h"

#include <cstdint>

namespace ruskan {

enum class HexStatus {
    Ok,            // the end record was read
    WrongChecksum, // a data record whose checksum does not match, or that is cut or malformed
    Garbage,       // no proper end record
    BeyondImage,   // a data record with bytes for addresses from 0x8000 up
    ReadError,     // the input could not be read
};

struct HexResult {
    HexStatus status = HexStatus::Ok;
    std::uint16_t address = 0; // with BeyondImage: the first address outside the image
};

HexResult read_hex(ByteSource& input, Image& image);

} // namespace ruskan
