#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace tallyfen {

// A bottom-up merge sort that is stable and defined for any comparison, even one that is not
// an ordering: every element is read exactly where it is, each merge takes from the left run
// unless less(right, left) holds, and the passes end after log2(n) rounds whatever less says.
// The result is always a permutation of the input.
template <typename T, typename Less> void stableMergeSort(std::vector<T> &items, Less less)
{
    const std::size_t count = items.size();
    if (count < 2)
        return;
    std::vector<T> merged(count);
    for (std::size_t width = 1; width < count; width *= 2) {
        for (std::size_t low = 0; low < count; low += 2 * width) {
            const std::size_t middle = std::min(low + width, count);
            const std::size_t high = std::min(low + 2 * width, count);
            std::size_t left = low;
            std::size_t right = middle;
            std::size_t out = low;
            // Runs already in order (a list refilled in the order it was shown) cost one
            // comparison.
            if (right < high && !less(items[right], items[right - 1])) {
                std::move(items.begin() + low, items.begin() + high, merged.begin() + low);
                continue;
            }
            while (left < middle && right < high)
                merged[out++] =
                    less(items[right], items[left]) ? std::move(items[right++]) : std::move(items[left++]);
            out = std::move(items.begin() + left, items.begin() + middle, merged.begin() + out) -
                  merged.begin();
            std::move(items.begin() + right, items.begin() + high, merged.begin() + out);
        }
        items.swap(merged);
    }
}

} // namespace tallyfen
