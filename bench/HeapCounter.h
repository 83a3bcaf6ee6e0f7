// Counts the bytes held by C++ allocations of the whole process (operator new
// is replaced in the benchmark program, so the libraries' allocations count
// too). Sizes are the allocator's usable sizes, alike for every block.
#pragma once

#include <cstddef>

namespace bench {

class HeapCounter {
public:
    static std::size_t live();   // bytes held now
    static std::size_t peak();   // most bytes held since the last resetPeak()
    static void resetPeak();     // peak := live
};

}  // namespace bench
