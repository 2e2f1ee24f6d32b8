/*
 * Feeds input in chunks from a file or one in-memory text, and writes buffered output, recording
 * failures in flags.
 */
#include "text_io.h"

namespace molvex {

bool TextIn::refill() {
    if (file_ != nullptr) {
        len_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
        data_ = buffer_.data();
        if (len_ == 0 && std::ferror(file_) != 0) failed_ = true;
        // Comparing with what remains of the limit avoids overflowing a sum; an oversized chunk is
        // dropped whole and ends input.
        if (len_ > kFileLimit - file_read_) {
            too_large_ = true;
            len_ = 0;
        }
        file_read_ += len_;
    } else if (!text_used_) {
        text_used_ = true;
        data_ = text_.data();
        len_ = text_.size();
    } else {
        len_ = 0;
    }
    pos_ = 0;
    return len_ != 0;
}

bool TextOut::flush() {
    if (mode_ == Mode::file && file_ != nullptr && !buffer_.empty()) {
        if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) failed_ = true;
        if (std::fflush(file_) != 0) failed_ = true;
    }
    // Only keep mode retains its text; otherwise even a failed write discards it.
    if (mode_ != Mode::keep) buffer_.clear();
    return !failed_;
}

} // namespace molvex
