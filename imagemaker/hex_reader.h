// Loads Intel hex records into the image, up to and including the end record.
#pragma once

#include "byte_source.h"
#include "image.h"

#include <cstdint>

namespace ruskan {

enum class HexStatus {
    Ok,               // the end record was read
    WrongChecksum,    // a record whose checksum does not match, or that is cut or malformed
    Garbage,          // no proper end record
    BeyondImage,      // a data record with bytes for addresses the image does not hold
    UnsupportedType,  // a record of a type other than data, end and extended address
    BadAddressRecord, // an extended address record whose count is not 2
    ReadError,        // the input could not be read
};

// The record types read: data, end, extended segment address (the base is its value times 16,
// and the offset wraps within the segment), extended linear address (the upper 16 bits).
enum RecordType : std::uint8_t {
    kDataRecord = 0x00,
    kEndRecord = 0x01,
    kSegmentAddressRecord = 0x02,
    kLinearAddressRecord = 0x04,
};

struct HexResult {
    HexStatus status = HexStatus::Ok;
    std::uint32_t address = 0; // with BeyondImage: the first address outside the image
    std::uint8_t type = 0;     // with UnsupportedType and BadAddressRecord: the record's type
};

HexResult read_hex(ByteSource& input, Image& image);

} // namespace ruskan
