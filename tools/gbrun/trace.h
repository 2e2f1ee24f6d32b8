// The last program counters of a run, kept in a ring so that a long run costs no more memory.
#pragma once

#include "place.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gbrun {

class PcTrace {
public:
    explicit PcTrace(std::size_t capacity) : ring_(capacity) {}

    void record(Place pc) {
        if (ring_.empty()) return;
        ring_[next_] = pc;
        next_ = (next_ + 1) % ring_.size();
        if (count_ < ring_.size()) ++count_;
    }

    // Oldest first.
    std::vector<Place> last() const {
        std::vector<Place> pcs;
        pcs.reserve(count_);
        std::size_t first = (next_ + ring_.size() - count_) % (ring_.empty() ? 1 : ring_.size());
        for (std::size_t i = 0; i < count_; ++i) pcs.push_back(ring_[(first + i) % ring_.size()]);
        return pcs;
    }

private:
    std::vector<Place> ring_;
    std::size_t next_ = 0;
    std::size_t count_ = 0;
};

} // namespace gbrun
