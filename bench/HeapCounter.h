// Counts the bytes of C++ allocations of the whole process while a count is
// running (operator new is replaced in the benchmark program, so the
// libraries' allocations count too). Sizes are the allocator's usable sizes,
// alike for every block. Outside a count the replacement only checks a flag,
// so the timed workloads pay nothing for it.
#pragma once

#include <cstddef>

namespace bench {

class HeapCounter {
public:
    static void start();        // net and peak := 0, counting on
    static void stop();         // counting off
    static long long net();     // bytes allocated less bytes freed since start()
    static long long peak();    // highest net() since start()
};

}  // namespace bench
