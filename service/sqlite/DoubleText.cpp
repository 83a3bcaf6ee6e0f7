#include "DoubleText.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

// Most reals in the records have a short exact decimal form (1234.5625,
// 0.25, 7): for them the text is found with a few multiplications, far
// cheaper than the general shortest-text search, which handles the rest.
//
// The fast path looks for the fewest fraction digits k (0 .. 22) with which a
// decimal N / 10^k reads back to |value|:
//   x = |value| * 10^k, N = the integer nearest x, kept while x < 2^49;
//   N / 10^k == |value| is an exact test of reading back: N and 10^k are
//   exact doubles (N < 2^53, k <= 22) and IEEE division rounds correctly.
// While x < 2^49 (ulp(x) <= 2^-4), a decimal with k fraction digits that
// reads back lies within ulp(x) of x, so it can only be N, and |N - x| < 3/16:
// a k for which N is farther from x is passed over without the division.
// The first k that reads back gives the fewest characters in fixed form; the
// exponent form can only be shorter for integers with trailing zeros and for
// values below 1, and where it is, the general search writes the text.
namespace {

constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaxFraction = 22;
constexpr double kLimit = 562949953421312.0;  // 2^49

int digitCount(std::uint64_t n) {
    int d = 1;
    while (n >= 10) n /= 10, ++d;
    return d;
}

// Length of the exponent form of the significant digits of `n` (trailing
// zeros dropped), exponent of two digits: "d.ddde+XX" or "de+XX".
int exponentFormLength(std::uint64_t n) {
    while (n % 10 == 0) n /= 10;
    const int s = digitCount(n);
    return s + (s > 1 ? 1 : 0) + 4;
}

// Fixed-form text of |value| when the fast path finds it; null otherwise.
char* shortFixed(char* out, double a) {
    for (int k = 0; k <= kMaxFraction; ++k) {
        const double x = a * kPow10[k];
        if (!(x < kLimit)) return nullptr;
        const auto digits = static_cast<std::uint64_t>(x + 0.5);  // x >= 0: the nearest integer
        const auto n = static_cast<double>(digits);
        if (std::fabs(n - x) >= 0.1875 || n / kPow10[k] != a) continue;

        char num[24];
        char* numEnd = std::to_chars(num, num + sizeof num, digits).ptr;
        const int len = static_cast<int>(numEnd - num);
        if (a >= 1.0) {
            if (k == 0) {
                if (exponentFormLength(digits) < len) return nullptr;
                std::memcpy(out, num, static_cast<size_t>(len));
                return out + len;
            }
            const int whole = len - k;
            std::memcpy(out, num, static_cast<size_t>(whole));
            out[whole] = '.';
            std::memcpy(out + whole + 1, num + whole, static_cast<size_t>(k));
            return out + len + 1;
        }
        // 0 < a < 1: "0." then k - len zeros, then the digits.
        if (exponentFormLength(digits) < 2 + k) return nullptr;
        *out++ = '0';
        *out++ = '.';
        for (int z = 0; z < k - len; ++z) *out++ = '0';
        std::memcpy(out, num, static_cast<size_t>(len));
        return out + len;
    }
    return nullptr;
}

}  // namespace

namespace hbr {

char* doubleText(char* buf, double value) {
    if (std::isfinite(value) && value != 0.0 && std::fegetround() == FE_TONEAREST) {
        char* p = buf;
        if (std::signbit(value)) *p++ = '-';
        if (char* end = shortFixed(p, std::fabs(value))) return end;
    }
    return std::to_chars(buf, buf + 32, value).ptr;
}

}  // namespace hbr
