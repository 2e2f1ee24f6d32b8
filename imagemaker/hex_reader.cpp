#include "hex_reader.h"

#include "char_codes.h"

#include <array>
#include <optional>

namespace ruskan {
namespace {

bool is_blank(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The end of the input (a negative peek) is no digit.
int digit_value(int c) {
    return c < 0 ? -1 : kit::hex_digit(static_cast<char>(c));
}

class RecordReader {
public:
    RecordReader(ByteSource& input, Image& image) : input_(input), image_(image) {}

    HexResult run() {
        for (;;) {
            skip_blanks();
            // Anything but a record where one must begin means the end record never came.
            if (input_.get() != ':') return finish(HexStatus::Garbage);
            std::optional<std::uint8_t> count = read_byte();
            if (!count) return finish(HexStatus::Garbage);
            if (*count == 0) return finish(read_end_record());
            HexResult record = read_record(*count);
            if (record.status != HexStatus::Ok) return finish(record);
        }
    }

private:
    void skip_blanks() {
        while (is_blank(input_.peek())) input_.get();
    }

    // Two hexadecimal digits, upper or lower case.
    std::optional<std::uint8_t> read_byte() {
        int high = digit_value(input_.peek());
        if (high < 0) return std::nullopt;
        input_.get();
        int low = digit_value(input_.peek());
        if (low < 0) return std::nullopt;
        input_.get();
        return static_cast<std::uint8_t>(high * 16 + low);
    }

    // The end record's fields are tested one after the other; what follows it is not read.
    HexStatus read_end_record() {
        static constexpr std::array<std::uint8_t, 4> kEndFields = {0x00, 0x00, 0x01, 0xFF};
        for (std::uint8_t expected : kEndFields) {
            std::optional<std::uint8_t> field = read_byte();
            if (!field || *field != expected) return HexStatus::Garbage;
        }
        return HexStatus::Ok;
    }

    // Every field but the checksum counts in the sum, the type too.
    HexResult read_record(std::uint8_t count) {
        std::optional<std::uint8_t> high = read_byte();
        std::optional<std::uint8_t> low = read_byte();
        std::optional<std::uint8_t> type = read_byte();
        if (!high || !low || !type) return {HexStatus::WrongChecksum};
        std::uint16_t sum = static_cast<std::uint16_t>(count + *high + *low + *type);
        const std::uint16_t offset = static_cast<std::uint16_t>(*high << 8 | *low);

        // Bytes are held until the checksum has been read, so a bad record stores nothing.
        std::array<std::uint8_t, 255> data{};
        for (std::size_t i = 0; i < count; ++i) {
            std::optional<std::uint8_t> byte = read_byte();
            if (!byte) return {HexStatus::WrongChecksum};
            data.at(i) = *byte;
            sum = static_cast<std::uint16_t>(sum + *byte);
        }
        std::optional<std::uint8_t> checksum = read_byte();
        if (!checksum || static_cast<std::uint8_t>(0 - sum) != *checksum) {
            return {HexStatus::WrongChecksum};
        }

        switch (*type) {
        case kDataRecord: return store(offset, data.data(), count);
        case kSegmentAddressRecord:
        case kLinearAddressRecord:
            if (count != 2) return {HexStatus::BadAddressRecord, 0, *type};
            segmented_ = *type == kSegmentAddressRecord;
            base_ = static_cast<std::uint32_t>(data[0] << 8 | data[1]) << (segmented_ ? 4 : 16);
            return {HexStatus::Ok};
        case kEndRecord: return {HexStatus::Garbage}; // an end record carries no data
        default: return {HexStatus::UnsupportedType, 0, *type};
        }
    }

    // A linear address runs on past the 64 KB of its offset; a segment's offset wraps.
    HexResult store(std::uint16_t offset, const std::uint8_t* data, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t address = segmented_
                                              ? base_ + static_cast<std::uint16_t>(offset + i)
                                              : base_ + offset + static_cast<std::uint32_t>(i);
            if (!image_.contains(address)) return {HexStatus::BeyondImage, address};
            image_.store(address, data[i]);
        }
        return {HexStatus::Ok};
    }

    // A read error stands above whatever the characters that were read seemed to say.
    HexResult finish(HexResult result) {
        if (input_.read_failed()) return {HexStatus::ReadError};
        return result;
    }
    HexResult finish(HexStatus status) { return finish(HexResult{status}); }

    ByteSource& input_;
    Image& image_;
    std::uint32_t base_ = 0; // from the last extended address record
    bool segmented_ = false;
};

} // namespace

HexResult read_hex(ByteSource& input, Image& image) {
    return RecordReader(input, image).run();
}

} // namespace ruskan
