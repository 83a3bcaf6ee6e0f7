// Proof that the leak checker really runs in the sanitizer build: a block is
// leaked on purpose (its address kept only in a scrambled form, which the
// checker cannot follow) and must be reported. The block is freed afterwards,
// so that the check at exit stays quiet.
#include <sanitizer/lsan_interface.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::uintptr_t kScramble = 0x5a5a5a5a5a5a5a5aULL;
std::uintptr_t scrambled = 0;

__attribute__((noinline)) void leakOne() { scrambled = reinterpret_cast<std::uintptr_t>(new char[64]) ^ kScramble; }

// Overwrites the dead stack frames below the caller, where the plain address
// may still lie.
__attribute__((noinline)) void wipeStack() {
    volatile char buffer[16384];
    std::memset(const_cast<char*>(buffer), 0, sizeof buffer);
}

}  // namespace

int main() {
    leakOne();
    wipeStack();
    const int reported = __lsan_do_recoverable_leak_check();
    delete[] reinterpret_cast<char*>(scrambled ^ kScramble);
    if (reported == 0) {
        std::puts("the leak checker did not report a planted leak: leak checks are not running");
        return 1;
    }
    std::puts("the leak checker reported the planted leak");
    return 0;
}
