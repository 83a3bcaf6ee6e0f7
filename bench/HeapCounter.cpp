#include "HeapCounter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

// The benchmarks run on one thread; plain counters are enough. Blocks freed
// during a count that were allocated before it count negative, so net() is
// the change of the heap over the count.
bool g_on = false;
long long g_net = 0;
long long g_peak = 0;

void* allocate(std::size_t n) {
    void* p = std::malloc(n == 0 ? 1 : n);
    if (p == nullptr) throw std::bad_alloc();
    if (g_on) {
        g_net += static_cast<long long>(malloc_usable_size(p));
        if (g_net > g_peak) g_peak = g_net;
    }
    return p;
}

void release(void* p) noexcept {
    if (p == nullptr) return;
    if (g_on) g_net -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}

}  // namespace

void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }

namespace bench {

void HeapCounter::start() {
    g_net = 0;
    g_peak = 0;
    g_on = true;
}
void HeapCounter::stop() { g_on = false; }
long long HeapCounter::net() { return g_net; }
long long HeapCounter::peak() { return g_peak; }

}  // namespace bench
