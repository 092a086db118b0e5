#pragma once
// The metafile object table's slot allocation: a new object takes the lowest free slot.
// Logarithmic, so a file that fills a large table and then churns one slot stays fast.

#include <functional>
#include <optional>
#include <queue>
#include <vector>

namespace wmf {

class SlotAllocator {
public:
    explicit SlotAllocator(int size = 0) : size_(size) {}

    std::optional<int> take() {
        if (!freed_.empty()) {
            const int slot = freed_.top();
            freed_.pop();
            return slot;
        }
        if (next_ < size_) return next_++;
        return std::nullopt;
    }
    // `slot` must be in use.
    void release(int slot) { freed_.push(slot); }

private:
    int size_;
    int next_ = 0;  // slots from here on were never used
    std::priority_queue<int, std::vector<int>, std::greater<int>> freed_;
};

}  // namespace wmf
