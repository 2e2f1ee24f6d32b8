/*
 * Refills the reader's window from a file, a buffer at a time.
 */
#include "byte_source.h"

namespace ruskan {

bool FileSource::refill() {
    if (read_failed_) return false;
    std::size_t got = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    if (got == 0) {
        // Once set, every later refill fails without reading again.
        if (std::ferror(file_)) read_failed_ = true;
        return false;
    }
    next_ = buffer_.data();
    end_ = buffer_.data() + got;
    return true;
}

} // namespace ruskan
